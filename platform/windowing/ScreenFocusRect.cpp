#include "ScreenFocusRect.h"

#include <QRubberBand>
#include <algorithm>

ScreenFocusRect::ScreenFocusRect() = default;
ScreenFocusRect::~ScreenFocusRect() = default;

void ScreenFocusRect::draw(const QRect& rectangle) {
    const auto shownAt = std::find_if(m_bands.begin(), m_bands.end(), [&](const auto& band) {
        return band->geometry() == rectangle;
    });
    if (shownAt != m_bands.end()) {
        m_bands.erase(shownAt);
        return;
    }
    auto band = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
    band->setGeometry(rectangle);
    band->show();
    m_bands.push_back(std::move(band));
}

std::vector<QRect> ScreenFocusRect::shown() const {
    std::vector<QRect> rectangles;
    for (const auto& band : m_bands) rectangles.push_back(band->geometry());
    return rectangles;
}
