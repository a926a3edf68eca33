#pragma once

#include <QPoint>
#include <QString>
#include <ostream>

// Test failures show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

// Only tests built with Qt Gui have colours to show: the tests of what needs no window
// system build with Qt Core alone.
#if __has_include(<QColor>)
#include <QColor>

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "RGB(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
#endif
