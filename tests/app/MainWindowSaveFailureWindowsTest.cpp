#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QFile>

#include "tests/app/MainWindowSaveFailure.h"
#include "tests/support/ReadOnlyMark.h"

namespace {

// Wine run as root writes to files marked read-only: the test has nothing to test there.
void unlessTheMarkIsIgnored(const QString& recordFile, const SaveFailure::Save& save) {
    if (readOnlyMarkIgnored(recordFile)) {
        GTEST_SKIP() << "this user writes to files marked read-only";
    }
    save();
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MainWindowSaveFailureTest,
    ::testing::Values(SaveFailure{"ReadOnlyFile",
                                  [](const QDir& root) {
                                      const QString file = root.filePath("保存的记录.txt");
                                      QFile old(file);
                                      if (old.open(QIODevice::WriteOnly)) old.write("old\r\n");
                                      old.close();
                                      SetFileAttributesW(
                                          QDir::toNativeSeparators(file).toStdWString().c_str(),
                                          FILE_ATTRIBUTE_READONLY);
                                      return root.path();
                                  },
                                  "没有写入权限", unlessTheMarkIsIgnored},
                      SaveFailure{"DirectoryInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      root.mkdir("保存的记录.txt");
                                      return root.path();
                                  },
                                  "该位置是一个文件夹"}),
    [](const ::testing::TestParamInfo<SaveFailure>& row) { return row.param.name; });

}  // namespace
