// What a start does with each journal it finds, over files in memory: a whole one is
// recovered and removed; a damaged one gives what it still holds and is set aside; one of a
// later version or one that cannot be opened is set aside untouched; a file that is not a
// journal of this program is left alone. Whatever is set aside is told, and nothing that
// cannot be read is ever removed.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "platform/system/GbkLineAppender.h"
#include "records/Crc32.h"
#include "records/JournalEntry.h"
#include "records/StartupRecovery.h"
#include "stopwatch/LapTable.h"
#include "tests/support/MemoryFileSystem.h"

namespace {

const QString Folder = QStringLiteral("/state/journals");
const QString RecordPath = QStringLiteral("/records/保存的记录.txt");
const QString JournalPath = Folder + QStringLiteral("/41-1700000000000-0.journal");

QString lapTime(int lap) {
    return QStringLiteral("00:00:%1.000").arg(lap, 2, 10, QLatin1Char('0'));
}

// A run's lines: its opening and three laps, each with the table after it.
QList<QByteArray> aRun() {
    QList<QByteArray> lines{encodeJournalEntry({.kind = JournalEntry::Kind::Opened,
                                                .date = QDate(2024, 3, 7),
                                                .time = QTime(9, 0),
                                                .recordPath = RecordPath})};
    LapTable table;
    for (int lap = 1; lap <= 3; ++lap) {
        table.RecordLap(lapTime(lap));
        lines << encodeJournalEntry({.kind = JournalEntry::Kind::Lap,
                                     .date = QDate(2024, 3, 7),
                                     .time = QTime(9, 0, lap),
                                     .texts = table.slotTexts(),
                                     .lap = lap,
                                     .elapsed = lap * 1000,
                                     .text = lapTime(lap)});
    }
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines) { return lines.join(QByteArray()); }

// The slots' times in the record file, in order.
QStringList lapsIn(const QByteArray& file) {
    static const QRegularExpression time(QStringLiteral("(\\d\\d:\\d\\d:\\d\\d\\.\\d{3})\\r$"),
                                         QRegularExpression::MultilineOption);
    QStringList laps;
    for (auto match = time.globalMatch(QString::fromLatin1(file)); match.hasNext();) {
        laps << match.next().captured(1);
    }
    return laps;
}

struct Case {
    const char* name;
    std::function<void(MemoryFileSystem& files)> prepare;
    QStringList laps;  // in the record file afterwards
    QStringList left;  // the files left in the folder
    const char* told;  // in the report; empty when nothing is told
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

std::vector<Case> cases() {
    const QStringList all{lapTime(1), lapTime(2), lapTime(3)};
    const QString setAside = QStringLiteral("41-1700000000000-0.journal.unreadable");
    return {
        {"AWholeJournalIsRecoveredAndRemoved",
         [](MemoryFileSystem& files) { files.put(JournalPath, joined(aRun())); },
         all,
         {},
         "3条计次记录已恢复"},
        {"AFlippedByteCostsItsEntryAndTheJournalIsSetAside",
         [](MemoryFileSystem& files) {
             QList<QByteArray> lines = aRun();
             lines[3][40] = static_cast<char>(lines[3][40] ^ 0x01);
             files.put(JournalPath, joined(lines));
         },
         {lapTime(1), lapTime(2)},
         {setAside},
         "已改名保留"},
        {"ATornEntryInTheMiddleCostsOnlyItself",
         [](MemoryFileSystem& files) {
             QList<QByteArray> lines = aRun();
             lines[2] = lines[2].left(lines[2].size() / 2);
             files.put(JournalPath, joined(lines));
         },
         all,
         {setAside},
         "3条计次记录已恢复"},
        {"ALaterVersionsJournalIsSetAsideUntouched",
         [](MemoryFileSystem& files) {
             QList<QByteArray> lines = aRun();
             const QByteArray payload =
                 lines[2].mid(lines[2].indexOf(' ', 9) + 1).chopped(1) + "\tmore";
             lines[2] = QByteArray::number(crc32(payload), 16).rightJustified(8, '0') + ' ' +
                        QByteArray::number(payload.size()) + ' ' + payload + '\n';
             files.put(JournalPath, joined(lines));
         },
         {},
         {setAside},
         "更新版本"},
        {"AFileOfAJournalsNameWithNoEntryInItIsSetAside",
         [](MemoryFileSystem& files) { files.put(JournalPath, "junk\njunk\n"); },
         {},
         {setAside},
         "读不出其中的计次记录"},
        {"AJournalThatCannotBeOpenedIsSetAside",
         [](MemoryFileSystem& files) {
             files.put(JournalPath, joined(aRun()));
             files.refuseOpening(JournalPath);
         },
         {},
         {setAside},
         "无法完整读取"},
        {"FilesThatAreNotJournalsOfOursAreLeftAlone",
         [](MemoryFileSystem& files) {
             files.put(Folder + QStringLiteral("/notes.journal"), "not ours");
             files.put(Folder + QStringLiteral("/41-1700000000000-0.journal.unreadable"), "kept");
         },
         {},
         {QStringLiteral("41-1700000000000-0.journal.unreadable"), QStringLiteral("notes.journal")},
         ""},
    };
}

class StartupRecoveryTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartupRecoveryTest, RecoversWhatCanBeReadAndKeepsTheRest) {
    const Case& row = GetParam();
    MemoryFileSystem files;
    static_cast<void>(files.makeFolder(Folder));
    static_cast<void>(files.makeFolder(QStringLiteral("/records")));
    row.prepare(files);
    GbkLineAppender appender(files);
    const RecoveryReport report = recoverEndedRuns(files, Folder, appender);

    EXPECT_EQ(lapsIn(files.contents(RecordPath)), row.laps);
    QStringList left = files.namesIn(Folder, QString());
    left.sort();
    EXPECT_EQ(left, row.left);
    if (*row.told) {
        EXPECT_TRUE(report.text().contains(QString::fromUtf8(row.told)))
            << report.text().toStdString();
    } else {
        EXPECT_TRUE(report.lines.isEmpty()) << report.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Journals, StartupRecoveryTest, ::testing::ValuesIn(cases()),
                         [](const auto& row) { return std::string(row.param.name); });

// However many runs ended, the user is told once, and the message fits the screen:
// what it leaves out, standard error has.
TEST(StartupRecoveryReportTest, ManyRunsAreToldInOneMessageThatFits) {
    MemoryFileSystem files;
    static_cast<void>(files.makeFolder(Folder));
    static_cast<void>(files.makeFolder(QStringLiteral("/records")));
    for (int run = 1; run <= 40; ++run) {
        files.put(Folder + QStringLiteral("/%1-1700000000000-0.journal").arg(run), joined(aRun()));
        files.put(Folder + QStringLiteral("/%1-1700000000000-1.journal").arg(run), "garbage\n");
    }
    GbkLineAppender appender(files);
    const RecoveryReport report = recoverEndedRuns(files, Folder, appender);
    EXPECT_TRUE(report.lines.first().contains(QStringLiteral("120条计次记录已恢复")))
        << report.text().toStdString();
    EXPECT_EQ(report.lines.size(), 41);  // the laps, and each journal set aside
    EXPECT_LE(report.shortText().count(QLatin1Char('\n')), 11);
    EXPECT_TRUE(report.shortText().contains(QStringLiteral("另有30条消息")));
    EXPECT_EQ(lapsIn(files.contents(RecordPath)).size(), 120);
}

}  // namespace
