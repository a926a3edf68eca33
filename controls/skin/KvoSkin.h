#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/forms/TwipsSurface.h"

class Label;
class PreciseTimer;
class PropertyBag;
class QMimeData;
class SkinWindowBehaviour;

// The skin frame of a border-less top-level window: placed on the window, it covers
// it, paints its banded background, rounded corners, frame and title bar with the
// program icon, the window's title and the close, roll and minimise glyphs, and makes
// the window draggable, resizable, maximisable, rollable and closable. The window's
// other controls are placed on it.
class KvoSkin : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ArrayStyle", "窗口背景渐变方式")
    Q_CLASSINFO("BackColor", "窗口背景基础渐变色(建议使用浅色)")
    Q_CLASSINFO("CaptionColor", "标题栏字体及标题栏按钮颜色")
    Q_CLASSINFO("Enabled", "窗口是否可操作")
    Q_CLASSINFO("TitleHeight", "决定窗口标题栏的高度")
    Q_CLASSINFO("MinButton", "是否显示窗口标题栏的最小化按钮")
    Q_CLASSINFO("ReButton", "是否显示窗口系统按钮中的收缩/展开按钮")
    Q_CLASSINFO("EndButton", "是否显示窗口标题栏的关闭按钮")
    Q_CLASSINFO("ChangeSize", "决定是否允许改变窗口大小")
    Q_CLASSINFO("MoveTo", "决定窗口是否可以被拖动")
    Q_CLASSINFO("Cancel", "窗口标题栏关闭按钮按下时是否退出程序(True为不关闭False退出程序)")
    Q_CLASSINFO("TitleBarLine", "决定窗口标题下是否有与窗体分开的分界线")
    Q_PROPERTY(qint32 ArrayStyle READ ArrayStyle WRITE setArrayStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 CaptionColor READ CaptionColor WRITE setCaptionColor)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(quintptr hwnd READ hwnd)
    Q_PROPERTY(qint32 TitleHeight READ TitleHeight WRITE setTitleHeight)
    Q_PROPERTY(bool MinButton READ MinButton WRITE setMinButton)
    Q_PROPERTY(bool ReButton READ ReButton WRITE setReButton)
    Q_PROPERTY(bool EndButton READ EndButton WRITE setEndButton)
    Q_PROPERTY(bool ChangeSize READ ChangeSize WRITE setChangeSize)
    Q_PROPERTY(bool MoveTo READ MoveTo WRITE setMoveTo)
    Q_PROPERTY(bool Cancel READ Cancel WRITE setCancel)
    Q_PROPERTY(bool TitleBarLine READ TitleBarLine WRITE setTitleBarLine)

public:
    // The glyphs of the system buttons: close, roll (unrolled and rolled up), minimise.
    static const QString CloseGlyph;
    static const QString RollUpGlyph;
    static const QString RollDownGlyph;
    static const QString MinimizeGlyph;

    explicit KvoSkin(QWidget* host = nullptr);
    ~KvoSkin() override;

    // The three requests of the host's stored layout.
    void initProperties();
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    std::int32_t ArrayStyle() const { return m_arrayStyle; }
    void setArrayStyle(std::int32_t style);
    std::uint32_t BackColor() const { return m_backColor; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t CaptionColor() const { return m_captionColor; }
    void setCaptionColor(std::uint32_t colour);
    quintptr hwnd() const;
    std::int32_t TitleHeight() const { return m_titleHeight; }
    void setTitleHeight(std::int32_t height);
    bool MinButton() const;
    void setMinButton(bool visible);
    bool ReButton() const;
    void setReButton(bool visible);
    bool EndButton() const;
    void setEndButton(bool visible);
    bool ChangeSize() const { return m_changeSize; }
    void setChangeSize(bool allowed) { m_changeSize = allowed; }
    bool MoveTo() const { return m_moveTo; }
    void setMoveTo(bool allowed) { m_moveTo = allowed; }
    bool Cancel() const { return m_cancel; }
    void setCancel(bool keepRunning) { m_cancel = keepRunning; }
    bool TitleBarLine() const { return m_titleBarLine; }
    void setTitleBarLine(bool shown);

    QWidget* TitleBar() const { return m_titleBar; }
    Label* Captions() const { return m_captions; }
    Label* SysButton(int index) const;
    PreciseTimer* Timer1() const { return m_timer1; }

    // The control's size in twips.
    int Width() const;
    int Height() const;

    // Replaces what the close glyph does to end the program, at once by default.
    void setProgramEnd(std::function<void()> endProgram);

    // Redraws the whole look from the properties and lays out the title bar.
    void RepaintFrame();

    // The retained image that the control shows.
    const TwipsSurface& surface() const { return m_surface; }

signals:
    void Resize();
    void Click();
    void DblClick();
    void TitleClick();
    void TitleDblClick();
    void TitleRebutton();
    void TitleMinbutton();
    void TitleEndbutton(bool& Cancel);
    void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void TitleMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void OLEDragDrop(const QMimeData*& Data, std::int32_t& Effect, std::int16_t& Button,
                     std::int16_t& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PaintBands(std::uint32_t colour, std::int32_t step);
    static void SetRoundRegion(QWidget* window, int width, int height, int ellipse);
    void DrawFrame(TwipsSurface& dc, int count, int width, int height, std::uint32_t colour);
    void LayoutTitleBar();
    void setSysButtonVisible(int index, bool visible);

    std::int32_t m_arrayStyle = 0;
    std::uint32_t m_backColor = 0;
    bool m_changeSize = false;
    bool m_moveTo = false;
    bool m_cancel = false;
    bool m_titleBarLine = false;
    // The caption's colour as the value it was set from: the label keeps only the
    // colour that a system colour stands for.
    std::uint32_t m_captionColor;
    // The title bar's height in twips, which its pixel height can only approximate.
    std::int32_t m_titleHeight;

    TwipsSurface m_surface;
    QWidget* m_titleBar;
    Label* m_captions;
    std::array<Label*, 3> m_sysButtons{};
    PreciseTimer* m_timer1;
    std::unique_ptr<SkinWindowBehaviour> m_behaviour;
};
