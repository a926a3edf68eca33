#pragma once

#include <QString>
#include <array>

// The ten lap slots, filled in slot order; a slot holds either a time text or the
// sentinel NoRecord, so the filled slots always form a prefix of the table.
class LapTable {
public:
    static constexpr int SlotCount = 10;
    using Slots = std::array<QString, SlotCount>;

    // Where a lap went. It tells the window what else to do for the lap.
    enum class LapOutcome {
        IntoFirstSlot,  // a fresh table: the last save notice no longer applies
        IntoLaterSlot,
        FilledTable,  // slot 10 was just filled: the table is to be saved now
    };

    static const QString NoRecord;

    // A slot as the record file writes it and a screen reader reads it, the number
    // (1 to 10) and its text parted by a full-width colon: "1：00:00:01.533".
    static QString slotLine(int number, const QString& text);

    LapTable();

    LapOutcome RecordLap(const QString& timeText);
    void ClearRecords();

    const Slots& slotTexts() const { return m_slots; }
    // The text of a slot numbered 1 to 10.
    const QString& slot(int number) const;

private:
    Slots m_slots;
};
