#include "Frame.h"

#include <QMouseEvent>

#include "ClassicLook.h"

Frame::Frame(QWidget* parent) : QGroupBox(parent) { keepClassicLook(this); }

void Frame::mousePressEvent(QMouseEvent* event) {
    m_click.press(*event);
    event->accept();
}

void Frame::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (m_click.release(*event, rect())) emit clicked();
}
