#pragma once

#include <QPointer>
#include <cstdint>

#include "CaseWindowBehaviour.h"
#include "controls/common/TitleGlyph.h"
#include "controls/common/TitledFrame.h"

class Label;
class PropertyBag;

// A self-drawn inner window, the window case: a banded panel with a title strip that
// carries a caption and roll and close buttons, and a thin frame. It is dragged by its
// title strip inside its container, resized from its bottom-right corner and rolled up
// to its title strip; on request it floats topmost over its disabled container, like a
// message box, until it is put back.
class KvoWinCase : public TitledFrame {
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
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool MinButton READ MinButton WRITE setMinButton)
    Q_PROPERTY(bool EndButton READ EndButton WRITE setEndButton)
    Q_PROPERTY(bool Bytopwin READ Bytopwin WRITE setBytopwin)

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

    QString Caption() const;
    void setCaption(const QString& caption);
    bool MinButton() const;
    void setMinButton(bool visible);
    bool EndButton() const;
    void setEndButton(bool visible);
    bool Bytopwin() const { return m_popupMode; }
    void setBytopwin(bool popOut);

    QWidget* Title() const { return titleArea(); }
    Label* Captions() const { return caption(); }
    TitleGlyph* Minexit(int index) const;

    // The case's size in twips. The widget shows it to the nearest pixel, and a size
    // that a host gives in pixels replaces it. A size change lays the case out again; a
    // negative size is refused.
    double Width() const;
    void setWidth(double twips);
    double Height() const;
    void setHeight(double twips);

    // Lays out the title strip and, unless a roll animation runs, repaints the case.
    void Relayout();

    // Rolls the case up to its title strip or expands it again, one twip a step.
    void RollToggle();

    // The container the case last popped out of; null if it never did or the container
    // is gone.
    QWidget* ParentWindow() const { return m_parentWindow; }

    // The corner resize.
    const CaseWindowBehaviour& behaviour() const { return m_behaviour; }

signals:
    void TitleEndbutton();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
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
    void DrawFrameLines();
    // Takes the case out of its container, floats it topmost over the container's
    // centre and disables the container.
    void PopOut();
    // Returns a popped-out case into its container, hidden, and enables, raises and
    // activates the container.
    void PutBack();
    void setMinexitVisible(int index, bool visible);
    void followSizing(double x, double y);
    void applySize();

    bool m_popupMode = false;
    QPointer<QWidget> m_parentWindow;
    // The size last set in twips, which the widget's pixels can only approximate.
    double m_width;
    double m_height;
    CaseWindowBehaviour m_behaviour;
};
