#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>

#include "platform/system/FileErrorText.h"
#include "platform/system/GbkLineAppender.h"
#include "tests/support/Files.h"
#include "tests/support/Printers.h"

namespace {

mode_t kindAt(const QString& path) {
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 ? entry.st_mode & S_IFMT : 0;
}

// The text of a failed append; none for one that succeeded.
QString reasonOf(const FileError& error) { return error ? fileErrorText(error) : QString(); }

// Runs one append in a child process, after `prepare` has given that process alone what
// the case needs (another user, a file-size limit), and brings back its error. A child
// that a signal ends fails the test; an alarm ends one that blocks, so that a save that
// would wait for ever fails the test instead of stalling the run.
FileError appendInChild(const QString& path, const QStringList& lines,
                        const std::function<void()>& prepare = {}) {
    int channel[2];
    if (::pipe(channel) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {FileErrorReason::Unnamed};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(20);
        if (prepare) prepare();
        const FileError error = GbkLineAppender().appendLines(path, lines);
        const bool sent = ::write(channel[1], &error, sizeof error) == sizeof error;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    FileError error;
    // A child that sends nothing has failed.
    if (::read(channel[0], &error, sizeof error) != sizeof error)
        error = {FileErrorReason::Unnamed};
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child ended with signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return error;
}

// Root may write anywhere whatever the permissions say, so a child that runs as root
// becomes the unprivileged user for good before it saves.
void becomeUnprivileged() {
    if (::geteuid() != 0) return;
    constexpr uid_t Nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0) {
        ::_exit(2);
    }
}

class GbkLineAppenderTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    QString path = directory.filePath(QStringLiteral("保存的记录.txt"));
    GbkLineAppender appender;
};

TEST_F(GbkLineAppenderTest, WritesCodePage936WithCrLfAndKeepsWhatWasThere) {
    writeFile(path, "before\r\n");
    const FileError error =
        appender.appendLines(path, {QStringLiteral("日期："), QString(), QStringLiteral("无记录")});
    ASSERT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(path).toHex(' '),
              QByteArray("before\r\n\xc8\xd5\xc6\xda\xa3\xba\r\n\r\n\xce\xde\xbc\xc7\xc2\xbc\r\n")
                  .toHex(' '));
}

// A file edited by hand, or written by another program, may end amid a line.
TEST_F(GbkLineAppenderTest, ALastLineWithoutALineBreakIsEndedBeforeTheBlock) {
    writeFile(path, "before");
    const FileError error = appender.appendLines(path, {"x"});
    ASSERT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(path), "before\r\nx\r\n");
}

// A file that may be written but not read cannot show how it ends; it still takes the
// block, as it always did.
TEST_F(GbkLineAppenderTest, AFileThatCannotBeReadIsStillWritten) {
    writeFile(path, "before");
    const QByteArray file = QFile::encodeName(path);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(file.constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(directory.path()).constData(), 0711), 0);
    }
    ASSERT_EQ(::chmod(file.constData(), 0200), 0);

    const FileError error = appendInChild(path, {"x"}, becomeUnprivileged);
    ::chmod(file.constData(), 0600);
    EXPECT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(path), "beforex\r\n");
}

TEST_F(GbkLineAppenderTest, ADirectoryWhereTheFileShouldBeFails) {
    ASSERT_TRUE(QDir(directory.path()).mkdir(QStringLiteral("保存的记录.txt")));
    const FileError error = appender.appendLines(path, {QStringLiteral("x")});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "该位置是一个文件夹");
}

TEST_F(GbkLineAppenderTest, AMissingDirectoryFails) {
    const FileError error =
        appender.appendLines(directory.filePath(QStringLiteral("gone/file.txt")), {"x"});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "所在的文件夹不存在");
}

// Root may write anywhere, so the test gives up that right for the write when it runs
// as root.
TEST_F(GbkLineAppenderTest, AReadOnlyDirectoryFailsAndCreatesNothing) {
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(directory.path(), readOnly | QFile::WriteOwner));
    const QString locked = directory.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, readOnly));
    const bool asRoot = geteuid() == 0;
    if (asRoot) setfsuid(65534);
    const FileError error = appender.appendLines(locked + "/file.txt", {"x"});
    if (asRoot) setfsuid(0);
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "没有写入权限");
    EXPECT_FALSE(QFile::exists(locked + "/file.txt"));
}

// A dangling link is no missing folder: the folder is there, the link leads nowhere.
TEST_F(GbkLineAppenderTest, ADanglingSymbolicLinkIsNamedAsSuch) {
    ASSERT_TRUE(QFile::link(directory.filePath(QStringLiteral("gone.txt")), path));
    const FileError error = appender.appendLines(path, {"x"});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "该位置是一个指向不存在位置的符号链接");
    EXPECT_FALSE(QFile::exists(directory.filePath(QStringLiteral("gone.txt"))));
}

// A folder that may be written but not read cannot be opened to flush its entries;
// the file's own flush has put the data on the disk, and the save stands.
TEST_F(GbkLineAppenderTest, AFolderThatCannotBeReadStillTakesANewFile) {
    const QByteArray folder = QFile::encodeName(directory.filePath(QStringLiteral("drop")));
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(folder.constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(directory.path()).constData(), 0711), 0);
    }
    ASSERT_EQ(::chmod(folder.constData(), 0300), 0);
    const QString file = QFile::decodeName(folder) + QStringLiteral("/保存的记录.txt");

    const FileError error = appendInChild(file, {"x"}, becomeUnprivileged);
    ::chmod(folder.constData(), 0700);
    EXPECT_FALSE(error) << reasonOf(error).toStdString();
    EXPECT_EQ(fileContents(file), "x\r\n");
}

// Whatever stands at the path in place of a file, the save is refused at once and the
// thing is left as it was: opening a named pipe without a reader would otherwise wait
// for one for ever, and writing to a pipe, a socket or a device loses the block.
struct NotAFile {
    const char* name;
    std::function<void(const QByteArray& path, int& reader)> make;
};

void PrintTo(const NotAFile& row, std::ostream* out) { *out << row.name; }

class GbkLineAppenderNotAFileTest : public GbkLineAppenderTest,
                                    public ::testing::WithParamInterface<NotAFile> {};

TEST_P(GbkLineAppenderNotAFileTest, IsRefusedWithoutWaitingOrWriting) {
    int reader = -1;
    GetParam().make(QFile::encodeName(path), reader);
    const mode_t kind = kindAt(path);
    ASSERT_NE(kind, 0u);

    const FileError error = appendInChild(path, {"x"});
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "该位置不是普通文件");
    EXPECT_EQ(kindAt(path), kind);
    if (reader >= 0) {
        char received = 0;
        EXPECT_LE(::read(reader, &received, 1), 0) << "bytes reached the pipe";
        ::close(reader);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GbkLineAppenderNotAFileTest,
    ::testing::Values(
        NotAFile{"NamedPipe", [](const QByteArray& path,
                                 int&) { ASSERT_EQ(::mkfifo(path.constData(), 0666), 0); }},
        NotAFile{"NamedPipeWithAReader",
                 [](const QByteArray& path, int& reader) {
                     ASSERT_EQ(::mkfifo(path.constData(), 0666), 0);
                     reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                     ASSERT_GE(reader, 0);
                 }},
        NotAFile{"Device", [](const QByteArray& path,
                              int&) { ASSERT_EQ(::symlink("/dev/full", path.constData()), 0); }},
        NotAFile{"Socket",
                 [](const QByteArray& path, int&) {
                     const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                     ASSERT_GE(socket, 0);
                     sockaddr_un address{};
                     address.sun_family = AF_UNIX;
                     ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
                     std::memcpy(address.sun_path, path.constData(),
                                 static_cast<std::size_t>(path.size()));
                     ASSERT_EQ(
                         ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                     ::close(socket);
                 }}),
    [](const ::testing::TestParamInfo<NotAFile>& row) { return row.param.name; });

// A file-size limit (ulimit -f) below the end of the block fails the write with EFBIG,
// whether the block would cross the limit part-way, as a disk that fills up during the
// write would, or the file already reaches it. The process goes on and the file is as
// it was; without the signal ignored, SIGXFSZ would end the process amid the write.
struct SizeLimit {
    const char* name;
    QByteArray before;
    rlim_t limit;
};

void PrintTo(const SizeLimit& row, std::ostream* out) { *out << row.name; }

class GbkLineAppenderSizeLimitTest : public GbkLineAppenderTest,
                                     public ::testing::WithParamInterface<SizeLimit> {};

TEST_P(GbkLineAppenderSizeLimitTest, FailsAndLeavesTheFileAsItWas) {
    writeFile(path, GetParam().before);
    const rlim_t limit = GetParam().limit;
    const FileError error = appendInChild(path, {QString(40, QLatin1Char('a'))}, [limit] {
        ignoreFileSizeLimitSignal();
        rlimit limited{};
        ::getrlimit(RLIMIT_FSIZE, &limited);
        limited.rlim_cur = limit;
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) ::_exit(2);
    });
    EXPECT_TRUE(error);
    EXPECT_EQ(reasonOf(error), "文件已达到允许的最大大小");
    EXPECT_EQ(fileContents(path), GetParam().before);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, GbkLineAppenderSizeLimitTest,
    ::testing::Values(SizeLimit{"CrossedPartWay", "kept\r\n", 20},
                      SizeLimit{"AlreadyReached", QByteArray(8192, 'k'), 4096}),
    [](const ::testing::TestParamInfo<SizeLimit>& row) { return row.param.name; });

TEST(GbkEncodingTest, TextOutsideCodePage936IsRefused) {
    bool encodable = true;
    EXPECT_TRUE(encodeGbkLines({QStringLiteral("😀")}, &encodable).isEmpty());
    EXPECT_FALSE(encodable);
}

}  // namespace
