#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QRegularExpression>
#include <tuple>

#include "app/RecordsNote.h"
#include "controls/forms/Fonts.h"
#include "tests/support/Printers.h"

namespace {

// The layouts' font of both notes.
QFontMetrics notesMetrics() { return QFontMetrics(layoutFont(QStringLiteral("宋体"), 12)); }

// The rows write paths from the root, as on Linux; on Windows the system's root is put in
// front, and a note shows the folder with the system's separators.
QString fromRoot(const char* path) { return QDir::rootPath() + QString::fromUtf8(path).mid(1); }

struct Place {
    const char* name;
    const char* path;
    const char* folderToCreate;  // empty but for the documents folder
    const char* programDirectory;
    const char* shownFolder;  // in the notes, from the root
    const char* mainWindow;
    const char* bigScreen;
};

void PrintTo(const Place& row, std::ostream* out) { *out << row.name; }

class RecordsNoteTest : public ::testing::TestWithParam<Place> {};

TEST_P(RecordsNoteTest, NamesWhereTheRecordsGo) {
    const Place& row = GetParam();
    const QString folderToCreate = *row.folderToCreate ? fromRoot(row.folderToCreate) : QString();
    const RecordsNotes notes = recordsNotes({fromRoot(row.path), folderToCreate},
                                            fromRoot(row.programDirectory), notesMetrics());
    const QString folder =
        *row.shownFolder ? QDir::toNativeSeparators(fromRoot(row.shownFolder)) : QString();
    EXPECT_EQ(notes.mainWindow,
              QString::fromUtf8(row.mainWindow).replace(QStringLiteral("%1"), folder));
    EXPECT_EQ(notes.bigScreen,
              QString::fromUtf8(row.bigScreen).replace(QStringLiteral("%1"), folder));
}

// Beside the program the notes keep the layouts' words, whatever way the path is written.
INSTANTIATE_TEST_SUITE_P(
    Places, RecordsNoteTest,
    ::testing::Values(
        Place{"BesideTheProgram", "/opt/秒表/保存的记录.txt", "", "/opt/秒表", "",
              "本软件单次只显示10组数据，满后自动保存至软件目录下的“保存的记录.txt”文件里",
              "记录满后自动保存至软件目录下的“保存的记录.txt”依次循环保存"},
        Place{"BesideTheProgramAtTheRoot", "//保存的记录.txt", "", "/", "",
              "本软件单次只显示10组数据，满后自动保存至软件目录下的“保存的记录.txt”文件里",
              "记录满后自动保存至软件目录下的“保存的记录.txt”依次循环保存"},
        Place{"ChosenBesideTheProgram", "/opt/秒表/圈.txt", "", "/opt/秒表/", "",
              "本软件单次只显示10组数据，满后自动保存至软件目录下的“圈.txt”文件里",
              "记录满后自动保存至软件目录下的“圈.txt”依次循环保存"},
        Place{"InTheDocuments", "/home/u/文档/Torvane专业计时器秒表/保存的记录.txt",
              "/home/u/文档/Torvane专业计时器秒表", "/usr/bin", "",
              "本软件单次只显示10组数据，满后自动保存至文档文件夹里的“Torvane专业计时器秒表”中",
              "记录满后自动保存至文档文件夹里的“Torvane专业计时器秒表”中依次循环保存"},
        Place{"ChosenElsewhere", "/home/u/计时/圈.txt", "", "/opt/秒表", "/home/u/计时",
              "本软件单次只显示10组数据，满后自动保存至“%1”下的“圈.txt”文件里",
              "记录满后自动保存至“%1”下的“圈.txt”依次循环保存"},
        Place{"ChosenInTheRoot", "/保存的记录.txt", "", "/opt/秒表", "/",
              "本软件单次只显示10组数据，满后自动保存至“%1”下的“保存的记录.txt”文件里",
              "记录满后自动保存至“%1”下的“保存的记录.txt”依次循环保存"}),
    [](const ::testing::TestParamInfo<Place>& row) { return row.param.name; });

// A folder or a name too long for a note's room keeps its start and its end. That the
// note then fits its window is the windows' test.
TEST(RecordsNoteFitTest, ALongFolderAndALongNameAreShortenedInTheirMiddles) {
    const QString folder = fromRoot("/home/u/") + QString(60, u'长') + QStringLiteral("/末");
    const QString name = QString(60, u'名') + QStringLiteral(".txt");
    const RecordsNotes notes =
        recordsNotes({folder + u'/' + name, {}}, fromRoot("/opt"), notesMetrics());

    const QString shownFolder = QDir::toNativeSeparators(folder);
    for (const auto& [note, before, after] :
         {std::tuple(notes.mainWindow, "本软件单次只显示10组数据，满后自动保存至", "文件里"),
          std::tuple(notes.bigScreen, "记录满后自动保存至", "依次循环保存")}) {
        const QRegularExpressionMatch parts =
            QRegularExpression(QStringLiteral("^%1“(.+)…(.+)”下的“(.+)…(.+)”%2$")
                                   .arg(QString::fromUtf8(before), QString::fromUtf8(after)))
                .match(note);
        ASSERT_TRUE(parts.hasMatch()) << note.toStdString();
        EXPECT_TRUE(shownFolder.startsWith(parts.captured(1))) << note.toStdString();
        EXPECT_TRUE(shownFolder.endsWith(parts.captured(2))) << note.toStdString();
        EXPECT_TRUE(name.startsWith(parts.captured(3))) << note.toStdString();
        EXPECT_TRUE(name.endsWith(parts.captured(4))) << note.toStdString();
    }
}

}  // namespace
