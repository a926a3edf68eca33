#include <gtest/gtest.h>

#include <QString>

#include "platform/system/PathLength.h"
#include "tests/support/Printers.h"

namespace {

// A path of this many characters on drive C, of names short enough.
QString pathOfCharacters(qsizetype characters) {
    QString path = QStringLiteral("C:");
    while (path.size() + 100 <= characters) path += u'\\' + QString(99, u'a');
    return path + u'/' + QString(characters - path.size() - 1, u'b');
}

struct Length {
    const char* name;
    QString path;
    PathLength judged;
};

void PrintTo(const Length& row, std::ostream* out) { *out << row.name; }

class PathLengthWindowsTest : public ::testing::TestWithParam<Length> {};

TEST_P(PathLengthWindowsTest, CountsTheCharactersOfEachNameAndOfThePath) {
    EXPECT_EQ(judgePathLength(GetParam().path), GetParam().judged);
}

// A name holds 255 characters; the whole path, 259, whichever separators it uses.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PathLengthWindowsTest,
    ::testing::Values(Length{"LongestName", QStringLiteral("C:\\") + QString(255, u'记'),
                             PathLength::Fits},
                      Length{"NameTooLong", QStringLiteral("C:\\") + QString(256, u'记'),
                             PathLength::NameTooLong},
                      Length{"FolderNameTooLong", QStringLiteral("C:/") + QString(256, u'a') + "/x",
                             PathLength::NameTooLong},
                      Length{"LongestPath", pathOfCharacters(259), PathLength::Fits},
                      Length{"PathTooLong", pathOfCharacters(260), PathLength::PathTooLong}),
    [](const ::testing::TestParamInfo<Length>& row) { return row.param.name; });

}  // namespace
