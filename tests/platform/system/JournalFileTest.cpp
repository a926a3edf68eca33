#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/system/FileErrorText.h"
#include "platform/system/JournalFile.h"

namespace {

// A running copy's journal is its own: no other holder takes it while it is open, and once
// the copy has ended, whoever comes next takes it, with what it wrote.
TEST(JournalFileTest, OnlyAnEndedCopysJournalCanBeTakenOver) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    const QString folder = state.filePath(QStringLiteral("运行/日志"));
    std::unique_ptr<JournalFile> running;
    const FileError error = JournalFile::create(folder, running);
    ASSERT_TRUE(running) << fileErrorText(error).toStdString();
    ASSERT_FALSE(running->write("entry\n"));
    const QString path = running->path();
    EXPECT_EQ(JournalFile::journalsIn(folder), QStringList{path});

    EXPECT_EQ(JournalFile::takeOver(path), nullptr);
    running.reset();
    std::unique_ptr<JournalFile> taken = JournalFile::takeOver(path);
    ASSERT_TRUE(taken);
    EXPECT_EQ(JournalFile::takeOver(path), nullptr);
    QByteArray bytes;
    ASSERT_FALSE(taken->readAll(bytes));
    EXPECT_EQ(bytes, "entry\n");
    ASSERT_FALSE(taken->remove());
    // Windows removes a file that is still open once it is closed.
    taken.reset();
    EXPECT_TRUE(JournalFile::journalsIn(folder).isEmpty());
}

// A file where the folder should be leaves no journal, and says why.
TEST(JournalFileTest, AFolderThatCannotBeMadeLeavesNoJournal) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    QFile blocking(state.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    std::unique_ptr<JournalFile> journal;
    const FileError error =
        JournalFile::create(state.filePath(QStringLiteral("file/journals")), journal);
    EXPECT_EQ(journal, nullptr);
    EXPECT_TRUE(error);
}

}  // namespace
