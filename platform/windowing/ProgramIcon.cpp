#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

// The smallest of the icon's bitmaps that is at least the given size, else its largest; an
// icon that is drawn rather than kept in bitmaps is drawn at the size itself.
QSize sourceSize(const QIcon& icon, int pixels) {
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) return {pixels, pixels};
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    const auto large = std::find_if(sizes.begin(), sizes.end(),
                                    [pixels](const QSize& size) { return size.width() >= pixels; });
    return large != sizes.end() ? *large : sizes.last();
}

}  // namespace

QImage programIcon(int size, qreal devicePixelRatio) {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton);
    const int pixels = static_cast<int>(std::lround(size * devicePixelRatio));
    QImage image = icon.pixmap(sourceSize(icon, pixels), 1)
                       .toImage()
                       .scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}
