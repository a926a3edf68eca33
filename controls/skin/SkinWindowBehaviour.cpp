#include "SkinWindowBehaviour.h"

#include "SkinGeometry.h"

bool SkinWindowBehaviour::countsAsCorner(double x, double y, double width, double height,
                                         bool changeSize) const {
    return changeSize && !m_maximized && inCornerZone(x, y, width, height);
}

QRect SkinWindowBehaviour::beginSizing(const QRect& window) {
    m_sizing = true;
    m_sizeRect = window;
    return m_sizeRect;
}

std::optional<SkinWindowBehaviour::BandMove> SkinWindowBehaviour::followSizing(const QRect& window,
                                                                               double x, double y) {
    if (!m_sizing) return std::nullopt;
    const QRect removed = m_sizeRect;
    m_sizeRect = sizingRect(window, x, y);
    return BandMove{removed, m_sizeRect};
}

std::optional<QRect> SkinWindowBehaviour::endSizing() {
    if (!m_sizing) return std::nullopt;
    m_sizing = false;
    return m_sizeRect;
}

SkinWindowBehaviour::ToggleStep SkinWindowBehaviour::toggleMaximized(bool changeSize, bool rolling,
                                                                     bool rolledUp,
                                                                     const QRect& window,
                                                                     const QRect& maximized) {
    if (!changeSize || rolling) return {Toggle::Refused, {}};
    if (rolledUp) return {Toggle::RollDown, {}};
    if (m_restoreBounds == QRect()) {
        m_restoreBounds = window;
        m_maximized = true;
        return {Toggle::Maximize, maximized};
    }
    const QRect restored = m_restoreBounds;
    m_restoreBounds = QRect();
    m_maximized = false;
    return {Toggle::Restore, restored};
}
