#include "CaseWindowBehaviour.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>

#include "CaseGeometry.h"
#include "KvoWinCase.h"
#include "controls/common/MouseArguments.h"
#include "controls/common/WindowStyleChange.h"
#include "controls/forms/Label.h"
#include "controls/forms/Twips.h"
#include "platform/WindowDrag.h"
#include "platform/WindowParent.h"

namespace {

constexpr int RollButton = 0;
constexpr int CloseButton = 1;

}  // namespace

CaseWindowBehaviour::CaseWindowBehaviour(KvoWinCase& windowCase)
    : m_case(windowCase), m_processEvents([] { QCoreApplication::processEvents(); }) {
    m_case.installEventFilter(this);
    m_case.Title()->installEventFilter(this);
    m_case.Captions()->installEventFilter(this);
    for (int index = 0; index < 2; ++index) m_case.Minexit(index)->installEventFilter(this);
    connect(m_case.Minexit(RollButton), &Label::clicked, this, &CaseWindowBehaviour::RollToggle);
    connect(m_case.Minexit(CloseButton), &Label::clicked, &m_case, &KvoWinCase::TitleEndbutton);
}

void CaseWindowBehaviour::setEventProcessing(std::function<void()> processEvents) {
    m_processEvents = std::move(processEvents);
}

MouseArguments CaseWindowBehaviour::raise(MouseSignal signal, MouseArguments arguments) {
    (m_case.*signal)(arguments.Button, arguments.Shift, arguments.X, arguments.Y);
    return arguments;
}

bool CaseWindowBehaviour::eventFilter(QObject* watched, QEvent* event) {
    QMouseEvent* mouse = asMouseEvent(event);
    if (!mouse) return false;
    if (watched == &m_case) return surfaceEvent(mouse);
    if (watched == m_case.Title() || watched == m_case.Captions()) {
        return titleEvent(static_cast<QWidget*>(watched), mouse);
    }
    for (int index = 0; index < 2; ++index) {
        if (watched == m_case.Minexit(index)) return minexitEvent(index, mouse);
    }
    return false;
}

bool CaseWindowBehaviour::surfaceEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            m_surfaceClick.press(*mouse);
            surfacePressed(*mouse);
            return true;
        case QEvent::MouseMove:
            surfaceMoved(*mouse);
            return true;
        case QEvent::MouseButtonRelease: {
            const bool click = m_surfaceClick.release(*mouse, m_case.rect());
            surfaceReleased(*mouse);
            if (click) emit m_case.Click();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            emit m_case.DblClick();
            return true;
        default:
            return false;
    }
}

// The caption runs the title strip's handlers, with fixed arguments in place of its own.
bool CaseWindowBehaviour::titleEvent(QWidget* source, QMouseEvent* mouse) {
    const MouseArguments arguments =
        source == m_case.Captions() ? MouseArguments{1, 0, 0, 0} : mouseArguments(*mouse);
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            m_titleClick.press(*mouse);
            titlePressed(source, *mouse, arguments);
            return true;
        case QEvent::MouseMove:
            titleMoved(arguments);
            return true;
        case QEvent::MouseButtonRelease: {
            const bool click = m_titleClick.release(*mouse, source->rect());
            raise(&KvoWinCase::TitleMouseUp, arguments);
            if (click) emit m_case.TitleClick();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            titleDoubleClicked();
            return true;
        default:
            return false;
    }
}

bool CaseWindowBehaviour::minexitEvent(int index, QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseMove:
            markButton(index);
            return false;
        case QEvent::MouseButtonDblClick:
            // The second press of a double-click is no second click of the button.
            return true;
        default:
            return false;
    }
}

void CaseWindowBehaviour::surfacePressed(const QMouseEvent& event) {
    if (showsSizingArrow()) Sizing = true;
    raise(&KvoWinCase::MouseDown, mouseArguments(event));
}

void CaseWindowBehaviour::surfaceMoved(const QMouseEvent& event) {
    MouseArguments arguments = mouseArguments(event);
    followSizing(arguments.X, arguments.Y);
    markButton(-1);
    // The corner test reads the position as the host's handlers left it.
    arguments = raise(&KvoWinCase::MouseMove, arguments);
    const bool rolledUp = m_case.Minexit(RollButton)->text() == KvoWinCase::RolledUpGlyph;
    if (inSizingCorner(arguments.X, arguments.Y, m_case.Width(), m_case.Height()) &&
        m_case.ChangeSize() && !rolledUp) {
        m_case.setCursor(Qt::SizeFDiagCursor);
    }
}

// The minimum size applies after every press on the surface, whether it resized or not.
void CaseWindowBehaviour::surfaceReleased(const QMouseEvent& event) {
    m_case.setWidth(sizeAfterResize(m_case.Width()));
    m_case.setHeight(sizeAfterResize(m_case.Height()));
    Sizing = false;
    raise(&KvoWinCase::MouseUp, mouseArguments(event));
}

void CaseWindowBehaviour::titlePressed(QWidget* pressed, const QMouseEvent& event,
                                       MouseArguments arguments) {
    if (m_case.MoveTo()) {
        if (m_case.isWindow()) {
            WindowDrag::start(pressed, event.globalPosition());
        } else {
            WindowDrag::startInContainer(&m_case, pressed, event.globalPosition());
        }
    }
    // A press on the title strip repaints the case by growing it a little and back.
    if (!Rolling) {
        constexpr double Nudge = 10;
        m_case.setHeight(m_case.Height() + Nudge);
        m_case.setHeight(m_case.Height() - Nudge);
    }
    raise(&KvoWinCase::TitleMouseDown, arguments);
}

void CaseWindowBehaviour::titleMoved(MouseArguments arguments) {
    followSizing(arguments.X, arguments.Y);
    markButton(-1);
    raise(&KvoWinCase::TitleMouseMove, arguments);
}

void CaseWindowBehaviour::titleDoubleClicked() {
    RollToggle();
    emit m_case.TitleDblClick();
}

// While a corner resize runs, the case's bottom-right corner follows the mouse; else
// the pointer goes back to the default arrow.
void CaseWindowBehaviour::followSizing(double x, double y) {
    if (Sizing) {
        m_case.setHeight(y);
        m_case.setWidth(x);
    } else {
        m_case.unsetCursor();
    }
}

bool CaseWindowBehaviour::showsSizingArrow() const {
    return m_case.testAttribute(Qt::WA_SetCursor) && m_case.cursor().shape() == Qt::SizeFDiagCursor;
}

// Shows title button index in bold and the other regular; -1 leaves both regular.
void CaseWindowBehaviour::markButton(int index) {
    for (int button = 0; button < 2; ++button) m_case.Minexit(button)->setBold(button == index);
}

void CaseWindowBehaviour::RollToggle() {
    emit m_case.TitleMinbutton();
    if (m_case.Minexit(RollButton)->isHidden() || Rolling) return;
    Rolling = true;
    const QPointer<KvoWinCase> alive(&m_case);
    if (m_case.Minexit(RollButton)->text() == KvoWinCase::ExpandedGlyph) {
        SavedHeight = static_cast<std::int32_t>(std::nearbyint(m_case.Height()));
        AnimHeight = SavedHeight;
        const int steps = rollUpSteps(m_case.Height(), pixelsToTwips(m_case.Title()->height()));
        for (int step = 0; step < steps; ++step) {
            --AnimHeight;
            if (!stepRoll(alive)) return;
        }
        setRollGlyph(KvoWinCase::RolledUpGlyph);
    } else {
        const std::int32_t steps = SavedHeight - AnimHeight;
        for (std::int32_t step = 0; step < steps; ++step) {
            ++AnimHeight;
            if (!stepRoll(alive)) return;
        }
        setRollGlyph(KvoWinCase::ExpandedGlyph);
    }
    Rolling = false;
    m_case.Relayout();
}

// One twip of the roll animation, then the events that wait. A handler may destroy the
// case meanwhile; the animation then ends without touching it again.
bool CaseWindowBehaviour::stepRoll(const QPointer<KvoWinCase>& alive) {
    m_case.setHeight(AnimHeight);
    m_processEvents();
    return !alive.isNull();
}

void CaseWindowBehaviour::setRollGlyph(const QString& glyph) {
    Label* button = m_case.Minexit(RollButton);
    button->setText(glyph);
    button->adjustSize();
}

void CaseWindowBehaviour::PopOut() {
    // A case that is out already has no container of its own; it keeps the one it left,
    // which would otherwise stay disabled for good.
    if (QWidget* container = m_case.parentWidget()) ParentWindow = container;
    const QRect container = ParentWindow ? windowScreenRect(ParentWindow) : QRect();
    ChangeWindowStyle(&m_case, StateStyle::ToolWindow, StyleChange::Add);
    if (ParentWindow) ChangeWindowStyle(ParentWindow, StateStyle::Disabled, StyleChange::Add);
    setWindowParent(&m_case, nullptr);
    placeTopmost(&m_case, popOutPosition(container, m_case.Width(), m_case.Height()));
    showWindowAsync(&m_case, true);
}

void CaseWindowBehaviour::PutBack() {
    if (!ParentWindow) return;
    setWindowParent(&m_case, ParentWindow);
    ChangeWindowStyle(ParentWindow, StateStyle::Disabled, StyleChange::Remove);
    showWindowAsync(&m_case, false);
}
