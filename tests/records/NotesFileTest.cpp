// The notes file on the system's own files: every run's notes in a file of its own, never
// over another file, and nothing left behind by a write that fails, whichever step fails.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/FileErrorText.h"
#include "records/LapSheet.h"
#include "records/NotesFile.h"
#include "stopwatch/LapHistory.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"

namespace {

const QDateTime RunStart(QDate(2024, 3, 7), QTime(14, 5, 9, 123));

// Every entry of the folder, hidden ones too.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST(NotesFileTest, RunsStartedInTheSameMillisecondGetAFileEachAndNoFileIsWrittenOver) {
    QTemporaryDir folder;
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    // Another program's file at the first name, and what a copy that ended amid its write
    // left under the first hidden name.
    writeFile(folder.filePath("计次_20240307_140509_123.csv"), "theirs");
    writeFile(folder.filePath(".计次_20240307_140509_123.csv.part"), "torn");

    QString first;
    ASSERT_FALSE(NotesFile::writeNew(*files, folder.path(), RunStart, "first run", first));
    QString second;
    ASSERT_FALSE(NotesFile::writeNew(*files, folder.path(), RunStart, "second run", second));

    EXPECT_EQ(first, folder.filePath("计次_20240307_140509_123_2.csv"));
    EXPECT_EQ(second, folder.filePath("计次_20240307_140509_123_3.csv"));
    EXPECT_EQ(fileContents(first), "first run");
    EXPECT_EQ(fileContents(second), "second run");
    EXPECT_EQ(fileContents(folder.filePath("计次_20240307_140509_123.csv")), "theirs");
    EXPECT_EQ(entriesOf(folder.path()),
              QStringList({".计次_20240307_140509_123.csv.part", "计次_20240307_140509_123.csv",
                           "计次_20240307_140509_123_2.csv", "计次_20240307_140509_123_3.csv"}));
}

// The export's name, with the milliseconds of the run's start to tell runs apart.
TEST(NotesFileTest, TheNameKeepsTheExportsFormWithTheMilliseconds) {
    EXPECT_EQ(NotesFile::fileName(RunStart), LapSheet::csvFileName(RunStart, "_123"));
    EXPECT_EQ(NotesFile::fileName(RunStart), "计次_20240307_140509_123.csv");
    EXPECT_EQ(NotesFile::fileName(RunStart, 12), "计次_20240307_140509_123_12.csv");
    EXPECT_EQ(NotesFile::fileName(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9, 4))),
              "计次_20240307_140509_004.csv");
}

enum class Fault { Write, Flush, FolderFlush };

// The system's files, with one step failing as a full or failing disk would.
class FaultyFile final : public AppendFile {
public:
    FaultyFile(std::unique_ptr<AppendFile> file, Fault fault)
        : m_file(std::move(file)), m_fault(fault) {}

    LockAttempt tryLock() override { return m_file->tryLock(); }
    FileError stillAtPath(bool& atPath) override { return m_file->stillAtPath(atPath); }
    FileError readIdentity(FileIdentity& identity) override {
        return m_file->readIdentity(identity);
    }
    FileError readSize(qint64& size) override { return m_file->readSize(size); }
    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        return m_file->readEnding(end, count, ending);
    }
    FileError flushFolderEntry() override { return m_file->flushFolderEntry(); }
    // Half of the bytes fit.
    FileError writeAtEnd(const QByteArray& bytes, qint64 end) override {
        if (m_fault != Fault::Write) return m_file->writeAtEnd(bytes, end);
        static_cast<void>(m_file->writeAtEnd(bytes.left(bytes.size() / 2), end));
        return {FileErrorReason::DiskFull};
    }
    FileError flush() override {
        if (m_fault == Fault::Flush) return {FileErrorReason::InputOutput};
        return m_file->flush();
    }
    FileError truncate(qint64 size) override { return m_file->truncate(size); }
    FileError remove() override { return m_file->remove(); }

private:
    std::unique_ptr<AppendFile> m_file;
    Fault m_fault;
};

class FaultyFiles final : public AppendFileSystem {
public:
    explicit FaultyFiles(Fault fault) : m_fault(fault) {}

    AppendOpening createNew(const QString& path) override {
        AppendOpening opening = m_files->createNew(path);
        if (opening.file)
            opening.file = std::make_unique<FaultyFile>(std::move(opening.file), m_fault);
        return opening;
    }
    AppendOpening openExisting(const QString& path) override { return m_files->openExisting(path); }
    FileError pause(std::chrono::milliseconds duration) override {
        return m_files->pause(duration);
    }
    FileError rename(const QString& from, const QString& to) override {
        return m_files->rename(from, to);
    }
    FileError flushFolder(const QString& folder) override {
        if (m_fault == Fault::FolderFlush) return {FileErrorReason::InputOutput};
        return m_files->flushFolder(folder);
    }

private:
    std::unique_ptr<AppendFileSystem> m_files = systemAppendFileSystem();
    Fault m_fault;
};

struct FaultCase {
    const char* name;
    Fault fault;
    FileErrorReason reason;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

class NotesFileFaultTest : public ::testing::TestWithParam<FaultCase> {};

// Told as failed only where nothing is left: not a torn file, not a hidden one, not a file
// whose name a power cut may take.
TEST_P(NotesFileFaultTest, AFailedStepLeavesNothingAndGivesItsReason) {
    QTemporaryDir folder;
    FaultyFiles files(GetParam().fault);
    QString path;
    const FileError error = NotesFile::writeNew(files, folder.path(), RunStart, "laps", path);
    EXPECT_EQ(error.reason, GetParam().reason);
    EXPECT_EQ(path, folder.filePath("计次_20240307_140509_123.csv"));
    EXPECT_EQ(entriesOf(folder.path()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, NotesFileFaultTest,
    ::testing::Values(FaultCase{"Write", Fault::Write, FileErrorReason::DiskFull},
                      FaultCase{"Flush", Fault::Flush, FileErrorReason::InputOutput},
                      FaultCase{"FolderFlush", Fault::FolderFlush, FileErrorReason::InputOutput}),
    [](const ::testing::TestParamInfo<FaultCase>& row) { return row.param.name; });

// Beside the record file: in the folder that its first save makes, as the laps window
// exports them; or the reason, where that folder cannot be there.
TEST(NotesFileTest, TheLapsGoBesideTheRecordFileWhoseFolderIsMadeAsItsSaveWould) {
    QTemporaryDir home;
    LapHistory laps;
    laps.record(durationText(1000), 1000, QDateTime(QDate(2024, 3, 7), QTime(14, 5, 10)));
    laps.setNote(0, QStringLiteral("张三, 8号"));
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();

    const QString made = home.filePath("Torvane专业计时器秒表");
    const NotesFile::Outcome written =
        NotesFile::writeBeside(*files, {made + "/保存的记录.txt", made}, RunStart, laps);
    EXPECT_EQ(written.reason, "");
    EXPECT_EQ(written.path, made + "/计次_20240307_140509_123.csv");
    EXPECT_EQ(fileContents(written.path), LapSheet::csv(laps));

    // A file where the folders would be.
    writeFile(home.filePath("文件"), "not a folder");
    const QString unmade = home.filePath("文件/Torvane专业计时器秒表");
    const NotesFile::Outcome unwritten =
        NotesFile::writeBeside(*files, {unmade + "/保存的记录.txt", unmade}, RunStart, laps);
    EXPECT_EQ(unwritten.reason, folderNotMadeText(QDir::toNativeSeparators(unmade)));
    const NotesFile::Outcome noFolder =
        NotesFile::writeBeside(*files, {home.filePath("文件/保存的记录.txt"), {}}, RunStart, laps);
    EXPECT_EQ(noFolder.reason, fileErrorText({FileErrorReason::FolderMissing}));
    EXPECT_EQ(noFolder.path, home.filePath("文件/计次_20240307_140509_123.csv"));
    EXPECT_EQ(fileContents(home.filePath("文件")), "not a folder");
}

}  // namespace
