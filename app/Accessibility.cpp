#include "Accessibility.h"

#include <QAccessible>
#include <array>

#include "controls/button/KvoButton.h"
#include "controls/common/TitleGlyph.h"
#include "controls/forms/AccessibleLabel.h"
#include "controls/forms/AccessiblePictureBox.h"

namespace {

// Each control's interface is made beside the control; this list is the one place that
// knows them all. Qt asks for every class of an object from the most derived up, so
// each creator answers only for its own class.
constexpr std::array<QAccessible::InterfaceFactory, 4> Creators = {
    &accessibleKvoButton,
    &accessibleTitleGlyph,
    &AccessibleLabel::create,
    &AccessiblePictureBox::create,
};

QAccessibleInterface* createInterface(const QString& className, QObject* object) {
    for (const QAccessible::InterfaceFactory create : Creators) {
        if (QAccessibleInterface* made = create(className, object)) return made;
    }
    return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(&createInterface); }
