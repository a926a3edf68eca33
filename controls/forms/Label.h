#pragma once

#include <QAccessible>
#include <QLabel>
#include <optional>

#include "ClickDetector.h"

// A label of the forms toolkit: transparent, text from the top-left corner, and
// clickable (a press and a release of the left button on it). A caption that needs more
// room than the layout gave grows the label to the right and down: the free fonts that
// stand in for the layouts' own are wider and taller, and a clipped caption is useless.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);
    // The rectangle the layout gives the label: the least it covers.
    void setLayoutGeometry(const QRect& rect);
    // A hidden label keeps a new caption until it is unhidden: the clock's hidden label
    // takes the time every frame, and QLabel measures and announces each new text.
    void setCaption(const QString& text);
    void setVisible(bool visible) override;
    // Bold or regular, sized to its text again.
    void setBold(bool bold);

    // What a screen reader takes the label for: static text unless its window makes it
    // a link or a button, which a screen reader can press as a click.
    void setAccessibleRole(QAccessible::Role role);
    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    bool isPressable() const;
    // The name a screen reader reads instead of the caption. Set only when it differs,
    // since every change is announced and a mirror sets it on every frame.
    void setSpokenName(const QString& name);
    // Does what a click on the label does.
    void click();

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitCaption();

    ClickDetector m_click;
    QSize m_layoutSize;
    std::optional<QString> m_hiddenCaption;
    QAccessible::Role m_accessibleRole = QAccessible::StaticText;
};
