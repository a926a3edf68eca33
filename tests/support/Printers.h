#pragma once

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <ostream>

// Test failures show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QRectF& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height()
         << ")";
}

inline void PrintTo(const QRect& rect, std::ostream* out) { PrintTo(QRectF(rect), out); }

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}

// Only tests built with Qt Gui have colours to show: the tests of what needs no window
// system build with Qt Core alone.
#if __has_include(<QColor>)
#include <QColor>

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
#endif
