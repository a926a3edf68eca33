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
