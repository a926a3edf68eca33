#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>

#include "SkinWindowBehaviour.h"
#include "controls/common/TitleGlyph.h"
#include "controls/common/TitledFrame.h"
#include "platform/windowing/ScreenFocusRect.h"

class Label;
class PreciseTimer;
class PropertyBag;

// The skin frame of a border-less top-level window: placed on the window, it covers
// it, paints its banded background, rounded corners, frame and title bar with the
// program icon, the window's title and the close, roll and minimise glyphs, and makes
// the window draggable, resizable, maximisable, rollable and closable. The window's
// other controls are placed on it.
class KvoSkin : public TitledFrame {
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
    Q_PROPERTY(qint32 TitleHeight READ TitleHeight WRITE setTitleHeight)
    Q_PROPERTY(bool MinButton READ MinButton WRITE setMinButton)
    Q_PROPERTY(bool ReButton READ ReButton WRITE setReButton)
    Q_PROPERTY(bool EndButton READ EndButton WRITE setEndButton)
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

    std::int32_t TitleHeight() const { return m_titleHeight; }
    void setTitleHeight(std::int32_t height);
    bool MinButton() const;
    void setMinButton(bool visible);
    bool ReButton() const;
    void setReButton(bool visible);
    bool EndButton() const;
    void setEndButton(bool visible);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool keepRunning) { m_cancel = keepRunning; }
    bool TitleBarLine() const { return m_titleBarLine; }
    void setTitleBarLine(bool shown);

    QWidget* TitleBar() const { return titleArea(); }
    Label* Captions() const { return caption(); }
    TitleGlyph* SysButton(int index) const;
    PreciseTimer* Timer1() const { return m_fitTimer; }

    // The control's size in twips.
    int Width() const;
    int Height() const;

    // Replaces what the close glyph does to end the program, at once by default.
    void setProgramEnd(std::function<void()> endProgram);

    // Redraws the whole look from the properties and lays out the title bar.
    void RepaintFrame();

    // Sizes the skin to its window and strips the window's frame; the fit stops once
    // the window has a rectangle.
    void FitToParent();
    void StripFrameStyles(QWidget* window);
    // Rolls the window up to its title bar, or down again.
    void RollToggle();
    // Maximises or restores the window, or rolls it down when it is rolled up.
    void MaximizeToggle();

    // The corner resize and the maximised state.
    const SkinWindowBehaviour& behaviour() const { return m_behaviour; }

signals:
    // Declared in the order of the skin's events; the others are the frame's.
    void TitleRebutton();
    void TitleEndbutton(bool& Cancel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void redraw() override;
    void surfacePressed(const QMouseEvent& event) override;
    void surfaceMoved(const QMouseEvent& event) override;
    void surfaceReleased(const QMouseEvent& event) override;
    void titlePressed(QWidget* pressed, const QMouseEvent& event,
                      MouseArguments arguments) override;
    void titleMoved(MouseArguments arguments) override;
    void titleDoubleClicked() override;
    void glyphHovered(int index) override;
    void rollStep(std::int32_t height) override;
    void rollEnded() override;

private:
    void PaintBands(std::uint32_t colour, std::int32_t step);
    static void SetRoundRegion(QWidget* window, int width, int height, int ellipse);
    void DrawFrame(TwipsSurface& dc, int count, int width, int height, std::uint32_t colour);
    void LayoutTitleBar();
    void setSysButtonVisible(int index, bool visible);
    void closeClicked();
    void minimizeClicked();
    bool inCountingCornerZone(const QPointF& position) const;
    QWidget* host() const { return parentWidget(); }

    bool m_cancel = false;
    bool m_titleBarLine = false;
    // The title bar's height in twips, which its pixel height can only approximate.
    std::int32_t m_titleHeight;
    // Where the window stood when the roll began; the roll keeps it there.
    QPoint m_rollOrigin;

    PreciseTimer* m_fitTimer;  // Timer1: fits the skin to its window once it has one
    SkinWindowBehaviour m_behaviour;
    ScreenFocusRect m_focusRect;
    std::function<void()> m_endProgram;
};
