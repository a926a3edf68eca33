#include "KeyText.h"

#include <QKeySequence>

QString keyText(QKeyCombination keys) {
    QString text;
    if (keys.keyboardModifiers() & Qt::ControlModifier) text += QStringLiteral("Ctrl+");
    if (keys.keyboardModifiers() & Qt::ShiftModifier) text += QStringLiteral("Shift+");
    // Qt's portable names are "Del" and "Esc"; users read Delete as printed on the key.
    switch (keys.key()) {
        case Qt::Key_Delete:
            return text + QStringLiteral("Delete");
        default:
            return text + QKeySequence(keys.key()).toString(QKeySequence::PortableText);
    }
}
