// The journal file on real files in a temporary folder, with faults injected between the
// journal and the system's files where a case asks: writes that stop part-way, take-backs
// and flushes that fail, a flush that hangs, a file that may be written but not read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/system/FileErrorText.h"
#include "platform/system/JournalFile.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"

namespace {

using namespace std::chrono_literals;

// Long enough for any disk; a case that waits this long has failed.
constexpr std::chrono::milliseconds NoWaitExpected = 60s;

// Takes one of the counted faults, if any is left.
bool takeOne(std::atomic<int>& left) {
    int count = left.load();
    while (count > 0 && !left.compare_exchange_weak(count, count - 1)) {
    }
    return count > 0;
}

// What the files below do wrong, set by a test while the journal's threads use them.
struct Faults {
    // Writes that stop half-way and fail, as on a full disk.
    std::atomic<int> writes = 0;
    std::atomic<int> takeBacks = 0;
    std::atomic<int> flushes = 0;
    // Files read as empty, as one opened for writing only.
    std::atomic<bool> writeOnly = false;
    // The file's size at its last flush.
    std::atomic<qint64> flushedSize = -1;

    // Flushes wait while the gate is closed, as on a disk that does not answer.
    void closeGate() {
        const std::scoped_lock lock(mutex);
        gateClosed = true;
    }
    void openGate() {
        {
            const std::scoped_lock lock(mutex);
            gateClosed = false;
        }
        opened.notify_all();
    }
    void passGate() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [this] { return !gateClosed; });
    }

    std::mutex mutex;
    std::condition_variable opened;
    bool gateClosed = false;
};

// The files open through the file system below, by path. A test reads a journal's bytes
// through the journal's own file: Windows lets no other handle read what a journal has
// locked.
class OpenFiles {
public:
    void add(const QString& path, AppendFile& file) {
        const std::scoped_lock lock(m_mutex);
        m_files.append({path, &file});
    }
    void forget(const AppendFile& file) {
        const std::scoped_lock lock(m_mutex);
        m_files.removeIf([&](const auto& open) { return open.second == &file; });
    }
    // The file's bytes, none when it cannot be read.
    QByteArray contents(const QString& path) {
        const std::scoped_lock lock(m_mutex);
        for (const auto& [openPath, file] : m_files) {
            if (openPath != path) continue;
            qint64 size = 0;
            QByteArray bytes;
            if (file->readSize(size) || file->readEnding(size, size, bytes)) return {};
            return bytes;
        }
        return fileContents(path);
    }

private:
    std::mutex m_mutex;
    QList<std::pair<QString, AppendFile*>> m_files;
};

class FaultyFile final : public AppendFile {
public:
    FaultyFile(std::unique_ptr<AppendFile> file, const QString& path, Faults& faults,
               OpenFiles& open)
        : m_file(std::move(file)), m_faults(faults), m_open(open) {
        m_open.add(path, *m_file);
    }
    ~FaultyFile() override { m_open.forget(*m_file); }
    FaultyFile(const FaultyFile&) = delete;
    FaultyFile& operator=(const FaultyFile&) = delete;

    LockAttempt tryLock() override { return m_file->tryLock(); }
    FileError stillAtPath(bool& atPath) override { return m_file->stillAtPath(atPath); }
    FileError readIdentity(FileIdentity& identity) override {
        return m_file->readIdentity(identity);
    }
    FileError readSize(qint64& size) override { return m_file->readSize(size); }
    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        ending.clear();
        return m_faults.writeOnly ? FileError{} : m_file->readEnding(end, count, ending);
    }
    FileError flushFolderEntry() override { return m_file->flushFolderEntry(); }
    FileError writeAtEnd(const QByteArray& bytes, qint64 end) override {
        if (!takeOne(m_faults.writes)) return m_file->writeAtEnd(bytes, end);
        static_cast<void>(m_file->writeAtEnd(bytes.left(bytes.size() / 2), end));
        return {FileErrorReason::DiskFull};
    }
    FileError flush() override {
        m_faults.passGate();
        if (takeOne(m_faults.flushes)) return {FileErrorReason::InputOutput};
        if (const FileError error = m_file->flush()) return error;
        qint64 size = 0;
        if (const FileError error = m_file->readSize(size)) return error;
        m_faults.flushedSize = size;
        return {};
    }
    FileError truncate(qint64 size) override {
        if (takeOne(m_faults.takeBacks)) return {FileErrorReason::InputOutput};
        return m_file->truncate(size);
    }
    FileError remove() override { return m_file->remove(); }

private:
    std::unique_ptr<AppendFile> m_file;
    Faults& m_faults;
    OpenFiles& m_open;
};

// The system's files, each behind the faults.
class FaultyFileSystem final : public AppendFileSystem {
public:
    explicit FaultyFileSystem(Faults& faults) : m_faults(faults) {}

    AppendOpening createNew(const QString& path) override {
        return faulty(path, m_files->createNew(path));
    }
    AppendOpening openExisting(const QString& path) override {
        return faulty(path, m_files->openExisting(path));
    }
    FileError pause(std::chrono::milliseconds duration) override {
        return m_files->pause(duration);
    }
    FileError rename(const QString& from, const QString& to) override {
        return m_files->rename(from, to);
    }
    FileError flushFolder(const QString& folder) override { return m_files->flushFolder(folder); }

    QByteArray contents(const QString& path) { return m_open.contents(path); }

private:
    AppendOpening faulty(const QString& path, AppendOpening opening) {
        if (opening.file) {
            opening.file =
                std::make_unique<FaultyFile>(std::move(opening.file), path, m_faults, m_open);
        }
        return opening;
    }

    std::unique_ptr<AppendFileSystem> m_files = systemAppendFileSystem();
    Faults& m_faults;
    OpenFiles m_open;
};

class JournalFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_state.isValid());
        const FileError error = JournalFile::create(m_files, folder(), m_journal);
        ASSERT_TRUE(m_journal) << fileErrorText(error).toStdString();
    }

    // A case that fails while the disk does not answer still ends.
    void TearDown() override { m_faults.openGate(); }

    QString folder() const { return m_state.filePath(QStringLiteral("日志")); }
    QStringList namesInFolder() const {
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir m_state;
    Faults m_faults;
    FaultyFileSystem m_files{m_faults};
    std::unique_ptr<JournalFile> m_journal;
};

// A running copy's journal is its own: no other holder takes it while it is open, and once
// the copy has ended, whoever comes next takes it, with what it wrote.
TEST_F(JournalFileTest, OnlyAnEndedCopysJournalCanBeTakenOver) {
    m_journal->write("entry\n");
    const QString path = m_journal->path();
    const QList<JournalFile::Found> found = JournalFile::journalsIn(m_files, folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().path, path);
    EXPECT_EQ(found.first().generation, 1);

    std::unique_ptr<JournalFile> taken;
    EXPECT_FALSE(JournalFile::takeOver(m_files, path, taken));
    EXPECT_EQ(taken, nullptr);
    m_journal.reset();
    ASSERT_FALSE(JournalFile::takeOver(m_files, path, taken));
    ASSERT_TRUE(taken);
    std::unique_ptr<JournalFile> again;
    EXPECT_FALSE(JournalFile::takeOver(m_files, path, again));
    EXPECT_EQ(again, nullptr);
    QByteArray bytes;
    ASSERT_FALSE(taken->read(1024, [&](const QByteArray& piece) { bytes += piece; }));
    EXPECT_EQ(bytes, "entry\n");
    ASSERT_FALSE(taken->writeDurably("recovered\n", NoWaitExpected));
    ASSERT_FALSE(taken->remove());
    // Windows removes a file that is still open once it is closed.
    taken.reset();
    EXPECT_TRUE(JournalFile::journalsIn(m_files, folder()).isEmpty());
    EXPECT_FALSE(JournalFile::takeOver(m_files, path, taken));
    EXPECT_EQ(taken, nullptr);
}

// A file where the folder should be leaves no journal, and says why.
TEST(JournalFileFolderTest, AFolderThatCannotBeMadeLeavesNoJournal) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    writeFile(state.filePath(QStringLiteral("file")), {});
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    std::unique_ptr<JournalFile> journal;
    const FileError error =
        JournalFile::create(*files, state.filePath(QStringLiteral("file/journals")), journal);
    EXPECT_EQ(journal, nullptr);
    EXPECT_EQ(error.reason, FileErrorReason::FolderNotMade);
}

// Two threads write at once, as the window's and the record writer's do: every entry
// reaches the file whole, and each thread's entries in the order written.
TEST_F(JournalFileTest, WritesFromTwoThreadsKeepEachThreadsOrder) {
    constexpr int Entries = 2000;
    const auto writeEntries = [this](char thread) {
        for (int entry = 0; entry < Entries; ++entry) {
            m_journal->write(QByteArray(1, thread) + ' ' + QByteArray::number(entry) + '\n');
        }
    };
    std::thread other(writeEntries, 'B');
    writeEntries('A');
    other.join();
    ASSERT_FALSE(m_journal->flushNow());

    const QList<QByteArray> lines = m_files.contents(m_journal->path()).split('\n');
    ASSERT_EQ(lines.size(), 2 * Entries + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    int next[2] = {0, 0};
    for (qsizetype line = 0; line + 1 < lines.size(); ++line) {
        const QList<QByteArray> fields = lines[line].split(' ');
        ASSERT_EQ(fields.size(), 2) << lines[line].toStdString();
        const int thread = fields[0] == "A" ? 0 : 1;
        ASSERT_EQ(fields[1].toInt(), next[thread]) << "line " << line;
        ++next[thread];
    }
}

// A durable write returns once its bytes are flushed. While the disk does not answer a
// flush, a write still reaches the file at once, and a durable one gives up after its wait;
// its bytes reach the disk once the disk answers.
TEST_F(JournalFileTest, ADurableWriteReturnsAfterTheFlushOrItsWait) {
    ASSERT_FALSE(m_journal->writeDurably("first\n", NoWaitExpected));
    EXPECT_EQ(m_faults.flushedSize.load(), 6);

    m_faults.closeGate();
    m_journal->write("second\n");
    EXPECT_EQ(m_journal->writeDurably("third\n", 50ms).reason, FileErrorReason::NotResponding);
    ASSERT_FALSE(m_journal->read(1024, [](const QByteArray&) {}));
    EXPECT_EQ(m_files.contents(m_journal->path()), "first\nsecond\nthird\n");
    EXPECT_EQ(m_faults.flushedSize.load(), 6);

    m_faults.openGate();
    ASSERT_FALSE(m_journal->flushNow());
    EXPECT_EQ(m_faults.flushedSize.load(), 19);
}

struct FailureCase {
    const char* name;
    bool writeFails;
    bool takeBackFails;
    bool flushFails;
    FileErrorReason reason;
    // What the file holds after the failure.
    QByteArray afterFailure;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class JournalFileFailureTest : public JournalFileTest,
                               public ::testing::WithParamInterface<FailureCase> {};

// The faults last until the case ends them, so that the journal's own tries after a pause
// change nothing meanwhile.
constexpr int Lasting = 1000000;

// A failed write is taken back to where the last whole one ended, and its bytes go out,
// in their place, with the next write; a failed flush is tried again with it.
TEST_P(JournalFileFailureTest, AFailedStepLosesNothingAndLeavesNoHalfEntry) {
    ASSERT_FALSE(m_journal->writeDurably("one\n", NoWaitExpected));
    const FailureCase& row = GetParam();
    m_faults.writes = row.writeFails ? Lasting : 0;
    m_faults.takeBacks = row.takeBackFails ? Lasting : 0;
    m_faults.flushes = row.flushFails ? Lasting : 0;

    EXPECT_EQ(m_journal->writeDurably("two\n", NoWaitExpected).reason, row.reason);
    EXPECT_EQ(m_files.contents(m_journal->path()), row.afterFailure);

    m_faults.writes = 0;
    m_faults.takeBacks = 0;
    m_faults.flushes = 0;
    ASSERT_FALSE(m_journal->writeDurably("three\n", NoWaitExpected));
    EXPECT_EQ(m_files.contents(m_journal->path()), "one\ntwo\nthree\n");
    EXPECT_EQ(m_faults.flushedSize.load(), 14);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalFileFailureTest,
    ::testing::Values(
        FailureCase{"WriteStopsPartWay", true, false, false, FileErrorReason::DiskFull, "one\n"},
        FailureCase{"TakeBackFailsToo", true, true, false, FileErrorReason::DiskFull, "one\ntw"},
        FailureCase{"FlushFails", false, false, true, FileErrorReason::InputOutput, "one\ntwo\n"}),
    [](const ::testing::TestParamInfo<FailureCase>& row) { return row.param.name; });

// The next generation is a new file, locked, that starts with the snapshot and takes the
// later writes; the old file is gone.
TEST_F(JournalFileTest, TheNextGenerationHoldsTheSnapshotAndLaterWrites) {
    const QString first = m_journal->path();
    const QString run = QFileInfo(first).completeBaseName();
    m_journal->write("before\n");
    m_journal->startNextGeneration("snapshot\n");
    m_journal->write("after\n");
    ASSERT_FALSE(m_journal->flushNow());

    const QString second = m_journal->path();
    EXPECT_EQ(QFileInfo(second).fileName(), run + QStringLiteral(".2.journal"));
    EXPECT_EQ(namesInFolder(), QStringList{QFileInfo(second).fileName()});
    EXPECT_EQ(m_files.contents(second), "snapshot\nafter\n");
    const QList<JournalFile::Found> found = JournalFile::journalsIn(m_files, folder());
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().path, second);
    EXPECT_EQ(found.first().run, run);
    EXPECT_EQ(found.first().generation, 2);
    std::unique_ptr<JournalFile> taken;
    EXPECT_FALSE(JournalFile::takeOver(m_files, second, taken));
    EXPECT_EQ(taken, nullptr);

    m_journal->startNextGeneration("again\n");
    QByteArray bytes;
    ASSERT_FALSE(m_journal->read(4, [&](const QByteArray& piece) { bytes += piece; }));
    EXPECT_EQ(bytes, "again\n");
    EXPECT_EQ(QFileInfo(m_journal->path()).fileName(), run + QStringLiteral(".3.journal"));
    EXPECT_EQ(namesInFolder(), QStringList{run + QStringLiteral(".3.journal")});
}

// A new generation whose snapshot cannot be written is removed again, and the journal goes
// on in its current file; the next generation is made under a new name.
TEST_F(JournalFileTest, AGenerationThatCannotBeWrittenLeavesTheCurrentFileInUse) {
    const QString first = m_journal->path();
    ASSERT_FALSE(m_journal->writeDurably("before\n", NoWaitExpected));
    m_faults.writes = 1;
    m_journal->startNextGeneration("snapshot\n");
    m_journal->write("after\n");
    ASSERT_FALSE(m_journal->flushNow());
    EXPECT_EQ(m_journal->path(), first);
    EXPECT_EQ(namesInFolder(), QStringList{QFileInfo(first).fileName()});
    EXPECT_EQ(m_files.contents(first), "before\nafter\n");

    m_journal->startNextGeneration("snapshot\n");
    ASSERT_FALSE(m_journal->flushNow());
    EXPECT_EQ(QFileInfo(m_journal->path()).fileName(),
              QFileInfo(first).completeBaseName() + QStringLiteral(".3.journal"));
    EXPECT_EQ(m_files.contents(m_journal->path()), "snapshot\n");
}

// Only names of the journals' own form are journals; the others are left alone.
TEST(JournalFileFolderTest, JournalsInKnowsOnlyItsOwnNames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name :
         {"1-2-3.journal", "1-2-3.10.journal", "1-2-3.2.journal", "40-5-0.journal", "notes.txt",
          "x.journal", "1-2-3.journal.unreadable", "1-2-3.journal.unreadable-2", "1-2-3.1.journal",
          "1-2-3.02.journal", "1-2.journal", "1-2-3.x.journal", "1-2-3-4.journal",
          "1-2-3.99999999999.journal", "١-2-3.journal"}) {
        writeFile(folder.filePath(QString::fromUtf8(name)), "entry\n");
    }
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    QStringList found;
    for (const JournalFile::Found& journal : JournalFile::journalsIn(*files, folder.path())) {
        EXPECT_EQ(QFileInfo(journal.path).path(), folder.path());
        found << QStringLiteral("%1 %2 %3")
                     .arg(QFileInfo(journal.path).fileName(), journal.run)
                     .arg(journal.generation);
    }
    EXPECT_EQ(found, (QStringList{QStringLiteral("1-2-3.journal 1-2-3 1"),
                                  QStringLiteral("1-2-3.2.journal 1-2-3 2"),
                                  QStringLiteral("1-2-3.10.journal 1-2-3 10"),
                                  QStringLiteral("40-5-0.journal 40-5-0 1")}));
}

// A journal that cannot be read is an error, not an empty journal, and is set aside under
// a name that no earlier one holds.
TEST_F(JournalFileTest, AJournalThatCannotBeReadIsSetAsideNeverOverAnother) {
    const QString path = m_journal->path();
    ASSERT_FALSE(m_journal->writeDurably("entry\n", NoWaitExpected));
    m_journal.reset();
    writeFile(path + QStringLiteral(".unreadable"), "earlier\n");

    m_faults.writeOnly = true;
    std::unique_ptr<JournalFile> taken;
    EXPECT_EQ(JournalFile::takeOver(m_files, path, taken).reason,
              FileErrorReason::NoReadPermission);
    EXPECT_EQ(taken, nullptr);
    QString setAside;
    ASSERT_FALSE(JournalFile::setAside(m_files, path, setAside));
    EXPECT_EQ(setAside, path + QStringLiteral(".unreadable-2"));
    EXPECT_EQ(fileContents(setAside), "entry\n");
    EXPECT_EQ(fileContents(path + QStringLiteral(".unreadable")), "earlier\n");
    EXPECT_FALSE(QFile::exists(path));

    writeFile(path, "later\n");
    ASSERT_FALSE(JournalFile::setAside(m_files, path, setAside));
    EXPECT_EQ(setAside, path + QStringLiteral(".unreadable-3"));
    EXPECT_EQ(fileContents(setAside), "later\n");
    EXPECT_EQ(fileContents(path + QStringLiteral(".unreadable-2")), "entry\n");
}

// A file larger than a piece comes in whole pieces and a last short one, with the writes
// just handed over.
TEST_F(JournalFileTest, ReadGivesTheFileInPiecesOfAtMostTheSize) {
    QByteArray written;
    for (int entry = 0; entry < 1000; ++entry) {
        const QByteArray bytes = QByteArray::number(entry).rightJustified(9, '0') + '\n';
        m_journal->write(bytes);
        written += bytes;
    }
    QList<qsizetype> sizes;
    QByteArray bytes;
    ASSERT_FALSE(m_journal->read(4096, [&](const QByteArray& piece) {
        sizes << piece.size();
        bytes += piece;
    }));
    EXPECT_EQ(sizes, (QList<qsizetype>{4096, 4096, 1808}));
    EXPECT_EQ(bytes, written);
}

}  // namespace
