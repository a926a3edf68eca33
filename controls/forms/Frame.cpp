#include "Frame.h"

#include <QMouseEvent>

Frame::Frame(QWidget* parent) : QGroupBox(parent) {}

void Frame::mousePressEvent(QMouseEvent* event) {
    m_click.press(*event);
    event->accept();
}

void Frame::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(*event, rect())) emit clicked();
}
