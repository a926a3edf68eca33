// The key table is written down twice for people: in --help and in the architecture's
// docs. Both must say what CommandKeys says, row by row.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "app/CommandLine.h"
#include "app/KeyText.h"
#include "stopwatch/CommandKeys.h"

namespace {

QString reachText(KeyReach reach) {
    switch (reach) {
        case KeyReach::Queued:
            return QStringLiteral("queued");
        case KeyReach::Shortcut:
            return QStringLiteral("shortcut");
    }
    return {};
}

QString scopeText(KeyScope scope) {
    switch (scope) {
        case KeyScope::Anywhere:
            return QStringLiteral("any window of the program");
        case KeyScope::Stopwatch:
            return QStringLiteral("the stopwatch's windows");
    }
    return {};
}

// The rows of the docs' key table: lines "| `key` | description | reach | where |".
QStringList documentedRows() {
    QFile file(QStringLiteral(ARCHITECTURE_DOC));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression row(QStringLiteral(R"(^\| `([^`]+)` \| (.+) \| (\w+) \| (.+) \|$)"),
                                 QRegularExpression::MultilineOption);
    QStringList rows;
    for (const QRegularExpressionMatch& match : row.globalMatch(text)) {
        rows << match.captured(1) + u'|' + match.captured(2) + u'|' + match.captured(3) + u'|' +
                    match.captured(4);
    }
    return rows;
}

TEST(KeyTableDocsTest, TheDocsListEveryRowOfTheKeyTable) {
    QStringList expected;
    for (const CommandKey& key : CommandKeys) {
        expected << keyText(key.keys) + u'|' + QString::fromUtf8(key.description) + u'|' +
                        reachText(key.reach) + u'|' + scopeText(key.scope);
    }
    EXPECT_EQ(documentedRows(), expected);
}

TEST(KeyTableDocsTest, HelpListsEveryRowOfTheKeyTableInItsOrder) {
    CommandLine commandLine({QStringLiteral("torvane-stopwatch"), QStringLiteral("--help")});
    const QString help = commandLine.helpText(QStringLiteral("/tmp/保存的记录.txt"));
    qsizetype from = 0;
    for (const CommandKey& key : CommandKeys) {
        const QRegularExpression line(
            QStringLiteral("^  %1 +%2$")
                .arg(QRegularExpression::escape(keyText(key.keys)),
                     QRegularExpression::escape(QString::fromUtf8(key.description))),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(help, from);
        ASSERT_TRUE(match.hasMatch()) << keyText(key.keys).toStdString();
        from = match.capturedEnd();
    }
}

}  // namespace
