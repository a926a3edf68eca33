#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/system/Folders.h"

namespace {

TEST(FoldersWindowsTest, AWritableFolderIsToldAndKeepsNothingOfTheProbe) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(isWritableFolder(folder.path()));
    EXPECT_TRUE(
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
}

TEST(FoldersWindowsTest, AMissingFolderIsNotWritable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(isWritableFolder(folder.filePath(QStringLiteral("不存在"))));
}

TEST(FoldersWindowsTest, TheDocumentsFolderExists) {
    EXPECT_TRUE(QFileInfo(documentsDirectory()).isDir()) << documentsDirectory().toStdString();
}

// The profile's local application data, as the environment names it.
TEST(FoldersWindowsTest, TheStateFolderIsTheLocalApplicationData) {
    const QByteArray saved = qgetenv("LOCALAPPDATA");
    qputenv("LOCALAPPDATA", "D:\\Profiles\\someone\\AppData\\Local");
    EXPECT_EQ(stateDirectory(), QStringLiteral("D:/Profiles/someone/AppData/Local"));
    qputenv("LOCALAPPDATA", saved);
}

}  // namespace
