#pragma once

// The state of what the mouse does to a window case, and the decisions on it: the
// corner resize, which the sizing arrow offers and a press under it begins. The case
// tells it what happened and does what it answers.
class CaseWindowBehaviour {
public:
    // A press on the surface begins a resize when the sizing arrow shows.
    void pressed() { m_sizing = m_arrowShown; }
    // A release ends it.
    void released() { m_sizing = false; }

    // A move over the surface or the title: while sizing, the corner follows the mouse;
    // else the default arrow comes back. True while sizing.
    bool moved();

    // After the host's handlers saw a move over the surface at x, y twips of a case of
    // width x height: whether the sizing arrow shows now.
    bool offersSizing(double x, double y, double width, double height, bool changeSize,
                      bool rolledUp);

    // A press on the title drags the case when that is allowed; it nudges the height
    // unless a roll is under way.
    static bool dragsOnPress(bool moveTo) { return moveTo; }
    static bool nudgesOnPress(bool rolling) { return !rolling; }

    bool sizing() const { return m_sizing; }

private:
    bool m_sizing = false;
    bool m_arrowShown = false;
};
