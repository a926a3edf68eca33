#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/common/MouseArguments.h"
#include "controls/forms/ClickDetector.h"
#include "controls/forms/TwipsSurface.h"

class Label;
class QMimeData;
class QMouseEvent;
class QTimer;
class TitleGlyph;

// The banded titled frame that the skin and the window case are made of: a retained
// surface, a title hit area with a caption and glyph buttons over it, the properties and
// events that both have, the dispatch of the mouse to the frame's own steps, and the
// roll of the frame up to its title and back, stepped by the event loop.
class TitledFrame : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 ArrayStyle READ ArrayStyle WRITE setArrayStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 CaptionColor READ CaptionColor WRITE setCaptionColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(quintptr hwnd READ hwnd)
    Q_PROPERTY(bool ChangeSize READ ChangeSize WRITE setChangeSize)
    Q_PROPERTY(bool MoveTo READ MoveTo WRITE setMoveTo)

public:
    std::int32_t ArrayStyle() const { return m_arrayStyle; }
    void setArrayStyle(std::int32_t style);
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t CaptionColor() const { return m_captionColor; }
    // Recolours the caption and every glyph, hidden ones included; disabled, they keep
    // the classic grey text.
    void setCaptionColor(std::uint32_t colour);
    // The frame's own enabled state, whatever its window's. QWidget::setEnabled sets it;
    // a disabled frame and its children get no mouse input.
    bool Enabled() const;
    // Drawn into the native window of its top-level window unless it is one itself.
    quintptr hwnd() const;
    bool ChangeSize() const { return m_changeSize; }
    void setChangeSize(bool allowed) { m_changeSize = allowed; }
    bool MoveTo() const { return m_moveTo; }
    void setMoveTo(bool allowed) { m_moveTo = allowed; }

    // Rolled up to the title, as the end of the last roll left it.
    bool rolledUp() const { return m_rolledUp; }
    // A roll is under way.
    bool rolling() const { return m_rolling; }

    // The retained image that the frame shows.
    const TwipsSurface& surface() const { return m_surface; }

signals:
    void Resize();
    void Click();
    void DblClick();
    void TitleClick();
    void TitleDblClick();
    void TitleMinbutton();
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void OLEDragDrop(const QMimeData*& Data, std::int32_t& Effect, std::int16_t& Button,
                     std::int16_t& Shift, float& X, float& Y);

protected:
    // What a press on the caption does: what a press and a move on the title do, with the
    // caption's own arguments (and nothing on a release or a double click); or all that
    // the title does, with the fixed arguments 1, 0, 0, 0.
    enum class CaptionRole { TitlePressAndMove, WholeTitle };

    TitledFrame(QWidget* parent, CaptionRole captionRole);

    // Makes the title hit area, beneath the labels made after it.
    QWidget* makeTitleArea(const QString& name, const QRect& geometry);
    // The caption and the glyphs, in their order, lying on the title.
    void setTitleLabels(Label* caption, std::vector<TitleGlyph*> glyphs);
    QWidget* titleArea() const { return m_title; }
    Label* caption() const { return m_caption; }
    TitleGlyph* glyph(int index) const;
    TwipsSurface& canvas() { return m_surface; }
    // Gives a label of the title a colour value; disabled, it shows the classic grey text,
    // as a button's caption does.
    static void colourLabel(Label* label, std::uint32_t colour);
    // The band style and base colour of a new instance, stored without a redraw.
    void initLook(std::int32_t arrayStyle, std::uint32_t backColor);
    // The caption colour that the children were designed with.
    void setDesignCaptionColor(std::uint32_t colour) { m_captionColor = colour; }

    using MouseSignal = void (TitledFrame::*)(std::int16_t&, std::int16_t&, float&, float&);
    // Raises a mouse event; gives back its arguments as the host's handlers left them.
    MouseArguments raise(MouseSignal signal, MouseArguments arguments);

    // Shows glyph index in bold and the others regular; -1 leaves all of them regular.
    void markGlyph(int index);

    // Starts rolling a frame of the given height up to the rolled-up height, or back down
    // to where the last roll-up began. One step a pass of the event loop, so that timers
    // and clicks go on meanwhile; the end of the roll calls rollEnded().
    void startRoll(double height, double rolledHeight);

    // The frame's own steps.
    virtual void redraw() = 0;
    virtual void surfacePressed(const QMouseEvent& event) = 0;
    virtual void surfaceMoved(const QMouseEvent& event) = 0;
    virtual void surfaceReleased(const QMouseEvent& event) = 0;
    virtual void titlePressed(QWidget* pressed, const QMouseEvent& event,
                              MouseArguments arguments) = 0;
    virtual void titleMoved(MouseArguments arguments) = 0;
    virtual void titleDoubleClicked() = 0;
    virtual void glyphHovered(int index) = 0;
    // One twip of the roll: the height the frame's window takes now, in twips.
    virtual void rollStep(std::int32_t height) = 0;
    virtual void rollEnded() = 0;

    void paintEvent(QPaintEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool surfaceEvent(QMouseEvent* mouse);
    bool titleEvent(QWidget* source, QMouseEvent* mouse);
    bool glyphEvent(int index, QMouseEvent* mouse);
    void nextRollStep();

    CaptionRole m_captionRole;
    std::int32_t m_arrayStyle = 0;
    std::uint32_t m_backColor = 0;
    // The caption's colour as the value it was set from: the labels keep only the colour
    // that a system colour stands for.
    std::uint32_t m_captionColor = 0;
    bool m_changeSize = false;
    bool m_moveTo = false;

    bool m_rolledUp = false;
    bool m_rolling = false;
    // The frame's height when the last roll-up began, in twips.
    std::int32_t m_savedHeight = 0;
    // The height that the roll last set, in twips.
    std::int32_t m_animHeight = 0;
    int m_stepsLeft = 0;
    QTimer* m_rollTimer;

    TwipsSurface m_surface;
    QWidget* m_title = nullptr;
    Label* m_caption = nullptr;
    std::vector<TitleGlyph*> m_glyphs;
    ClickDetector m_surfaceClick;
    ClickDetector m_titleClick;
};
