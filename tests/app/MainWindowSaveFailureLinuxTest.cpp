#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "tests/app/MainWindowSaveFailure.h"

namespace {

// Root writes to a read-only directory anyway: it saves as nobody. The rights go for
// every thread of the process, the record writer's, which saves, among them.
void withoutRootRights(const QString&, const SaveFailure::Save& save) {
    const bool dropRights = geteuid() == 0;
    if (dropRights) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    save();
    if (dropRights) {
        ASSERT_EQ(seteuid(0), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Causes, MainWindowSaveFailureTest,
    ::testing::Values(SaveFailure{"ReadOnlyDirectory",
                                  [](const QDir& root) {
                                      const auto readOnly = QFile::ReadOwner | QFile::ExeOwner |
                                                            QFile::ReadOther | QFile::ExeOther;
                                      QFile::setPermissions(root.path(),
                                                            readOnly | QFile::WriteOwner);
                                      root.mkdir("locked");
                                      QFile::setPermissions(root.filePath("locked"), readOnly);
                                      return root.filePath("locked");
                                  },
                                  "没有写入权限", withoutRootRights},
                      SaveFailure{"DirectoryInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      root.mkdir("保存的记录.txt");
                                      return root.path();
                                  },
                                  "该位置是一个文件夹"},
                      SaveFailure{"DeviceInThePlaceOfTheFile",
                                  [](const QDir& root) {
                                      QFile::link("/dev/full", root.filePath("保存的记录.txt"));
                                      return root.path();
                                  },
                                  "该位置不是普通文件"}),
    [](const ::testing::TestParamInfo<SaveFailure>& row) { return row.param.name; });

}  // namespace
