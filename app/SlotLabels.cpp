#include "SlotLabels.h"

#include "controls/forms/Label.h"

void showSlotTexts(const SlotLabels& labels, const LapTable::Slots& texts) {
    for (std::size_t index = 0; index < labels.size(); ++index) {
        labels[index]->setCaption(texts[index]);
        labels[index]->setSpokenName(LapTable::slotLine(static_cast<int>(index) + 1, texts[index]));
    }
}
