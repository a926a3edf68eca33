#include "JournalRecovery.h"

#include <algorithm>

#include "RecordFile.h"
#include "platform/system/GbkLineAppender.h"

namespace {

bool holdsLaps(const LapTable::Slots& texts) { return texts.front() != LapTable::NoRecord; }

}  // namespace

JournalRecovery::JournalRecovery(const QList<JournalEntry>& entries) {
    for (const JournalEntry& entry : entries) apply(entry);
}

// Each entry leaves the table as it stood after the command; the saves queue blocks by
// the record file's own rule, and the appends write them.
void JournalRecovery::apply(const JournalEntry& entry) {
    if (entry.date.isValid()) {
        m_date = entry.date;
        m_time = entry.time;
    }
    switch (entry.kind) {
        case JournalEntry::Kind::Opened:
            m_recordFile = {entry.recordPath, entry.folderToCreate};
            m_runStart = QDateTime(entry.date, entry.time);
            m_table = entry.texts;
            break;
        case JournalEntry::Kind::Reset:
            m_laps.startNewGroup();
            m_table = entry.texts;
            break;
        case JournalEntry::Kind::Lap:
            record(entry);
            m_table = entry.texts;
            break;
        case JournalEntry::Kind::Kept:
            if (!m_laps.laps().empty() && m_laps.laps().back().group != entry.group) {
                m_laps.startNewGroup();
            }
            record(entry);
            m_laps.setNote(m_laps.laps().size() - 1, entry.note);
            break;
        case JournalEntry::Kind::Start:
        case JournalEntry::Kind::Stop:
        case JournalEntry::Kind::Clear:
            m_table = entry.texts;
            break;
        case JournalEntry::Kind::Note:
            m_laps.setNote(m_lapIndex.value(entry.lap + 1, static_cast<std::size_t>(entry.lap)),
                           entry.text);
            break;
        case JournalEntry::Kind::Save:
            queue(entry);
            break;
        case JournalEntry::Kind::Saved:
            written(entry.save);
            break;
        case JournalEntry::Kind::Intent:
            m_openIntent = entry;
            m_lastIntent = std::max(m_lastIntent, entry.intent);
            break;
        case JournalEntry::Kind::Done:
            if (m_openIntent && m_openIntent->intent == entry.intent) intentFound();
            break;
        case JournalEntry::Kind::TakenBack:
            if (m_openIntent && m_openIntent->intent == entry.intent) m_openIntent.reset();
            break;
        case JournalEntry::Kind::Recovered:
            written(JournalEntry::RecoveryBlocks);
            m_laps = {};
            m_lapIndex.clear();
            break;
        case JournalEntry::Kind::Checkpoint:
            m_queued.clear();
            m_openIntent.reset();
            m_lastQueued.reset();
            if (holdsLaps(entry.texts)) m_lastQueued = entry.texts;
            if (entry.group != 0) m_laps.startNewGroup();
            break;
    }
}

QDateTime JournalRecovery::localMoment(QDate date, QTime time) {
    if (!date.isValid() || !time.isValid()) return QDateTime(date, time);
    const qint64 hour = date.toJulianDay() * 24 + time.hour();
    if (hour != m_offsetHour) {
        m_offsetHour = hour;
        m_offset = QDateTime(date, QTime(time.hour(), 0)).offsetFromUtc();
    }
    return QDateTime(date, time, Qt::OffsetFromUTC, m_offset);
}

void JournalRecovery::record(const JournalEntry& entry) {
    if (entry.lap > 0) m_lapIndex.insert(entry.lap, m_laps.laps().size());
    m_laps.record(entry.text, entry.elapsed, localMoment(entry.date, entry.time));
}

void JournalRecovery::queue(const JournalEntry& save) {
    if (!holdsLaps(save.texts) || (!m_queued.isEmpty() && m_queued.back().texts == save.texts)) {
        return;
    }
    m_queued.append({save.save, save.texts, recordBlock(save.date, save.time, save.texts)});
    m_lastQueued = save.texts;
}

// Saves write their blocks oldest first, so a block written means every block queued
// before it was. A recovery's append writes every block, and the table too.
void JournalRecovery::written(int save) {
    if (save == JournalEntry::RecoveryBlocks) {
        m_queued.clear();
        m_lastQueued = m_table;
    } else {
        m_queued.removeIf([save](const Block& block) { return block.save <= save; });
    }
    m_openIntent.reset();
}

void JournalRecovery::intentFound() {
    if (m_openIntent) written(m_openIntent->save);
}

QList<JournalRecovery::Block> JournalRecovery::unsaved() const {
    QList<Block> blocks = m_queued;
    if (holdsLaps(m_table) && m_table != m_lastQueued) {
        blocks << Block{0, m_table, recordBlock(m_date, m_time, m_table)};
    }
    return blocks;
}

qsizetype JournalRecovery::tailSize() const {
    qsizetype size = 0;
    for (const Block& block : m_queued) {
        size = std::max(size, encodeGbkLines(block.lines).size());
    }
    return size;
}

QList<JournalRecovery::Block> JournalRecovery::missingFrom(const QByteArray& tail) const {
    QList<Block> missing = unsaved();
    qsizetype found = 0;
    for (qsizetype index = 0; index < m_queued.size(); ++index) {
        if (!tail.isEmpty() && tail.endsWith(encodeGbkLines(m_queued[index].lines))) {
            found = index + 1;
        }
    }
    missing.remove(0, found);
    return missing;
}

int JournalRecovery::lapsIn(const QList<Block>& blocks) {
    int laps = 0;
    for (const Block& block : blocks) {
        laps += static_cast<int>(
            std::count_if(block.texts.begin(), block.texts.end(),
                          [](const QString& text) { return text != LapTable::NoRecord; }));
    }
    return laps;
}

QList<JournalEntry> JournalRecovery::snapshot() const {
    QList<JournalEntry> entries;
    entries.reserve(static_cast<qsizetype>(m_laps.laps().size()) + 2);
    entries << JournalEntry{.kind = JournalEntry::Kind::Opened,
                            .date = m_runStart.date(),
                            .time = m_runStart.time(),
                            .texts = m_table,
                            .recordPath = m_recordFile.path,
                            .folderToCreate = m_recordFile.folderToCreate};
    int number = 0;
    for (const LapHistory::Lap& lap : m_laps.laps()) {
        entries << JournalEntry{.kind = JournalEntry::Kind::Kept,
                                .date = lap.at.date(),
                                .time = lap.at.time(),
                                .texts = {},
                                .lap = ++number,
                                .elapsed = lap.elapsed,
                                .text = lap.timeText,
                                .group = lap.group,
                                .note = lap.note};
    }
    entries << JournalEntry{.kind = JournalEntry::Kind::Checkpoint,
                            .date = m_date,
                            .time = m_time,
                            .texts = m_lastQueued.value_or(JournalEntry::noLaps()),
                            .group = m_laps.newGroupPending() ? 1 : 0};
    return entries;
}

bool JournalRecovery::hasNotes() const {
    return std::any_of(m_laps.laps().begin(), m_laps.laps().end(),
                       [](const LapHistory::Lap& lap) { return !lap.note.isEmpty(); });
}
