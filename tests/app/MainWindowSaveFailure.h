#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <functional>
#include <ostream>

#include "tests/app/MainWindowFixture.h"

// A way the record file can refuse a save on the real file system. Each system's file
// gives its own ways, as rows of MainWindowSaveFailureTest.
struct SaveFailure {
    using Save = std::function<void()>;

    const char* name;
    // Makes the save fail; gives the program's directory.
    std::function<QString(const QDir&)> prepare;
    const char* reason;
    // Runs the save, given the record file's path. A user whom the file system would let
    // through may save without the rights that do so, or skip the test.
    std::function<void(const QString&, const Save&)> saveAsUser = [](const QString&,
                                                                     const Save& save) { save(); };
};

inline void PrintTo(const SaveFailure& row, std::ostream* out) { *out << row.name; }

class MainWindowSaveFailureTest : public MainWindowTest,
                                  public ::testing::WithParamInterface<SaveFailure> {};
