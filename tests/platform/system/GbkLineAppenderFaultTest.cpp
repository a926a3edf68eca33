// The appender under faults that the file system rarely shows on its own (a failed
// flush, an interrupted write, no locks) and with two copies of the program saving to
// one file at once; each copy is a small program that injects the faults into its own
// system calls.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>
#include <vector>

#include "InjectedFaults.h"
#include "platform/system/GbkLineAppender.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"

namespace {

QByteArray block(const char* name) {
    return encodeGbkLines({QStringLiteral("副本：") + QString::fromUtf8(name), QString()});
}

std::optional<QByteArray> contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// What a copy reported when it ended.
struct Outcome {
    bool saved = false;
    QString reason;
};

// One run of the saving copy. Its reports come through a pipe, and a copy that is held
// waits amid its flush until release() closes the other pipe.
class SavingCopy {
public:
    SavingCopy(const QString& path, const char* name, const std::vector<const char*>& faults,
               bool held = false) {
        int reports[2];
        int hold[2] = {-1, -1};
        int output[2];
        if (::pipe2(reports, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0 ||
            (held && ::pipe2(hold, O_CLOEXEC) != 0)) {
            ADD_FAILURE() << "no pipes";
            return;
        }
        m_process = ::fork();
        if (m_process == 0) {
            // The descriptors are dup'ed to fixed numbers, which the copy inherits.
            ::dup2(output[1], STDOUT_FILENO);
            ::dup2(reports[1], ReportNumber);
            ::setenv(InjectedFaults::ReportDescriptor, "3", 1);
            if (held) {
                ::dup2(hold[0], HoldNumber);
                ::setenv(InjectedFaults::HoldDescriptor, "4", 1);
            }
            for (const char* fault : faults) ::setenv(fault, "1", 1);
            const QByteArray file = QFile::encodeName(path);
            ::execl(SAVING_COPY, SAVING_COPY, file.constData(), name, nullptr);
            ::_exit(127);
        }
        ::close(reports[1]);
        ::close(output[1]);
        m_reports = reports[0];
        m_output = output[0];
        if (held) {
            ::close(hold[0]);
            m_hold = hold[1];
        }
    }

    ~SavingCopy() {
        release();
        if (m_process > 0 && !m_ended) ::waitpid(m_process, nullptr, 0);
        for (const int fd : {m_reports, m_output}) {
            if (fd >= 0) ::close(fd);
        }
    }

    SavingCopy(const SavingCopy&) = delete;
    SavingCopy& operator=(const SavingCopy&) = delete;

    // The next report ('f' for a flush begun, 'l' for a lock asked for), or 0 once the
    // copy has ended.
    char nextReport() {
        char event = 0;
        return ::read(m_reports, &event, 1) == 1 ? event : 0;
    }

    // Whether the copy reported this event before it ended.
    bool reaches(char event) {
        for (char next = nextReport(); next != 0; next = nextReport()) {
            if (next == event) return true;
        }
        return false;
    }

    void release() {
        if (m_hold >= 0) ::close(m_hold);
        m_hold = -1;
    }

    Outcome finish() {
        QByteArray printed;
        char buffer[256];
        ssize_t received = 0;
        while ((received = ::read(m_output, buffer, sizeof buffer)) > 0) {
            printed.append(buffer, received);
        }
        int status = 0;
        ::waitpid(m_process, &status, 0);
        m_ended = true;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1)
            << "the copy ended with status " << status;
        return {WIFEXITED(status) && WEXITSTATUS(status) == 0, QString::fromUtf8(printed)};
    }

private:
    static constexpr int ReportNumber = 3;
    static constexpr int HoldNumber = 4;

    pid_t m_process = -1;
    bool m_ended = false;
    int m_reports = -1;
    int m_output = -1;
    int m_hold = -1;
};

class GbkLineAppenderFaultTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("保存的记录.txt"));
};

// A save that fails takes back what it wrote, whatever step failed, and removes a file
// that it made. A file system without locks still takes saves.
struct Fault {
    const char* name;
    const char* fault;
    std::optional<QByteArray> before;
    const char* reason;  // empty when the save succeeds
};

void PrintTo(const Fault& row, std::ostream* out) { *out << row.name; }

class GbkLineAppenderSingleFaultTest : public GbkLineAppenderFaultTest,
                                       public ::testing::WithParamInterface<Fault> {};

TEST_P(GbkLineAppenderSingleFaultTest, EndsWithTheWholeBlockOrNoneOfIt) {
    const Fault& row = GetParam();
    if (row.before) writeFile(path, *row.before);

    SavingCopy copy(path, "A", {row.fault});
    const Outcome outcome = copy.finish();

    const bool saves = QByteArray(row.reason).isEmpty();
    EXPECT_EQ(outcome.saved, saves);
    EXPECT_EQ(outcome.reason, QString::fromUtf8(row.reason));
    if (saves) {
        EXPECT_EQ(contents(path), row.before.value_or(QByteArray()) + block("A"));
    } else {
        EXPECT_EQ(contents(path), row.before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, GbkLineAppenderSingleFaultTest,
    ::testing::Values(Fault{"WriteInterruptedPartWay", InjectedFaults::InterruptWrite,
                            "earlier\r\n", "操作被中断"},
                      // The line break that ends a last line goes with the block.
                      Fault{"WriteInterruptedAfterALineLeftUnended", InjectedFaults::InterruptWrite,
                            "earlier", "操作被中断"},
                      Fault{"FlushFails", InjectedFaults::FailFileFlush, "earlier\r\n",
                            "读写磁盘时发生输入输出错误"},
                      Fault{"FlushOfANewFileFails", InjectedFaults::FailFileFlush, std::nullopt,
                            "读写磁盘时发生输入输出错误"},
                      Fault{"FlushOfTheFolderFails", InjectedFaults::FailFolderFlush, std::nullopt,
                            "读写磁盘时发生输入输出错误"},
                      Fault{"NoLocks", InjectedFaults::NoLocks, "earlier\r\n", ""}),
    [](const ::testing::TestParamInfo<Fault>& row) { return row.param.name; });

// Copy A has written its block and waits in its flush, which will fail; copy B saves
// meanwhile. B's block must outlive A's failure, whether A found the file or made it.
struct Start {
    const char* name;
    std::optional<QByteArray> before;
};

void PrintTo(const Start& row, std::ostream* out) { *out << row.name; }

class GbkLineAppenderTwoCopiesTest : public GbkLineAppenderFaultTest,
                                     public ::testing::WithParamInterface<Start> {};

TEST_P(GbkLineAppenderTwoCopiesTest, AFailedSaveLeavesTheOtherCopysBlock) {
    if (GetParam().before) writeFile(path, *GetParam().before);

    SavingCopy failing(path, "A", {InjectedFaults::FailFileFlush}, true);
    ASSERT_TRUE(failing.reaches('f'));
    SavingCopy saving(path, "B", {});
    // B either waits for A's lock or, where nothing makes it wait, flushes its block or
    // ends; only then does A's flush go on and fail.
    const char reached = saving.nextReport();
    failing.release();

    const Outcome failed = failing.finish();
    const Outcome saved = saving.finish();
    EXPECT_FALSE(failed.saved);
    EXPECT_EQ(failed.reason, "读写磁盘时发生输入输出错误");
    EXPECT_TRUE(saved.saved) << saved.reason.toStdString();
    EXPECT_EQ(contents(path), GetParam().before.value_or(QByteArray()) + block("B"))
        << "B first reported " << (reached ? reached : '0');
}

INSTANTIATE_TEST_SUITE_P(Starts, GbkLineAppenderTwoCopiesTest,
                         ::testing::Values(Start{"FileThere", "earlier\r\n"},
                                           Start{"NoFileYet", std::nullopt}),
                         [](const ::testing::TestParamInfo<Start>& row) { return row.param.name; });

}  // namespace
