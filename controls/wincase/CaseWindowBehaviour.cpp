#include "CaseWindowBehaviour.h"

#include "CaseGeometry.h"

bool CaseWindowBehaviour::moved() {
    if (!m_sizing) m_arrowShown = false;
    return m_sizing;
}

bool CaseWindowBehaviour::offersSizing(double x, double y, double width, double height,
                                       bool changeSize, bool rolledUp) {
    if (inSizingCorner(x, y, width, height) && changeSize && !rolledUp) m_arrowShown = true;
    return m_arrowShown;
}
