#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "controls/common/MouseArguments.h"
#include "controls/forms/ClickDetector.h"
#include "controls/forms/TwipsSurface.h"

class PropertyBag;
class PreciseTimer;
class QAccessibleInterface;
class QLabel;

// The program's own push button: a face drawn into a kept surface in twips (a gradient,
// frames and cut corners, in a normal, a hover and a pressed look), a transparent
// caption label on top, and a 100 ms timer that notices when the pointer has left. The
// look follows from the button's own state alone, which the mouse, the leave check and a
// new size or base colour change.
//
// Its enabled state is the widget's own (QWidget::setEnabled); Qt carries it into the
// caption, which then draws its text in the classic disabled grey.
class KvoButton : public QWidget {
    Q_OBJECT

public:
    static constexpr std::uint32_t DefaultBackColor = 16053492;

    // The cursor position in screen pixels; tests hand in one they control.
    using CursorPosition = std::function<QPoint()>;

    explicit KvoButton(QWidget* parent = nullptr);

    std::uint32_t BackColor() const { return m_backColor; }
    // Repaints the face, also when the value is unchanged.
    void setBackColor(std::uint32_t value);
    std::uint32_t CaptionColor() const { return m_captionColor; }
    void setCaptionColor(std::uint32_t value);
    QString Caption() const;
    // The caption keeps its left and top edge until the next full repaint centres it.
    void setCaption(const QString& text);
    // Reading it gives the control a native window of its own.
    WId hwnd() const { return winId(); }

    // The host has no stored values for the control.
    void initProperties();
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    // The kept image of the face; painting only shows it.
    const TwipsSurface& surface() const { return m_surface; }

    void setCursorPosition(CursorPosition cursorPosition);

    // Runs what a left click at the button's centre runs, through the mouse's own steps,
    // so that a screen reader can press the button; one that no click can reach does
    // nothing.
    void clickAtCentre();

signals:
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Source { Face, Caption };
    // The looks of the face.
    enum class Look { Normal, Hover, Pressed };
    // Whether a repaint starts the face over (cleared, the caption centred, the rounded
    // region, the normal face) or draws the look over the face as it is; every look
    // covers the whole face, so both end in one complete look.
    enum class Repaint { LookOnly, Full };

    void handleMouse(const QMouseEvent& event, Source source);
    void pressStep(MouseArguments arguments);
    void moveStep(MouseArguments arguments);
    void releaseStep(MouseArguments arguments);
    void doubleClickStep(Source source);
    void setTracking(bool tracking);
    void checkLeave();

    Look look() const;
    void showLook(Repaint repaint);
    void setCaptionBold(bool bold);
    void FullRepaint();
    void SetRoundRegion(double width, double height, int ellipse);
    void DrawGradient(std::uint32_t color, double step);
    void DrawCorners(int n, int wp, int hp, const QColor& color);
    void DrawNormalFrame();
    void DrawHoverLook();
    void DrawPressedLook();
    void outline(double inset, double farInset, std::uint32_t color);

    double twipsWidth() const;
    double twipsHeight() const;

    TwipsSurface m_surface;
    QLabel* m_captions;
    PreciseTimer* m_leaveCheck;  // Timer1: checks whether the mouse left while hovered
    CursorPosition m_cursorPosition;
    std::uint32_t m_backColor = 0;
    std::uint32_t m_captionColor = 0;
    ClickDetector m_click;
    // A mouse button went down on the button, and neither came up nor was the pointer
    // found off the button since. The caption is bold while it is.
    bool m_pressed = false;
    // The hover look is asked for: the pointer came onto the button, or a release left
    // it there. A full repaint for a new size or base colour gives it up.
    bool m_hovered = false;
    // The pointer counts as on the button: moves ask for nothing, and the leave check
    // runs until it finds the pointer off the button. A new button counts the pointer as
    // on it, so one made under the pointer shows no hover until the pointer has left and
    // come back.
    bool m_tracking = true;
};

// The creator for the program's accessibility factory: an interface for a KvoButton,
// nothing for any other object.
QAccessibleInterface* accessibleKvoButton(const QString& className, QObject* object);
