#include "RecordFile.h"

#include <memory>
#include <utility>

#include "platform/system/AppendWitness.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/LineAppender.h"
#include "platform/system/LocalClock.h"

const QString RecordFile::SavedNotice = QStringLiteral("已保存");
const QString RecordFile::NothingToSaveNotice = QStringLiteral("无记录，无需保存");

QString RecordFile::waitingNotice(int blocks) {
    return QStringLiteral("%1组记录待保存").arg(blocks);
}

RecordFile::RecordFile(LineAppender& appender, LocalClock& localClock, RecordFileLocation location)
    : m_appender(appender), m_localClock(localClock), m_location(std::move(location)) {}

RecordFile::SaveOutcome RecordFile::SaveRecords(const LapTable::Slots& texts, int save) {
    queue(texts, save);
    if (m_waiting.isEmpty()) return {SaveStatus::NothingToSave, {}, {}, {}};
    if (!m_location.folderToCreate.isEmpty() && !makeFolder(m_location.folderToCreate)) {
        return {SaveStatus::Failed, m_location.path, folderNotMadeText(m_location.folderToCreate),
                m_waiting.front().block};
    }
    return saveWaitingTo(m_location.path);
}

RecordFile::SaveOutcome RecordFile::saveRecordsTo(const LapTable::Slots& texts, const QString& path,
                                                  int save) {
    queue(texts, save);
    return saveWaitingTo(path);
}

void RecordFile::queue(const LapTable::Slots& texts, int save) {
    const bool alreadyWaiting = !m_waiting.isEmpty() && m_waiting.back().texts == texts;
    if (texts.front() == LapTable::NoRecord || alreadyWaiting) return;
    const QDate date = m_localClock.currentDate();
    const QTime time = m_localClock.currentTime();
    m_waiting.append({texts, recordBlock(date, time, texts), save});
}

// Blocks go out oldest first and one at a time, so that a failure leaves the file with
// whole blocks in the order they were saved.
RecordFile::SaveOutcome RecordFile::saveWaitingTo(const QString& path) {
    while (!m_waiting.isEmpty()) {
        const QStringList& block = m_waiting.front().block;
        const std::unique_ptr<AppendWitness> witness =
            m_witnessFor ? m_witnessFor(m_waiting.front().save) : nullptr;
        if (const FileError error = m_appender.appendLines(path, block, witness.get())) {
            return {SaveStatus::Failed, path, fileErrorText(error), block};
        }
        m_waiting.removeFirst();
    }
    return {SaveStatus::Saved, path, {}, {}};
}

QStringList recordBlock(QDate date, QTime time, const LapTable::Slots& texts) {
    QStringList lines;
    lines.reserve(LapTable::SlotCount + 3);
    lines << QStringLiteral("日期：") + date.toString(QStringLiteral("yyyy年MM月dd日"))
          << QStringLiteral("时间：") + time.toString(QStringLiteral("HH:mm:ss"));
    for (int number = 1; number <= LapTable::SlotCount; ++number) {
        lines << LapTable::slotLine(number, texts[static_cast<std::size_t>(number - 1)]);
    }
    lines << QString();
    return lines;
}
