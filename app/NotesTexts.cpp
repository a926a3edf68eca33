#include "NotesTexts.h"

#include <QDir>

QString keptNotesText(const QString& notesPath) {
    return QStringLiteral("本次输入的计次备注已连同各次计次保存到文件“%1”。")
        .arg(QDir::toNativeSeparators(notesPath));
}

QString unkeptNotesText(const QString& notesPath, const QString& reason) {
    return QStringLiteral("本次输入的计次备注无法保存到文件“%1”：%2。")
        .arg(QDir::toNativeSeparators(notesPath), reason);
}

QString closeWithoutNotesQuestion() {
    return QStringLiteral(
        "要不保存备注就退出吗？选择“取消”可回到软件，备注仍在计次详情中，也可以从那里导出。");
}

QStringList closeWithoutNotesChoices() {
    return {QStringLiteral("不保存备注，退出"), QStringLiteral("取消")};
}

QString lostNotesText(bool journalKeepsThem) {
    return journalKeepsThem ? QStringLiteral("这些备注仍保留在运行日志中，下次启动时再试。")
                            : QStringLiteral("备注未能保存，程序已结束。");
}
