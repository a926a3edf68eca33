// Files in memory and what a crash keeps of them. The crash-point tests of the save and
// the journal stand on this model, so each of its rules is shown here: what a kill and a
// power cut keep, what a stop at a step does, renames, locks and faults.

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/system/WholeAppend.h"
#include "tests/support/MemoryFileSystem.h"
#include "tests/support/Printers.h"

namespace {

using namespace std::chrono_literals;

constexpr FileErrorReason Done = FileErrorReason::None;

// Every file and its bytes.
using Contents = std::map<QString, QByteArray>;

Contents contentsOf(const MemoryFileSystem& files) {
    Contents all;
    for (const QString& path : files.paths()) all[path] = files.contents(path);
    return all;
}

TEST(MemoryFileSystemTest, SavesFromTwoThreadsLandWholeAndOnTheDisk) {
    MemoryFileSystem files;
    ASSERT_EQ(files.makeFolder(QStringLiteral("/state")).reason, Done);
    constexpr int Saves = 200;
    // Both threads start saving together, so that their calls meet.
    std::latch start(2);
    const auto save = [&files, &start](const QString& path, const QByteArray& block) {
        start.arrive_and_wait();
        for (int saved = 0; saved < Saves; ++saved) {
            EXPECT_EQ(appendWhole(files, path, block).reason, Done);
        }
    };
    const QString journal = QStringLiteral("/state/1.journal");
    const QString records = QStringLiteral("/state/记录.txt");
    std::thread journalThread(save, journal, "entry\n");
    std::thread writerThread(save, records, "block\r\n");
    journalThread.join();
    writerThread.join();

    const Contents saved{{journal, QByteArray("entry\n").repeated(Saves)},
                         {records, QByteArray("block\r\n").repeated(Saves)}};
    EXPECT_EQ(contentsOf(files), saved);
    // A save reports success only once its file's entry and its bytes are on the disk.
    EXPECT_EQ(contentsOf(*files.afterPowerCut(Tear::LastWrite)), saved);
}

// The same steps in a folder that is never flushed as a whole (/d) and one that is (/e),
// and files in /d whose last bytes are not flushed.
void writeFiles(MemoryFileSystem& files) {
    for (const QString& folder : {QStringLiteral("/d"), QStringLiteral("/e")}) {
        ASSERT_EQ(files.makeFolder(folder).reason, Done);
        const std::unique_ptr<AppendFile> made = files.createNew(folder + "/new").file;
        ASSERT_TRUE(made);
        ASSERT_EQ(made->writeAtEnd("new", 0).reason, Done);
        ASSERT_EQ(made->flush().reason, Done);

        files.put(folder + "/old", "r");
        ASSERT_EQ(files.rename(folder + "/old", folder + "/renamed").reason, Done);

        files.put(folder + "/removed", "g");
        const std::unique_ptr<AppendFile> removed = files.openExisting(folder + "/removed").file;
        ASSERT_TRUE(removed);
        ASSERT_EQ(removed->remove().reason, Done);
    }

    // Flushing its own entry makes no other entry of /d durable.
    const std::unique_ptr<AppendFile> appended = files.createNew("/d/appended").file;
    ASSERT_TRUE(appended);
    ASSERT_EQ(appended->flushFolderEntry().reason, Done);
    ASSERT_EQ(appended->writeAtEnd("abc", 0).reason, Done);
    ASSERT_EQ(appended->flush().reason, Done);
    ASSERT_EQ(appended->writeAtEnd("defg", 3).reason, Done);

    files.put("/d/one", "x");
    const std::unique_ptr<AppendFile> one = files.openExisting("/d/one").file;
    ASSERT_TRUE(one);
    ASSERT_EQ(one->writeAtEnd("y", 1).reason, Done);

    ASSERT_EQ(files.flushFolder("/e").reason, Done);
}

struct CrashCase {
    const char* name;
    std::function<std::unique_ptr<MemoryFileSystem>(const MemoryFileSystem&)> restart;
    Contents kept;
};

void PrintTo(const CrashCase& row, std::ostream* out) { *out << row.name; }

class MemoryFileSystemCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(MemoryFileSystemCrashTest, KeepsWhatTheDiskHeld) {
    MemoryFileSystem files;
    ASSERT_NO_FATAL_FAILURE(writeFiles(files));
    EXPECT_EQ(contentsOf(*GetParam().restart(files)), GetParam().kept);
}

const Contents AfterPowerCut{{"/d/old", "r"}, {"/d/removed", "g"}, {"/d/appended", "abc"},
                             {"/d/one", "x"}, {"/e/new", "new"},   {"/e/renamed", "r"}};

Contents tornAfterPowerCut() {
    Contents kept = AfterPowerCut;
    // Half of the bytes not flushed, and at least one.
    kept["/d/appended"] = "abcde";
    kept["/d/one"] = "xy";
    return kept;
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, MemoryFileSystemCrashTest,
    ::testing::Values(
        // The page cache outlives a killed process: everything written is there.
        CrashCase{"Kill", [](const MemoryFileSystem& files) { return files.afterKill(); },
                  Contents{{"/d/new", "new"},
                           {"/d/renamed", "r"},
                           {"/d/appended", "abcdefg"},
                           {"/d/one", "xy"},
                           {"/e/new", "new"},
                           {"/e/renamed", "r"}}},
        CrashCase{"PowerCut",
                  [](const MemoryFileSystem& files) { return files.afterPowerCut(Tear::None); },
                  AfterPowerCut},
        CrashCase{
            "PowerCutTearingTheLastWrite",
            [](const MemoryFileSystem& files) { return files.afterPowerCut(Tear::LastWrite); },
            tornAfterPowerCut()},
        // What a kill left in the page cache is still lost to a power cut before it is
        // flushed.
        CrashCase{"KillThenPowerCut",
                  [](const MemoryFileSystem& files) {
                      return files.afterKill()->afterPowerCut(Tear::None);
                  },
                  AfterPowerCut}),
    [](const ::testing::TestParamInfo<CrashCase>& row) { return row.param.name; });

TEST(MemoryFileSystemTest, AfterTheStopEveryCallFailsAndChangesNothing) {
    MemoryFileSystem files;
    files.put("/d/kept", "kept");
    const std::unique_ptr<AppendFile> file = files.openExisting("/d/kept").file;
    ASSERT_TRUE(file);
    ASSERT_EQ(file->writeAtEnd("+", 4).reason, Done);
    const int stoppedAt = files.steps();
    files.stopAfter(stoppedAt);

    bool atPath = false;
    FileIdentity identity;
    qint64 size = 0;
    QByteArray ending;
    const std::vector<std::pair<const char*, FileError>> calls{
        {"createNew", files.createNew("/d/new").error},
        {"openExisting", files.openExisting("/d/kept").error},
        {"pause", files.pause(10ms)},
        {"rename", files.rename("/d/kept", "/d/moved")},
        {"flushFolder", files.flushFolder("/d")},
        {"makeFolder", files.makeFolder("/e")},
        {"tryLock", file->tryLock().error},
        {"stillAtPath", file->stillAtPath(atPath)},
        {"readIdentity", file->readIdentity(identity)},
        {"readSize", file->readSize(size)},
        {"readEnding", file->readEnding(5, 2, ending)},
        {"flushFolderEntry", file->flushFolderEntry()},
        {"writeAtEnd", file->writeAtEnd("more", 5)},
        {"flush", file->flush()},
        {"truncate", file->truncate(0)},
        {"remove", file->remove()},
    };
    for (const auto& [call, error] : calls) {
        EXPECT_EQ(error.reason, FileErrorReason::InputOutput) << call;
    }
    EXPECT_TRUE(files.namesIn("/d", "").isEmpty());

    EXPECT_EQ(files.steps(), stoppedAt);
    EXPECT_EQ(contentsOf(files), (Contents{{"/d/kept", "kept+"}}));
    const std::unique_ptr<MemoryFileSystem> next = files.afterPowerCut(Tear::None);
    EXPECT_EQ(contentsOf(*next), (Contents{{"/d/kept", "kept"}}));
    EXPECT_EQ(next->createNew("/e/new").error.reason, FileErrorReason::FolderMissing);
}

// A save that dies at any step before its last has put nothing on the disk, whatever the
// page cache holds.
TEST(MemoryFileSystemTest, ASaveStoppedAtAnyStepFailsThereAndLeavesTheDiskAsItWas) {
    const QString path = QStringLiteral("/d/记录.txt");
    const QByteArray before = "earlier\r\n";
    const QByteArray after = before + "block\r\n";
    MemoryFileSystem whole;
    whole.put(path, before);
    ASSERT_EQ(appendWhole(whole, path, "block\r\n").reason, Done);
    ASSERT_EQ(whole.afterPowerCut(Tear::None)->contents(path), after);

    for (int stop = 0; stop < whole.steps(); ++stop) {
        SCOPED_TRACE(stop);
        MemoryFileSystem files;
        files.put(path, before);
        files.stopAfter(stop);
        EXPECT_EQ(appendWhole(files, path, "block\r\n").reason, FileErrorReason::InputOutput);
        EXPECT_EQ(files.steps(), stop);
        const QByteArray cached = files.afterKill()->contents(path);
        EXPECT_TRUE(cached == before || cached == after) << cached.toStdString();
        EXPECT_EQ(files.afterPowerCut(Tear::None)->contents(path), before);
    }
}

TEST(MemoryFileSystemTest, RenameNeverReplacesAndTheFileKeepsItsIdentityAndLock) {
    MemoryFileSystem files;
    files.put("/d/a", "A");
    files.put("/d/b", "B");
    const std::unique_ptr<AppendFile> held = files.openExisting("/d/a").file;
    ASSERT_TRUE(held);
    ASSERT_EQ(held->tryLock().result, LockAttempt::Result::Taken);
    FileIdentity before;
    ASSERT_EQ(held->readIdentity(before).reason, Done);

    EXPECT_EQ(files.rename("/d/a", "/d/b").reason, FileErrorReason::AlreadyExists);
    EXPECT_EQ(files.rename("/d/gone", "/d/c").reason, FileErrorReason::FolderMissing);
    EXPECT_EQ(contentsOf(files), (Contents{{"/d/a", "A"}, {"/d/b", "B"}}));

    ASSERT_EQ(files.rename("/d/a", "/d/c").reason, Done);
    EXPECT_EQ(contentsOf(files), (Contents{{"/d/b", "B"}, {"/d/c", "A"}}));
    const std::unique_ptr<AppendFile> renamed = files.openExisting("/d/c").file;
    ASSERT_TRUE(renamed);
    FileIdentity after;
    ASSERT_EQ(renamed->readIdentity(after).reason, Done);
    EXPECT_EQ(after, before);
    EXPECT_EQ(renamed->tryLock().result, LockAttempt::Result::HeldElsewhere);
    // The open file writes the renamed one, and the path it was opened at names it no more.
    ASSERT_EQ(held->writeAtEnd("+", 1).reason, Done);
    EXPECT_EQ(files.contents("/d/c"), "A+");
    EXPECT_FALSE(surelyStillAtPath(*held));
}

TEST(MemoryFileSystemTest, ALockRefusesOtherOpenFilesUntilItsFileCloses) {
    MemoryFileSystem files;
    files.put("/d/r", "earlier\r\n");
    std::unique_ptr<AppendFile> first = files.openExisting("/d/r").file;
    const std::unique_ptr<AppendFile> second = files.openExisting("/d/r").file;
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->tryLock().result, LockAttempt::Result::Taken);
    EXPECT_EQ(first->tryLock().result, LockAttempt::Result::Taken);
    EXPECT_EQ(second->tryLock().result, LockAttempt::Result::HeldElsewhere);
    // A save waits for it in vain, and leaves the file as it was.
    EXPECT_EQ(appendWhole(files, "/d/r", "block\r\n").reason,
              FileErrorReason::HeldByAnotherProgram);
    EXPECT_EQ(files.contents("/d/r"), "earlier\r\n");
    // A killed process holds no lock.
    const std::unique_ptr<AppendFile> nextStart = files.afterKill()->openExisting("/d/r").file;
    ASSERT_TRUE(nextStart);
    EXPECT_EQ(nextStart->tryLock().result, LockAttempt::Result::Taken);

    first.reset();
    EXPECT_EQ(second->tryLock().result, LockAttempt::Result::Taken);

    files.setNoLocks();
    EXPECT_EQ(second->tryLock().result, LockAttempt::Result::NoLocks);
}

TEST(MemoryFileSystemTest, FaultsFailTheirStepsAsTheSystemsDo) {
    MemoryFileSystem files;
    files.put("/d/full", "ab");
    files.limitWrites("/d/full", 3);
    files.put("/d/failing", "ab");
    files.failFlushes("/d/failing");
    files.put("/d/refused", "ab");
    files.refuseOpening("/d/refused");

    const std::unique_ptr<AppendFile> full = files.openExisting("/d/full").file;
    ASSERT_TRUE(full);
    EXPECT_EQ(full->writeAtEnd("cdef", 2).reason, FileErrorReason::DiskFull);
    EXPECT_EQ(full->writeAtEnd("g", 5).reason, FileErrorReason::DiskFull);
    EXPECT_EQ(files.contents("/d/full"), "abcde");

    const std::unique_ptr<AppendFile> failing = files.openExisting("/d/failing").file;
    ASSERT_TRUE(failing);
    ASSERT_EQ(failing->writeAtEnd("cd", 2).reason, Done);
    EXPECT_EQ(failing->flush().reason, FileErrorReason::InputOutput);
    EXPECT_EQ(files.afterPowerCut(Tear::None)->contents("/d/failing"), "ab");

    const AppendOpening refused = files.openExisting("/d/refused");
    EXPECT_FALSE(refused.file);
    EXPECT_EQ(refused.error.reason, FileErrorReason::NoWritePermission);
}

TEST(MemoryFileSystemTest, FilesAreMadeOnlyInFoldersMadeAndUnderFreeNames) {
    MemoryFileSystem files;
    EXPECT_EQ(files.createNew("/a/x.journal").error.reason, FileErrorReason::FolderMissing);
    ASSERT_EQ(files.makeFolder("/a/b").reason, Done);
    for (const char* path : {"/a/x.journal", "/a/w.journal", "/a/b/y.journal"}) {
        EXPECT_TRUE(files.createNew(path).file) << path;
    }
    files.put("/a/z.txt", "z");

    EXPECT_EQ(files.createNew("/a/z.txt").error.reason, FileErrorReason::AlreadyExists);
    const AppendOpening missing = files.openExisting("/a/missing");
    EXPECT_FALSE(missing.file);
    EXPECT_EQ(missing.error.reason, Done);
    EXPECT_EQ(files.namesIn("/a", ".journal"),
              QStringList({QStringLiteral("w.journal"), QStringLiteral("x.journal")}));
    // An empty file has empty contents; a missing one has none.
    EXPECT_FALSE(files.contents("/a/x.journal").isNull());
    EXPECT_TRUE(files.contents("/a/missing").isNull());
}

}  // namespace
