#pragma once

#include <QGroupBox>

#include "ClickDetector.h"

// A frame of the forms toolkit: a captioned border around other controls, clickable
// where none of them lies.
class Frame : public QGroupBox {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickDetector m_click;
};
