// The whole saving protocol, ended at every step it takes: a run that records laps, saves
// a full table to a record file that is full at first (so that the save fails and is
// retried), saves the next one, and closes with a partial table; each save that leaves
// nothing waiting starts a new generation of the journal. At each step the process
// dies, by a kill (all that was written survives) or a power cut (only what was flushed,
// and in a second pass a torn last write). A later start then recovers the run, itself
// dying at every step of its own in turn, and the start after it finishes the job. The
// record file must end with every lap that was on the disk when the process died, each
// exactly once and in the run's order, also when another copy appended to the same file
// in between.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <memory>
#include <optional>

#include "platform/system/GbkLineAppender.h"
#include "records/RecordWriter.h"
#include "records/RunJournal.h"
#include "records/StartupRecovery.h"
#include "stopwatch/LapTable.h"
#include "tests/support/FakeServices.h"
#include "tests/support/MemoryFileSystem.h"

namespace {

const QString JournalFolder = QStringLiteral("/state/journals");
const QString RecordPath = QStringLiteral("/records/保存的记录.txt");
constexpr int Laps = 25;

QString lapTime(int lap) {
    return QStringLiteral("00:%1:00.000").arg(lap, 2, 10, QLatin1Char('0'));
}
// Another copy's laps, told apart from the run's by their hours.
QString otherLapTime(int lap) {
    return QStringLiteral("09:%1:00.000").arg(lap, 2, 10, QLatin1Char('0'));
}

void makeApplication() {
    static int argc = 1;
    static char name[] = "CrashPointTest";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// What the run had on the disk when it died: the laps whose journal entry was flushed,
// or whose block a save reported written.
struct Durable {
    QSet<QString> laps;
};

// One run of the program over the files, as the window drives it: each lap waits for its
// entry to reach the disk before the next, so that each step is the same in every pass.
void runProgram(MemoryFileSystem& files, Durable& durable) {
    FakeLocalClock localClock;
    GbkLineAppender appender(files);
    const RecordFileLocation location{RecordPath, {}};
    QString reason;
    // Every save that settles the run starts a new generation of its journal.
    const std::unique_ptr<RunJournal> journal =
        RunJournal::start(files, JournalFolder, location, localClock, reason, 0);
    if (!journal) return;
    RecordWriter writer(appender, localClock, location);
    writer.setJournal(journal.get());
    // The first save meets a full disk, and the next one finds room again.
    files.limitWrites(RecordPath, 0);
    LapTable table;
    int saves = 0;
    for (int lap = 1; lap <= Laps; ++lap) {
        const LapTable::LapOutcome outcome = table.RecordLap(lapTime(lap));
        journal->lapRecorded(table.slotTexts(), lapTime(lap), lap * 60'000);
        if (!journal->flushNow()) durable.laps << lapTime(lap);
        if (outcome != LapTable::LapOutcome::FilledTable) continue;
        if (++saves == 2) files.limitWrites(RecordPath, qint64{1} << 30);
        const RecordFile::SaveOutcome saved = writer.saveAndWait(table.slotTexts());
        if (saved.status == RecordFile::SaveStatus::Saved) {
            for (int each = lap - 9; each <= lap; ++each) durable.laps << lapTime(each);
        }
    }
    const RecordFile::SaveOutcome closed = writer.saveAndWait(table.slotTexts());
    writer.setJournal(nullptr);
    journal->end(closed.status == RecordFile::SaveStatus::Saved);
}

// Another copy saves one table of its own to the same record file and ends cleanly.
void runOtherCopy(MemoryFileSystem& files) {
    FakeLocalClock localClock;
    GbkLineAppender appender(files);
    LapTable table;
    for (int lap = 1; lap <= 3; ++lap) table.RecordLap(otherLapTime(lap));
    RecordFile recordFile(appender, localClock, {RecordPath, {}});
    ASSERT_EQ(recordFile.SaveRecords(table.slotTexts()).status, RecordFile::SaveStatus::Saved);
}

// The slots' times of the file's whole blocks, in the file's order. A block that a power
// cut tore, with another copy's block after it, stays where it is, and counts for nothing.
QStringList lapsIn(const QByteArray& file) {
    // A slot's number, the full-width colon in code page 936, and a time or "无记录".
    static const QRegularExpression slotLine(
        QStringLiteral("^\\d+\\x{A3}\\x{BA}(\\d\\d:\\d\\d:\\d\\d\\.\\d{3}|\\S+)$"));
    const QByteArray dateStart = encodeGbkLines({QStringLiteral("日期：")}).chopped(2);
    QStringList laps;
    QStringList block;
    int slotsSeen = 0;
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith(dateStart)) {
            block.clear();
            slotsSeen = 0;
            continue;
        }
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        const QRegularExpressionMatch slot = slotLine.match(QString::fromLatin1(text));
        if (slot.hasMatch()) {
            ++slotsSeen;
            if (slot.captured(1).contains(QLatin1Char(':'))) block << slot.captured(1);
        } else if (line == "\r" && slotsSeen == LapTable::SlotCount) {
            laps << block;
            slotsSeen = 0;
        }
    }
    return laps;
}

enum class Death { Kill, PowerCut, TornPowerCut };

std::unique_ptr<MemoryFileSystem> afterDeath(const MemoryFileSystem& files, Death death) {
    switch (death) {
        case Death::Kill:
            return files.afterKill();
        case Death::PowerCut:
            return files.afterPowerCut(Tear::None);
        case Death::TornPowerCut:
            return files.afterPowerCut(Tear::LastWrite);
    }
    return nullptr;
}

// Every durable lap exactly once, every lap at most once, in the run's order; the other
// copy's block whole.
void expectExactlyOnce(const MemoryFileSystem& files, const Durable& durable, bool otherCopy,
                       const std::string& where) {
    QStringList run;
    QStringList other;
    for (const QString& lap : lapsIn(files.contents(RecordPath))) {
        (lap.startsWith(QStringLiteral("09:")) ? other : run) << lap;
    }
    for (qsizetype index = 1; index < run.size(); ++index) {
        ASSERT_LT(run[index - 1], run[index]) << where << ": a lap twice or out of order";
    }
    for (const QString& lap : durable.laps) {
        ASSERT_TRUE(run.contains(lap)) << where << ": lost " << lap.toStdString();
    }
    if (otherCopy) {
        ASSERT_EQ(other, (QStringList{otherLapTime(1), otherLapTime(2), otherLapTime(3)})) << where;
    }
    // Nothing is left for yet another start to recover.
    for (const QString& path : files.paths()) {
        ASSERT_FALSE(path.endsWith(QStringLiteral(".journal")))
            << where << ": " << path.toStdString();
    }
}

int stepsOf(const std::function<void(MemoryFileSystem&)>& run, MemoryFileSystem& files) {
    run(files);
    return files.steps();
}

std::unique_ptr<MemoryFileSystem> freshFiles() {
    auto files = std::make_unique<MemoryFileSystem>();
    static_cast<void>(files->makeFolder(JournalFolder));
    static_cast<void>(files->makeFolder(QStringLiteral("/records")));
    return files;
}

void recover(MemoryFileSystem& files) {
    GbkLineAppender appender(files);
    static_cast<void>(recoverEndedRuns(files, JournalFolder, appender));
}

TEST(CrashPointTest, EveryLapOnTheDiskReachesTheRecordFileExactlyOnce) {
    makeApplication();
    Durable unused;
    const auto whole = freshFiles();
    const int programSteps =
        stepsOf([&unused](MemoryFileSystem& files) { runProgram(files, unused); }, *whole);
    ASSERT_GT(programSteps, 50);
    int pointsTried = 0;
    for (int step = 0; step <= programSteps; ++step) {
        const auto files = freshFiles();
        const int before = files->steps();
        files->stopAfter(before + step);
        Durable durable;
        runProgram(*files, durable);
        for (const Death death : {Death::Kill, Death::PowerCut, Death::TornPowerCut}) {
            for (const bool otherCopy : {false, true}) {
                const std::string where = "program step " + std::to_string(step) + ", death " +
                                          std::to_string(static_cast<int>(death)) +
                                          (otherCopy ? ", another copy" : "");
                const auto next = afterDeath(*files, death);
                if (otherCopy) runOtherCopy(*next);
                // The recovery itself dies at each of its steps, and the start after it
                // finishes the job.
                const auto measured = next->afterKill();
                const int recoverySteps = stepsOf(recover, *measured);
                for (int recoveryStep = 0; recoveryStep <= recoverySteps; ++recoveryStep) {
                    const auto recovering = next->afterKill();
                    recovering->stopAfter(recovering->steps() + recoveryStep);
                    recover(*recovering);
                    for (const Death recoveryDeath : {Death::Kill, Death::TornPowerCut}) {
                        const auto last = afterDeath(*recovering, recoveryDeath);
                        recover(*last);
                        ++pointsTried;
                        expectExactlyOnce(
                            *last, durable, otherCopy,
                            where + ", recovery step " + std::to_string(recoveryStep) +
                                (recoveryDeath == Death::Kill ? ", killed" : ", power cut"));
                        if (HasFatalFailure()) return;
                    }
                }
            }
        }
    }
    RecordProperty("points_tried", pointsTried);
    std::printf("crash points tried: %d\n", pointsTried);
}

}  // namespace
