#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "controls/forms/TwipsSurface.h"

class CaseWindowBehaviour;
class Label;
class PropertyBag;
class QMimeData;

// A self-drawn inner window, the window case: a banded panel with a title strip that
// carries a caption and roll and close buttons, and a thin frame. It is dragged by its
// title strip inside its container, resized from its bottom-right corner and rolled up
// to its title strip; on request it floats topmost over its disabled container, like a
// message box, until it is put back.
class KvoWinCase : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("ArrayStyle", "背景色的渐变排列方式")
    Q_CLASSINFO("BackColor", "基础背景色 建议用浅一点的颜色否则可能形影到视觉外观")
    Q_CLASSINFO("CaptionColor", "标题字体的颜色")
    Q_CLASSINFO("Caption", "窗口标题名称")
    Q_CLASSINFO("Enabled", "窗口是否可用")
    Q_CLASSINFO("MinButton", "窗口标题栏中是否含有最小化按钮")
    Q_CLASSINFO("EndButton", "窗口标题栏中是否含有关闭按钮")
    Q_CLASSINFO("ChangeSize", "窗口是否可以改变大小")
    Q_CLASSINFO("Bytopwin",
                "作为窗口的父窗口的弹出式窗口，当属性为True时，本窗口的父窗口将处于不可操作状态，"
                "属性为False时，父窗口会自动激活(类似于Msgbox,注意使用前可以将窗口隐藏掉，"
                "控件会自动显示。)。")
    Q_CLASSINFO("MoveTo", "窗口是否可以被任意拖动")
    Q_PROPERTY(qint32 ArrayStyle READ ArrayStyle WRITE setArrayStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 CaptionColor READ CaptionColor WRITE setCaptionColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(quintptr hwnd READ hwnd)
    Q_PROPERTY(bool MinButton READ MinButton WRITE setMinButton)
    Q_PROPERTY(bool EndButton READ EndButton WRITE setEndButton)
    Q_PROPERTY(bool ChangeSize READ ChangeSize WRITE setChangeSize)
    Q_PROPERTY(bool Bytopwin READ Bytopwin WRITE setBytopwin)
    Q_PROPERTY(bool MoveTo READ MoveTo WRITE setMoveTo)

public:
    // The captions of the title buttons: roll up (shown while expanded), expand (shown
    // while rolled up), close.
    static const QString ExpandedGlyph;
    static const QString RolledUpGlyph;
    static const QString CloseGlyph;

    explicit KvoWinCase(QWidget* container = nullptr);
    ~KvoWinCase() override;

    // The three requests of the host's stored layout.
    void initProperties();
    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

    std::int32_t ArrayStyle() const { return BandStyle; }
    void setArrayStyle(std::int32_t style);
    std::uint32_t BackColor() const { return BaseColor; }
    void setBackColor(std::uint32_t colour);
    std::uint32_t CaptionColor() const { return m_captionColor; }
    void setCaptionColor(std::uint32_t colour);
    QString Caption() const;
    void setCaption(const QString& caption);
    // The case's own enabled state, whatever its container's. QWidget::setEnabled sets
    // it, and the caption, a child of the case, shows greyed with it.
    bool Enabled() const;
    quintptr hwnd() const;
    bool MinButton() const;
    void setMinButton(bool visible);
    bool EndButton() const;
    void setEndButton(bool visible);
    bool ChangeSize() const { return AllowResize; }
    void setChangeSize(bool allowed) { AllowResize = allowed; }
    bool Bytopwin() const { return PopupMode; }
    void setBytopwin(bool popOut);
    bool MoveTo() const { return AllowMove; }
    void setMoveTo(bool allowed) { AllowMove = allowed; }

    QWidget* Title() const { return m_title; }
    Label* Captions() const { return m_captions; }
    Label* Minexit(int index) const;

    // The case's size in twips. The widget shows it to the nearest pixel, and a size
    // that a host gives in pixels replaces it. A size change lays the case out again; a
    // negative size is refused.
    double Width() const;
    void setWidth(double twips);
    double Height() const;
    void setHeight(double twips);

    // Replaces what the roll animation does between its steps: handling the events that
    // wait, so that the program's timers and clicks go on while the case rolls.
    void setEventProcessing(std::function<void()> processEvents);

    // Lays out the title strip and, unless a roll animation runs, repaints the case.
    void Relayout();

    // The window behaviour: dragging, resizing, rolling, popping out.
    CaseWindowBehaviour& behaviour() const { return *m_behaviour; }

    // The retained image that the case shows.
    const TwipsSurface& surface() const { return m_surface; }

signals:
    void Resize();
    void Click();
    void DblClick();
    void TitleClick();
    void TitleDblClick();
    void TitleMinbutton();
    void TitleEndbutton();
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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void PaintBands(std::uint32_t colour, std::int32_t step);
    void DrawFrameLines();
    void setMinexitVisible(int index, bool visible);
    void applySize();

    bool AllowMove = false;
    bool AllowResize = false;
    bool PopupMode = false;
    std::uint32_t BaseColor = 0;
    std::int32_t BandStyle = 0;
    // The caption's colour as the value it was set from: the label keeps only the
    // colour that a system colour stands for.
    std::uint32_t m_captionColor;
    // The size last set in twips, which the widget's pixels can only approximate.
    double m_width;
    double m_height;

    TwipsSurface m_surface;
    QWidget* m_title;
    Label* m_captions;
    std::array<Label*, 2> m_minexit{};
    std::unique_ptr<CaseWindowBehaviour> m_behaviour;
};
