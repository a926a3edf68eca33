#include "JournalRecovery.h"

#include <algorithm>
#include <optional>

#include "RecordFile.h"
#include "platform/system/GbkLineAppender.h"

namespace {

bool holdsLaps(const LapTable::Slots& texts) { return texts.front() != LapTable::NoRecord; }

}  // namespace

// Replays the run: each entry leaves the table as it stood after the command, and the
// saves queue and write blocks by the record file's own rule.
JournalRecovery::JournalRecovery(const QList<JournalEntry>& entries) {
    struct Queued {
        int save;
        Block block;
    };
    QList<Queued> queued;
    LapTable::Slots table = JournalEntry::noLaps();
    std::optional<LapTable::Slots> lastQueued;
    QDate date;
    QTime time;
    for (const JournalEntry& entry : entries) {
        if (entry.date.isValid()) {
            date = entry.date;
            time = entry.time;
        }
        switch (entry.kind) {
            case JournalEntry::Kind::Opened:
                m_recordFile = {entry.recordPath, entry.folderToCreate};
                m_runStart = QDateTime(entry.date, entry.time);
                table = entry.texts;
                break;
            case JournalEntry::Kind::Reset:
                m_laps.startNewGroup();
                table = entry.texts;
                break;
            case JournalEntry::Kind::Lap:
                m_laps.record(entry.text, entry.elapsed, QDateTime(entry.date, entry.time));
                table = entry.texts;
                break;
            case JournalEntry::Kind::Start:
            case JournalEntry::Kind::Stop:
            case JournalEntry::Kind::Clear:
                table = entry.texts;
                break;
            case JournalEntry::Kind::Note:
                m_laps.setNote(static_cast<std::size_t>(entry.lap), entry.text);
                break;
            case JournalEntry::Kind::Save:
                if (holdsLaps(entry.texts) &&
                    (queued.isEmpty() || queued.back().block.texts != entry.texts)) {
                    queued.append(
                        {entry.save,
                         {entry.texts, recordBlock(entry.date, entry.time, entry.texts), true}});
                    lastQueued = entry.texts;
                }
                break;
            case JournalEntry::Kind::Saved:
                queued.removeIf([&entry](const Queued& each) { return each.save <= entry.save; });
                break;
            case JournalEntry::Kind::Recovered:
                queued.clear();
                lastQueued = table;
                m_laps = {};
                break;
        }
    }
    for (const Queued& each : queued) m_unsaved << each.block;
    if (holdsLaps(table) && table != lastQueued) {
        m_unsaved << Block{table, recordBlock(date, time, table), false};
    }
}

qsizetype JournalRecovery::tailSize() const {
    qsizetype size = 0;
    for (const Block& block : m_unsaved) {
        if (block.maybeWritten) size = std::max(size, encodeGbkLines(block.lines).size());
    }
    return size;
}

QList<QStringList> JournalRecovery::missingFrom(const QByteArray& tail) const {
    qsizetype firstMissing = 0;
    for (qsizetype index = 0; index < m_unsaved.size(); ++index) {
        const Block& block = m_unsaved[index];
        if (block.maybeWritten && tail.endsWith(encodeGbkLines(block.lines))) {
            firstMissing = index + 1;
        }
    }
    QList<QStringList> missing;
    for (qsizetype index = firstMissing; index < m_unsaved.size(); ++index) {
        missing << m_unsaved[index].lines;
    }
    return missing;
}

bool JournalRecovery::hasNotes() const {
    return std::any_of(m_laps.laps().begin(), m_laps.laps().end(),
                       [](const LapHistory::Lap& lap) { return !lap.note.isEmpty(); });
}

int JournalRecovery::lapsIn(const QList<QStringList>& blocks) {
    int laps = 0;
    for (const QStringList& lines : blocks) {
        // Date, time, then the ten slot lines.
        for (int number = 1; number <= LapTable::SlotCount; ++number) {
            if (lines[number + 1] != LapTable::slotLine(number, LapTable::NoRecord)) ++laps;
        }
    }
    return laps;
}
