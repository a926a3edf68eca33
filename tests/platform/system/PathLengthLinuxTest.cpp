#include <gtest/gtest.h>

#include <QString>

#include "platform/system/PathLength.h"
#include "tests/support/Printers.h"

namespace {

// A path of this many bytes, of names short enough.
QString pathOfBytes(qsizetype bytes) {
    QString path;
    while (path.size() + 100 <= bytes) path += u'/' + QString(99, u'a');
    return path + u'/' + QString(bytes - path.size() - 1, u'b');
}

struct Length {
    const char* name;
    QString path;
    PathLength judged;
};

void PrintTo(const Length& row, std::ostream* out) { *out << row.name; }

class PathLengthLinuxTest : public ::testing::TestWithParam<Length> {};

TEST_P(PathLengthLinuxTest, CountsTheBytesOfEachNameAndOfThePath) {
    EXPECT_EQ(judgePathLength(GetParam().path), GetParam().judged);
}

// A name holds 255 bytes, which is 85 characters of three bytes in UTF-8; a path holds
// 4095 bytes.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, PathLengthLinuxTest,
    ::testing::Values(Length{"LongestName", u'/' + QString(255, u'a'), PathLength::Fits},
                      Length{"NameTooLong", u'/' + QString(256, u'a'), PathLength::NameTooLong},
                      Length{"LongestNameOfChinese", u'/' + QString(85, u'记'), PathLength::Fits},
                      Length{"NameOfChineseTooLong", u'/' + QString(86, u'记'),
                             PathLength::NameTooLong},
                      Length{"FolderNameTooLong", u'/' + QString(256, u'a') + QStringLiteral("/x"),
                             PathLength::NameTooLong},
                      Length{"LongestPath", pathOfBytes(4095), PathLength::Fits},
                      Length{"PathTooLong", pathOfBytes(4096), PathLength::PathTooLong}),
    [](const ::testing::TestParamInfo<Length>& row) { return row.param.name; });

}  // namespace
