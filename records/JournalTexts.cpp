#include "JournalTexts.h"

#include <QDir>

QString recoveredLapsText(int laps, const QString& recordPath) {
    return QStringLiteral("上次程序意外结束时未保存的%1条计次记录已恢复，并保存到文件“%2”。")
        .arg(laps)
        .arg(QDir::toNativeSeparators(recordPath));
}

QString unrecoveredLapsText(int laps, const QString& recordPath, const QString& reason) {
    return QStringLiteral(
               "上次程序意外结束时未保存的%1条计次记录无法保存到文件“%2”：%3。"
               "这些记录仍会保留，下次启动时再试。")
        .arg(laps)
        .arg(QDir::toNativeSeparators(recordPath), reason);
}

QString recoveredNotesText(const QString& notesPath) {
    return QStringLiteral("上次程序意外结束时输入的计次备注已恢复，并连同各次计次保存到文件“%1”。")
        .arg(QDir::toNativeSeparators(notesPath));
}

QString unrecoveredNotesText(const QString& notesPath, const QString& reason) {
    return QStringLiteral(
               "上次程序意外结束时输入的计次备注无法保存到文件“%1”：%2。"
               "这些备注和未保存的计次记录仍会保留，下次启动时再试。")
        .arg(QDir::toNativeSeparators(notesPath), reason);
}

QString unprotectedRunText(const QString& folder, const QString& reason) {
    return QStringLiteral(
               "无法在文件夹“%1”中写入运行日志：%2。程序照常运行，但如果程序意外结束"
               "（崩溃、强制结束或断电），未保存的计次记录将无法恢复。")
        .arg(QDir::toNativeSeparators(folder), reason);
}

QString setAsideJournalText(const QString& setAsidePath, const QString& why) {
    return QStringLiteral(
               "上次程序意外结束时留下的运行日志无法完整读取（%1），已改名保留为“%2”，未删除。")
        .arg(why, QDir::toNativeSeparators(setAsidePath));
}

QString unreadableJournalText(const QString& path, const QString& why, const QString& reason) {
    return QStringLiteral(
               "上次程序意外结束时留下的运行日志“%1”无法读取（%2），也无法改名保留：%3。")
        .arg(QDir::toNativeSeparators(path), why, reason);
}

QString laterVersionText() { return QStringLiteral("由更新版本的本软件写入"); }

QString damagedJournalText() { return QStringLiteral("文件有损坏，可读取的记录已恢复"); }

QString unrecognisedJournalText() { return QStringLiteral("文件有损坏，读不出其中的计次记录"); }

QString journalNotRemovedText(const QString& path, const QString& reason) {
    return QStringLiteral("已恢复的运行日志“%1”无法删除：%2。")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString tornBlockText(const QString& recordPath) {
    return QStringLiteral(
               "文件“%1”中有一组记录在上次断电时没有写完，其后已有其他记录，因此保留原样；"
               "这组记录已完整地重新保存在文件末尾。")
        .arg(QDir::toNativeSeparators(recordPath));
}

QString moreLinesText(qsizetype lines) {
    return QStringLiteral("……另有%1条消息，完整内容已写入标准错误输出。").arg(lines);
}
