#include "RecordFile.h"

#include <utility>

#include "platform/LineAppender.h"
#include "platform/LocalClock.h"

const QString RecordFile::SavedNotice = QStringLiteral("已保存");
const QString RecordFile::NothingToSaveNotice = QStringLiteral("无记录，无需保存");

RecordFile::RecordFile(LineAppender& appender, LocalClock& localClock, RecordFileLocation location)
    : m_appender(appender), m_localClock(localClock), m_location(std::move(location)) {}

RecordFile::SaveOutcome RecordFile::SaveRecords(const LapTable::Slots& texts) {
    if (texts.front() == LapTable::NoRecord) return {SaveStatus::NothingToSave, {}, {}, {}};
    const QDate date = m_localClock.currentDate();
    const QTime time = m_localClock.currentTime();
    const QStringList block = recordBlock(date, time, texts);
    if (!m_location.folderToCreate.isEmpty() && !makeFolder(m_location.folderToCreate)) {
        return {SaveStatus::Failed, m_location.path,
                QStringLiteral("无法创建文件夹“%1”").arg(m_location.folderToCreate), block};
    }
    return saveBlockTo(m_location.path, block);
}

RecordFile::SaveOutcome RecordFile::saveBlockTo(const QString& path, const QStringList& block) {
    const AppendResult appended = m_appender.appendLines(path, block);
    if (!appended.ok) return {SaveStatus::Failed, path, appended.reason, block};
    return {SaveStatus::Saved, path, {}, block};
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
