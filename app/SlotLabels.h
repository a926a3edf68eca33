#pragma once

#include <array>

#include "stopwatch/LapTable.h"

class Label;

// The labels that show the ten lap slots of a window, in slot order.
using SlotLabels = std::array<Label*, LapTable::SlotCount>;

// Shows the slot texts, each read by a screen reader with its slot number
// ("1：00:00:01.533", "2：无记录"), as the record file writes them.
void showSlotTexts(const SlotLabels& labels, const LapTable::Slots& texts);
