#include "LapTable.h"

#include <QtGlobal>

const QString LapTable::NoRecord = QStringLiteral("无记录");

LapTable::LapTable() { ClearRecords(); }

QString LapTable::slotLine(int number, const QString& text) {
    return QString::number(number) + QStringLiteral("：") + text;
}

void LapTable::ClearRecords() { m_slots.fill(NoRecord); }

const QString& LapTable::slot(int number) const {
    Q_ASSERT_X(number >= 1 && number <= SlotCount, "LapTable::slot", "slots are numbered 1 to 10");
    return m_slots[static_cast<std::size_t>(number - 1)];
}

LapTable::LapOutcome LapTable::RecordLap(const QString& timeText) {
    // A full table was saved when its last slot filled, so the next lap starts over.
    if (m_slots.back() != NoRecord) {
        ClearRecords();
        m_slots.front() = timeText;
        return LapOutcome::IntoFirstSlot;
    }
    if (m_slots.front() == NoRecord) {
        m_slots.front() = timeText;
        return LapOutcome::IntoFirstSlot;
    }
    for (std::size_t index = 1; index + 1 < m_slots.size(); ++index) {
        if (m_slots[index] == NoRecord) {
            m_slots[index] = timeText;
            return LapOutcome::IntoLaterSlot;
        }
    }
    m_slots.back() = timeText;
    return LapOutcome::FilledTable;
}
