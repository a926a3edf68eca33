#include "TitleGlyph.h"

#include <QAccessible>

#include "AccessiblePushButton.h"

const QString TitleGlyph::CloseName = QStringLiteral("关闭");
const QString TitleGlyph::MinimizeName = QStringLiteral("最小化");

QString TitleGlyph::rollName(bool rolledUp) {
    return rolledUp ? QStringLiteral("展开") : QStringLiteral("卷起");
}

TitleGlyph::TitleGlyph(QWidget* frame) : Label(frame) {}

QAccessibleInterface* accessibleTitleGlyph(const QString& className, QObject* object) {
    if (className != QLatin1String(TitleGlyph::staticMetaObject.className())) return nullptr;
    auto* glyph = qobject_cast<TitleGlyph*>(object);
    if (!glyph) return nullptr;
    return new AccessiblePushButton(glyph, [glyph] { glyph->click(); });
}
