#pragma once

#include <QRect>
#include <optional>

// The state of what the mouse does to the window that a skin frames, and the decisions
// on it: the corner resize with its rubber band, and maximise and restore by a title
// double-click. The skin tells it what happened and does what it answers.
class SkinWindowBehaviour {
public:
    // Whether a point of a skin of width x height twips lies in the corner zone from
    // which the window is resized, and that zone counts now.
    bool countsAsCorner(double x, double y, double width, double height, bool changeSize) const;

    // A press in the counting corner zone: sizing begins at the window's rectangle, where
    // the rubber band is drawn.
    QRect beginSizing(const QRect& window);

    // The rubber band to remove and the one to draw as the mouse moves while sizing.
    struct BandMove {
        QRect removed;
        QRect drawn;
    };
    std::optional<BandMove> followSizing(const QRect& window, double x, double y);

    // A release ends sizing: the band to remove, which is the window's new rectangle.
    std::optional<QRect> endSizing();

    // A press on the title drags the window unless that is not allowed or it is maximised.
    bool dragsOnPress(bool moveTo) const { return moveTo && !m_maximized; }

    enum class Toggle { Refused, RollDown, Maximize, Restore };
    struct ToggleStep {
        Toggle toggle;
        // Where the window goes when it is maximised or restored.
        QRect bounds;
    };
    // A title double-click on a window with the given rectangle; maximised is where the
    // window goes when it maximises.
    ToggleStep toggleMaximized(bool changeSize, bool rolling, bool rolledUp, const QRect& window,
                               const QRect& maximized);

    bool sizing() const { return m_sizing; }

private:
    bool m_sizing = false;
    // The rubber band of the corner resize, in screen pixels.
    QRect m_sizeRect;
    bool m_maximized = false;
    // The window's bounds before the maximise; empty when not maximised.
    QRect m_restoreBounds;
};
