#pragma once

#include <QObject>
#include <QRect>
#include <cstdint>
#include <functional>

#include "controls/forms/ClickDetector.h"
#include "platform/ScreenFocusRect.h"

class KvoSkin;
class Label;
class QMouseEvent;

// What the mouse does to the window that a skin frames: the title-bar drag, the
// corner resize with its rubber band, maximise and restore by a title double-click,
// roll-up and roll-down, the bold glyph under the mouse, minimise and close. It watches
// the skin and its title-bar children and raises the skin's mouse and title events.
class SkinWindowBehaviour : public QObject {
    Q_OBJECT

public:
    explicit SkinWindowBehaviour(KvoSkin& skin);

    void setProgramEnd(std::function<void()> endProgram);

    // Sizes the skin to its window and strips the window's frame; the fit stops once
    // the window has a rectangle.
    void FitToParent();
    void StripFrameStyles(QWidget* window);
    void BeginSizing();
    void RollToggle();
    void MaximizeToggle();

    // A corner resize is in progress.
    bool Sizing = false;
    // The rubber band of the corner resize, in screen pixels.
    QRect SizeRect;
    // The skin's height when the last roll-up began, in twips.
    std::int32_t SavedHeight = 0;
    // The window's height as the roll animation steps it, in twips.
    std::int32_t AnimHeight = 0;
    bool Rolling = false;
    // The window covers the screen after a title double-click.
    bool Maximized = false;
    // The window's bounds before the maximise; empty when not maximised.
    QRect RestoreBounds;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool surfaceEvent(QMouseEvent* mouse);
    bool titleBarEvent(QMouseEvent* mouse);
    bool captionsEvent(QMouseEvent* mouse);
    bool sysButtonEvent(int index, QMouseEvent* mouse);

    void surfacePressed(QMouseEvent* event);
    void surfaceMoved(QMouseEvent* event);
    void surfaceReleased(QMouseEvent* event);
    void titlePressed(QWidget* pressed, QMouseEvent* event);
    void closeClicked();
    void minimizeClicked();

    bool inCountingCornerZone(const QPointF& position) const;
    void markGlyph(int index);
    void setRollGlyph(const QString& glyph);
    void stepRoll(const QRect& window);
    QWidget* host() const;

    KvoSkin& m_skin;
    ScreenFocusRect m_focusRect;
    std::function<void()> m_endProgram;
    ClickDetector m_surfaceClick;
    ClickDetector m_titleClick;
};
