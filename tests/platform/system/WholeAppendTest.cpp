// The save's steps over files in memory that fail where a case asks: what a failed save
// takes back, whatever step failed, how it waits for another copy's lock, and how a block
// starts on a line of its own whatever the file ends with. The same steps run on every
// system; this shows them on Windows too, where no test makes the system's own calls fail.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

#include "platform/system/FileErrorText.h"
#include "platform/system/WholeAppend.h"
#include "tests/support/Printers.h"

namespace {

using namespace std::chrono_literals;

enum class Fault {
    None,
    // The write stops half-way and then fails.
    WriteStopsPartWay,
    FlushFails,
    // Another copy holds the lock for longer than a save waits.
    LockHeldElsewhere,
    // While the save waits for the lock, the file at the path is removed and another
    // made in its place.
    ReplacedWhileLocking,
    // The file may be written but not read.
    WriteOnly,
};

// The one path's file: its bytes, or none when there is no file. A file that replaces
// another is another object; an opened file keeps the bytes it was opened with.
struct Disk {
    Fault fault = Fault::None;
    std::shared_ptr<QByteArray> atPath;
    std::chrono::milliseconds waited{0};
    int lockTries = 0;
};

class MemoryFile final : public AppendFile {
public:
    MemoryFile(Disk& disk, std::shared_ptr<QByteArray> bytes)
        : m_disk(disk), m_bytes(std::move(bytes)) {}

    LockAttempt tryLock() override {
        if (m_disk.fault == Fault::LockHeldElsewhere) return {LockAttempt::Result::HeldElsewhere};
        if (m_disk.fault == Fault::ReplacedWhileLocking && m_disk.lockTries++ == 0) {
            m_disk.atPath = std::make_shared<QByteArray>();
        }
        return {LockAttempt::Result::Taken};
    }
    FileError stillAtPath(bool& atPath) override {
        atPath = m_disk.atPath == m_bytes;
        return {};
    }
    FileError readIdentity(FileIdentity& identity) override {
        identity = {1, reinterpret_cast<quintptr>(m_bytes.get())};
        return {};
    }
    FileError readSize(qint64& size) override {
        size = m_bytes->size();
        return {};
    }
    FileError readEnding(qint64 end, qint64 count, QByteArray& ending) override {
        ending = m_disk.fault == Fault::WriteOnly ? QByteArray() : m_bytes->left(end).right(count);
        return {};
    }
    FileError flushFolderEntry() override { return {}; }
    FileError writeAtEnd(const QByteArray& bytes, qint64 end) override {
        *m_bytes = m_bytes->left(end);
        if (m_disk.fault == Fault::WriteStopsPartWay) {
            m_bytes->append(bytes.left(bytes.size() / 2));
            return {FileErrorReason::Interrupted};
        }
        m_bytes->append(bytes);
        return {};
    }
    FileError flush() override {
        if (m_disk.fault == Fault::FlushFails) return {FileErrorReason::InputOutput};
        return {};
    }
    FileError truncate(qint64 size) override {
        m_bytes->truncate(size);
        return {};
    }
    FileError remove() override {
        if (m_disk.atPath == m_bytes) m_disk.atPath.reset();
        return {};
    }

private:
    Disk& m_disk;
    std::shared_ptr<QByteArray> m_bytes;
};

class MemoryFileSystem final : public AppendFileSystem {
public:
    explicit MemoryFileSystem(Disk& disk) : m_disk(disk) {}

    AppendOpening createNew(const QString&) override {
        if (m_disk.atPath) return {nullptr, {FileErrorReason::AlreadyExists}};
        m_disk.atPath = std::make_shared<QByteArray>();
        return {std::make_unique<MemoryFile>(m_disk, m_disk.atPath), {}};
    }
    AppendOpening openExisting(const QString&) override {
        if (!m_disk.atPath) return {};
        return {std::make_unique<MemoryFile>(m_disk, m_disk.atPath), {}};
    }
    FileError pause(std::chrono::milliseconds duration) override {
        m_disk.waited += duration;
        return {};
    }
    // A save never renames.
    FileError rename(const QString&, const QString&) override {
        return {FileErrorReason::NotSupported};
    }
    FileError flushFolder(const QString&) override { return {}; }

private:
    Disk& m_disk;
};

struct Case {
    const char* name;
    std::optional<QByteArray> before;
    Fault fault;
    const char* reason;  // empty when the save succeeds
    std::optional<QByteArray> after;
    std::chrono::milliseconds waited;
};

void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class WholeAppendTest : public ::testing::TestWithParam<Case> {};

TEST_P(WholeAppendTest, EndsWithTheWholeBlockOrNoneOfIt) {
    const Case& row = GetParam();
    Disk disk;
    disk.fault = row.fault;
    if (row.before) disk.atPath = std::make_shared<QByteArray>(*row.before);
    MemoryFileSystem files(disk);

    const FileError error = appendWhole(files, QStringLiteral("记录.txt"), "block\r\n");

    EXPECT_EQ(!error, QByteArray(row.reason).isEmpty());
    EXPECT_EQ(error ? fileErrorText(error) : QString(), QString::fromUtf8(row.reason));
    EXPECT_EQ(disk.atPath ? std::optional(*disk.atPath) : std::nullopt, row.after);
    EXPECT_EQ(disk.waited, row.waited);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WholeAppendTest,
    ::testing::Values(
        Case{"WriteStopsPartWay", "earlier\r\n", Fault::WriteStopsPartWay, "操作被中断",
             "earlier\r\n", 0ms},
        Case{"FlushFails", "earlier\r\n", Fault::FlushFails, "读写磁盘时发生输入输出错误",
             "earlier\r\n", 0ms},
        Case{"FlushOfANewFileFails", std::nullopt, Fault::FlushFails, "读写磁盘时发生输入输出错误",
             std::nullopt, 0ms},
        // 300 tries, 10 ms apart: about three seconds, and then the file as it was.
        Case{"LockHeldElsewhere", "earlier\r\n", Fault::LockHeldElsewhere,
             "文件暂时被其他程序占用，请稍后再试", "earlier\r\n", 2990ms},
        // The block goes to the file now at the path, not to the one that was removed.
        Case{"ReplacedWhileLocking", "earlier\r\n", Fault::ReplacedWhileLocking, "", "block\r\n",
             0ms},
        // A last line left without a line break (an edit by hand, another program) is
        // ended first; a take-back removes that line break with the block.
        Case{"Ended", "earlier\r\n", Fault::None, "", "earlier\r\nblock\r\n", 0ms},
        Case{"Empty", "", Fault::None, "", "block\r\n", 0ms},
        Case{"NotEnded", "earlier", Fault::None, "", "earlier\r\nblock\r\n", 0ms},
        Case{"EndedByALineFeedAlone", "\n", Fault::None, "", "\nblock\r\n", 0ms},
        Case{"NotEndedAndWriteStopsPartWay", "earlier", Fault::WriteStopsPartWay, "操作被中断",
             "earlier", 0ms},
        // What cannot be read is taken to end its lines, as everything saved here does.
        Case{"NotEndedAndWriteOnly", "earlier", Fault::WriteOnly, "", "earlierblock\r\n", 0ms}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

}  // namespace
