#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/system/RecordFileLocation.h"
#include "tests/support/Printers.h"

namespace {

struct Rule {
    const char* name;
    const char* chosenFile;
    bool programDirectoryWritable;
    const char* path;
    const char* folderToCreate;
};

// The rows write paths from the root, as on Linux; on Windows such a path lacks its drive,
// so the system's root is put in front, and each path stays absolute on either system.
QString fromRoot(const char* path) {
    const QString text = QString::fromUtf8(path);
    return text.startsWith(QLatin1Char('/')) ? QDir::rootPath() + text.mid(1) : text;
}

void PrintTo(const Rule& row, std::ostream* out) { *out << row.name; }

class RecordFileLocationRuleTest : public ::testing::TestWithParam<Rule> {};

TEST_P(RecordFileLocationRuleTest, ChoosesTheFileAndTheFolderToMake) {
    const Rule& rule = GetParam();
    const RecordFileLocation location =
        chooseRecordFileLocation(fromRoot(rule.chosenFile), fromRoot("/opt/秒表"),
                                 rule.programDirectoryWritable, fromRoot("/home/u/文档"));
    EXPECT_EQ(location.path, fromRoot(rule.path));
    EXPECT_EQ(location.folderToCreate, fromRoot(rule.folderToCreate));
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

}  // namespace
