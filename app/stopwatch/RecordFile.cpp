#include "RecordFile.h"

#include "platform/LineAppender.h"
#include "platform/LocalClock.h"

const QString RecordFile::FileName = QStringLiteral("保存的记录.txt");
const QString RecordFile::SavedNotice = QStringLiteral("已保存");
const QString RecordFile::NothingToSaveNotice = QStringLiteral("无记录，无需保存");

RecordFile::RecordFile(LineAppender& appender, LocalClock& localClock,
                       const QString& programDirectory)
    : m_appender(appender),
      m_localClock(localClock),
      // The separator is added even after a root directory; the doubled one is harmless.
      m_path(programDirectory + QLatin1Char('/') + FileName) {}

RecordFile::SaveOutcome RecordFile::SaveRecords(const LapTable::Slots& texts) {
    if (texts.front() == LapTable::NoRecord) return {SaveStatus::NothingToSave, {}};
    const QDate date = m_localClock.currentDate();
    const QTime time = m_localClock.currentTime();
    const AppendResult appended = m_appender.appendLines(m_path, recordBlock(date, time, texts));
    if (!appended.ok) return {SaveStatus::Failed, appended.reason};
    return {SaveStatus::Saved, {}};
}

QStringList recordBlock(QDate date, QTime time, const LapTable::Slots& texts) {
    QStringList lines;
    lines.reserve(LapTable::SlotCount + 3);
    lines << QStringLiteral("日期：") + date.toString(QStringLiteral("yyyy年MM月dd日"))
          << QStringLiteral("时间：") + time.toString(QStringLiteral("HH:mm:ss"));
    for (int number = 1; number <= LapTable::SlotCount; ++number) {
        lines << QString::number(number) + QStringLiteral("：") +
                     texts[static_cast<std::size_t>(number - 1)];
    }
    lines << QString();
    return lines;
}
