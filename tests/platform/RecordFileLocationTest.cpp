#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/RecordFileLocation.h"

namespace {

struct Rule {
    const char* name;
    const char* chosenFile;
    bool programDirectoryWritable;
    const char* path;
    const char* folderToCreate;
};

void PrintTo(const Rule& row, std::ostream* out) { *out << row.name; }

class RecordFileLocationRuleTest : public ::testing::TestWithParam<Rule> {};

TEST_P(RecordFileLocationRuleTest, ChoosesTheFileAndTheFolderToMake) {
    const Rule& rule = GetParam();
    const RecordFileLocation location =
        chooseRecordFileLocation(QString::fromUtf8(rule.chosenFile), QStringLiteral("/opt/秒表"),
                                 rule.programDirectoryWritable, QStringLiteral("/home/u/文档"));
    EXPECT_EQ(location.path, QString::fromUtf8(rule.path));
    EXPECT_EQ(location.folderToCreate, QString::fromUtf8(rule.folderToCreate));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RecordFileLocationRuleTest,
    ::testing::Values(
        Rule{"PortableCopy", "", true, "/opt/秒表/保存的记录.txt", ""},
        Rule{"InstalledProgram", "", false, "/home/u/文档/Torvane专业计时器秒表/保存的记录.txt",
             "/home/u/文档/Torvane专业计时器秒表"},
        Rule{"ChosenFileWinsOverAWritableFolder", "/tmp/laps.txt", true, "/tmp/laps.txt", ""},
        Rule{"ChosenFileWinsOverTheDocuments", "/tmp/laps.txt", false, "/tmp/laps.txt", ""}),
    [](const ::testing::TestParamInfo<Rule>& row) { return row.param.name; });

TEST(RecordFileLocationTest, TheSeparatorIsAddedEvenAfterTheRootDirectory) {
    EXPECT_EQ(chooseRecordFileLocation({}, QStringLiteral("/"), true, {}).path, "//保存的记录.txt");
}

TEST(RecordFileLocationTest, AChosenRelativeFileIsTakenFromTheCurrentFolder) {
    EXPECT_EQ(chooseRecordFileLocation(QStringLiteral("laps.txt"), {}, true, {}).path,
              QDir::current().absoluteFilePath("laps.txt"));
}

// The documents folder as the environment names it, falling back to the home folder.
class DocumentsDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    }
    void TearDown() override {
        restore("HOME", savedHome);
        restore("XDG_CONFIG_HOME", savedConfig);
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir home;
};

TEST_F(DocumentsDirectoryTest, TheHomeFolderWhenThereIsNoDocumentsFolder) {
    EXPECT_EQ(documentsDirectory(), home.path());
}

TEST_F(DocumentsDirectoryTest, TheDocumentsFolderOfTheUserDirectorySettings) {
    QDir(home.path()).mkpath("config");
    QDir(home.path()).mkpath("我的文档");
    QFile settings(home.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("XDG_DOCUMENTS_DIR=\"$HOME/我的文档\"\n");
    settings.close();
    EXPECT_EQ(documentsDirectory(), home.filePath("我的文档"));
}

TEST_F(DocumentsDirectoryTest, TheEnvironmentNamesItFirst) {
    QDir(home.path()).mkpath("docs");
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath("docs")));
    EXPECT_EQ(documentsDirectory(), home.filePath("docs"));

    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath("gone")));
    EXPECT_EQ(documentsDirectory(), home.path());
}

}  // namespace
