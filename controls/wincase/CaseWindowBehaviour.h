#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "controls/common/MouseArguments.h"
#include "controls/forms/ClickDetector.h"

class KvoWinCase;
class QMouseEvent;
class QWidget;

// What the mouse does to a window case, and what the case does with its window: the
// drag by the title strip and the height nudge after it, the corner resize with its
// minimum size, the roll-up and expand animation, the bold title button under the
// mouse, and the pop-out over a disabled container and the way back. It watches the
// case and its title children and raises the case's mouse and title events.
class CaseWindowBehaviour : public QObject {
    Q_OBJECT

public:
    explicit CaseWindowBehaviour(KvoWinCase& windowCase);

    void setEventProcessing(std::function<void()> processEvents);

    // Rolls the case up to its title strip or expands it again, one twip a step.
    void RollToggle();
    // Takes the case out of its container, floats it topmost over the container's
    // centre and disables the container.
    void PopOut();
    // Returns a popped-out case into its container, hidden, and enables, raises and
    // activates the container.
    void PutBack();

    // A corner resize is in progress.
    bool Sizing = false;
    // The roll animation is running.
    bool Rolling = false;
    // The container the case last popped out of; it goes null if the container goes.
    QPointer<QWidget> ParentWindow;
    // The case's height when it was last rolled up, in twips.
    std::int32_t SavedHeight = 0;
    // The height that the roll animation last set, in twips.
    std::int32_t AnimHeight = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using MouseSignal = void (KvoWinCase::*)(std::int16_t&, std::int16_t&, float&, float&);

    // Raises a mouse event; gives back its arguments as the host's handlers left them.
    MouseArguments raise(MouseSignal signal, MouseArguments arguments);

    bool surfaceEvent(QMouseEvent* mouse);
    bool titleEvent(QWidget* source, QMouseEvent* mouse);
    bool minexitEvent(int index, QMouseEvent* mouse);

    void surfacePressed(const QMouseEvent& event);
    void surfaceMoved(const QMouseEvent& event);
    void surfaceReleased(const QMouseEvent& event);
    void titlePressed(QWidget* pressed, const QMouseEvent& event, MouseArguments arguments);
    void titleMoved(MouseArguments arguments);
    void titleDoubleClicked();

    void followSizing(double x, double y);
    bool showsSizingArrow() const;
    void markButton(int index);
    bool stepRoll(const QPointer<KvoWinCase>& alive);
    void setRollGlyph(const QString& glyph);

    KvoWinCase& m_case;
    std::function<void()> m_processEvents;
    ClickDetector m_surfaceClick;
    ClickDetector m_titleClick;
};
