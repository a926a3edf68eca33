#pragma once

#include <QFont>
#include <QString>

// A font by the name the layouts use ("微软雅黑", "宋体"), followed by free CJK
// families of the same kind for systems that lack the named one. Its size is given in
// points and kept in the layout's pixels (96 to the inch): 9 points are 12 pixels.
QFont layoutFont(const QString& family, double pointSize, bool bold = false);

// The font of labels whose layout names none.
QFont defaultLayoutFont();

// The font at its size times the factor; a size in pixels stays whole, rounded down.
QFont scaledFont(const QFont& font, double factor);
