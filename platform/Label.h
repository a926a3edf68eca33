#pragma once

#include <QLabel>

#include "ClickDetector.h"

// A label of the forms toolkit: transparent, text from the top-left corner, wrapped
// inside its width, and clickable (a press and a release of the left button on it).
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void setForeColor(const QColor& color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickDetector m_click;
};
