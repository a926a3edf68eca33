#include "JournalFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Another copy starting at the same moment may be recovering a journal of this name.
constexpr int MaxCreateAttempts = 8;
// Each journal is set aside once, so a name is taken only where a folder refuses names;
// the tries end there.
constexpr int MaxSetAsideNames = 100;
// A full disk may have room again soon: failed bytes are tried again after this pause
// too, so that the last entries do not wait for a next one to reach the file. One refused
// write a second costs nothing.
constexpr auto RetryPause = 1s;

// Only this copy's lock keeps other copies off its journal; a file system without locks
// leaves it unguarded, as it does the record file. A file that another copy removed or
// replaced before the lock was taken is not this copy's.
FileError lockForThisCopy(AppendFile& file) {
    const LockAttempt attempt = file.tryLock();
    if (attempt.result == LockAttempt::Result::HeldElsewhere) {
        return {FileErrorReason::HeldByAnotherProgram};
    }
    if (attempt.result == LockAttempt::Result::Failed) return attempt.error;
    return surelyStillAtPath(file) ? FileError{} : FileError{FileErrorReason::KeepsChanging};
}

// A journal named in another way is taken over all the same, and its name is its run's.
JournalName nameOf(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    if (const std::optional<JournalName> name = parseJournalName(fileName)) return *name;
    return {fileName.endsWith(JournalSuffix) ? fileName.chopped(JournalSuffix.size()) : fileName};
}

// A file that opened for writing only reads as empty, which a recovery would take for a
// journal without entries, and remove.
FileError checkReadable(AppendFile& file, qint64 size) {
    if (size == 0) return {};
    QByteArray last;
    if (const FileError error = file.readEnding(size, 1, last)) return error;
    return last.size() == 1 ? FileError{} : FileError{FileErrorReason::NoReadPermission};
}

}  // namespace

QList<JournalFile::Found> JournalFile::journalsIn(AppendFileSystem& files, const QString& folder) {
    QList<Found> found;
    const QDir directory(folder);
    for (const QString& fileName : files.namesIn(folder, JournalSuffix)) {
        if (const std::optional<JournalName> name = parseJournalName(fileName)) {
            found.append({directory.filePath(fileName), name->run, name->generation});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& one, const Found& other) {
        return std::tie(one.run, one.generation) < std::tie(other.run, other.generation);
    });
    return found;
}

// A copy that starts while another recovers may find a name taken, or its new file
// locked and removed by that recovery before it locked it: it tries another name.
FileError JournalFile::create(AppendFileSystem& files, const QString& folder,
                              std::unique_ptr<JournalFile>& journal) {
    if (const FileError error = files.makeFolder(folder)) return error;
    const QString stem = QStringLiteral("%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    for (int attempt = 0; attempt < MaxCreateAttempts; ++attempt) {
        const QString path = QDir(folder).filePath(
            journalFileName({QStringLiteral("%1-%2").arg(stem).arg(attempt)}));
        AppendOpening made = files.createNew(path);
        if (made.error.reason == FileErrorReason::AlreadyExists) continue;
        if (made.error) return made.error;
        if (!made.file || lockForThisCopy(*made.file)) continue;
        // A power cut could otherwise take the new file's name from the folder, and the
        // entries with it.
        if (const FileError error = files.flushFolder(folder)) {
            static_cast<void>(made.file->remove());
            return error;
        }
        journal.reset(new JournalFile(files, path, std::move(made.file), 0));
        return {};
    }
    return {FileErrorReason::KeepsChanging};
}

// Held by a running copy, gone or replaced meanwhile: not for this caller. On a file
// system without locks a running copy's journal cannot be told from an ended one's, and
// every journal stays where it is.
FileError JournalFile::takeOver(AppendFileSystem& files, const QString& path,
                                std::unique_ptr<JournalFile>& journal) {
    AppendOpening opened = files.openExisting(path);
    if (opened.error) return opened.error;
    if (!opened.file || opened.file->tryLock().result != LockAttempt::Result::Taken ||
        !surelyStillAtPath(*opened.file)) {
        return {};
    }
    qint64 size = 0;
    if (const FileError error = opened.file->readSize(size)) return error;
    if (const FileError error = checkReadable(*opened.file, size)) return error;
    journal.reset(new JournalFile(files, path, std::move(opened.file), size));
    return {};
}

FileError JournalFile::setAside(AppendFileSystem& files, const QString& path,
                                QString& setAsidePath) {
    for (int attempt = 1; attempt <= MaxSetAsideNames; ++attempt) {
        QString name = path + QStringLiteral(".unreadable");
        if (attempt > 1) name += QStringLiteral("-%1").arg(attempt);
        const FileError error = files.rename(path, name);
        if (error.reason == FileErrorReason::AlreadyExists) continue;
        if (error) return error;
        setAsidePath = name;
        return files.flushFolder(QFileInfo(path).path());
    }
    return {FileErrorReason::AlreadyExists};
}

JournalFile::JournalFile(AppendFileSystem& files, const QString& path,
                         std::unique_ptr<AppendFile> file, qint64 size)
    : m_files(files),
      m_folder(QFileInfo(path).path()),
      m_name(nameOf(path)),
      m_generationTried(m_name.generation),
      m_file(std::move(file)),
      m_path(path),
      m_size(size) {
    m_writer = std::thread([this] { writeHandedOver(); });
    m_flusher = std::thread([this] { flushWritten(); });
}

// A removed journal's bytes are wanted by no one, and the program's end does not wait
// for them.
JournalFile::~JournalFile() {
    bool removed = false;
    {
        const std::scoped_lock lock(m_mutex);
        removed = m_removed;
    }
    if (!removed) static_cast<void>(flushNow());
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_writerWakes.notify_one();
    m_flusherWakes.notify_one();
    m_writer.join();
    m_flusher.join();
}

void JournalFile::write(QByteArray bytes) {
    {
        const std::scoped_lock lock(m_mutex);
        handOver(false, std::move(bytes));
    }
    m_writerWakes.notify_one();
}

FileError JournalFile::writeDurably(QByteArray bytes, std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    return waitUntil(Reached::Durable, handOver(false, std::move(bytes)), lock, wait);
}

FileError JournalFile::flushNow() {
    std::unique_lock lock(m_mutex);
    return waitUntil(Reached::Durable, m_handedOver, lock, std::nullopt);
}

// The file grows past `end` meanwhile, or makes way for a new generation: the file held
// here still reads as it was up to there, also once removed from its folder.
FileError JournalFile::read(qint64 pieceSize,
                            const std::function<void(const QByteArray& piece)>& consume) {
    Q_ASSERT_X(pieceSize > 0, "JournalFile::read", "a piece holds at least one byte");
    std::shared_ptr<AppendFile> file;
    qint64 end = 0;
    {
        std::unique_lock lock(m_mutex);
        if (const FileError error = waitUntil(Reached::Written, m_handedOver, lock, std::nullopt)) {
            return error;
        }
        file = m_file;
        end = m_size;
    }
    for (qint64 start = 0; start < end;) {
        const qint64 size = std::min(pieceSize, end - start);
        QByteArray piece;
        if (const FileError error = file->readEnding(start + size, size, piece)) return error;
        // Cut short by another program.
        if (piece.size() != size) return {FileErrorReason::InputOutput};
        consume(piece);
        start += size;
    }
    return {};
}

void JournalFile::startNextGeneration(QByteArray snapshot) {
    {
        const std::scoped_lock lock(m_mutex);
        handOver(true, std::move(snapshot));
    }
    m_writerWakes.notify_one();
}

// A generation under way is finished first: its new file would otherwise outlive this
// removal.
FileError JournalFile::remove() {
    std::shared_ptr<AppendFile> file;
    {
        std::unique_lock lock(m_mutex);
        m_removed = true;
        m_progressed.wait(lock, [this] { return !m_switching; });
        file = m_file;
    }
    if (const FileError error = file->remove()) return error;
    return m_files.flushFolder(m_folder);
}

QString JournalFile::path() const {
    const std::scoped_lock lock(m_mutex);
    return m_path;
}

// A new handover is the moment to try again what failed before it.
quint64 JournalFile::handOver(bool nextGeneration, QByteArray bytes) {
    m_queue.push_back({nextGeneration, std::move(bytes), ++m_handedOver});
    m_writeHeld = false;
    return m_handedOver;
}

// A caller that waits has the writes and flushes that failed tried again at once.
FileError JournalFile::waitUntil(Reached reached, quint64 number,
                                 std::unique_lock<std::mutex>& lock,
                                 std::optional<std::chrono::milliseconds> wait) {
    const quint64 failures = m_failures;
    m_writeHeld = false;
    m_flushHeld = false;
    m_writerWakes.notify_one();
    m_flusherWakes.notify_one();
    const auto hasReached = [&] {
        return (reached == Reached::Written ? m_written : m_durable) >= number;
    };
    const auto done = [&] { return hasReached() || m_failures != failures; };
    if (!wait) {
        m_progressed.wait(lock, done);
    } else if (!m_progressed.wait_for(lock, *wait, done)) {
        return {FileErrorReason::NotResponding};
    }
    return hasReached() ? FileError{} : m_lastFailure;
}

// With the lock held: a waiter hears of the failure, and the thread that failed waits for
// a reason to try again.
void JournalFile::noteFailure(const FileError& error, bool& held) {
    ++m_failures;
    m_lastFailure = error;
    held = true;
}

// The writer's thread: what was handed over, in order. Consecutive bytes go out in one
// write.
void JournalFile::writeHandedOver() {
    std::unique_lock lock(m_mutex);
    const auto ready = [this] { return m_stopping || (!m_queue.empty() && !m_writeHeld); };
    for (;;) {
        if (m_writeHeld && !m_writerWakes.wait_for(lock, RetryPause, ready)) m_writeHeld = false;
        m_writerWakes.wait(lock, ready);
        if (m_stopping) return;
        if (m_queue.front().nextGeneration) {
            startGeneration(lock);
        } else {
            writeBytes(lock);
        }
    }
}

// The bytes stay queued until they are in the file.
void JournalFile::writeBytes(std::unique_lock<std::mutex>& lock) {
    QByteArray bytes;
    quint64 last = 0;
    for (const Handover& handover : m_queue) {
        if (handover.nextGeneration) break;
        bytes += handover.bytes;
        last = handover.number;
    }
    const std::shared_ptr<AppendFile> file = m_file;
    const qint64 end = m_size;
    lock.unlock();
    const FileError error = writeOrTakeBack(*file, bytes, end);
    lock.lock();
    if (error) {
        noteFailure(error, m_writeHeld);
    } else {
        while (!m_queue.empty() && m_queue.front().number <= last) m_queue.pop_front();
        m_written = last;
        m_size = end + bytes.size();
        m_flushHeld = false;
        m_flusherWakes.notify_one();
    }
    m_progressed.notify_all();
}

// A write that fails part-way is taken back to where the last whole one ended, so that
// the next write does not land after half an entry. Where even that fails, the next
// write first takes it back.
FileError JournalFile::writeOrTakeBack(AppendFile& file, const QByteArray& bytes, qint64 end) {
    if (m_tornEnd) {
        if (const FileError error = file.truncate(end)) return error;
        m_tornEnd = false;
    }
    const FileError error = file.writeAtEnd(bytes, end);
    if (error) m_tornEnd = static_cast<bool>(file.truncate(end));
    return error;
}

// A generation that cannot be made leaves the current file in use, and is not tried
// again: the next snapshot will be newer. The old file is gone before anyone who waits
// for the switch is told of it.
void JournalFile::startGeneration(std::unique_lock<std::mutex>& lock) {
    const Handover handover = m_queue.front();
    m_queue.pop_front();
    if (!m_removed) {
        m_switching = true;
        lock.unlock();
        const QString path =
            QDir(m_folder).filePath(journalFileName({m_name.run, ++m_generationTried}));
        std::unique_ptr<AppendFile> made;
        const FileError error = makeGeneration(path, handover.bytes, made);
        if (!error) {
            std::shared_ptr<AppendFile> old;
            {
                const std::scoped_lock switching(m_mutex);
                old = std::exchange(m_file, std::move(made));
                m_path = path;
                m_size = handover.bytes.size();
            }
            retire(std::move(old));
        }
        lock.lock();
        m_switching = false;
        // The snapshot on the disk stands for everything handed over before it.
        if (!error) m_durable = std::max(m_durable, handover.number);
    }
    m_written = handover.number;
    m_flusherWakes.notify_one();
    m_progressed.notify_all();
}

// Locked before it holds anything, so that a copy that recovers ended runs never takes it,
// and on the disk with its name in the folder before the old file goes. A file made here
// and not finished is removed again; one that could not be locked is left to the copy
// that holds it, or to the next start, which finds no snapshot in it.
FileError JournalFile::makeGeneration(const QString& path, const QByteArray& snapshot,
                                      std::unique_ptr<AppendFile>& made) {
    AppendOpening opening = m_files.createNew(path);
    if (opening.error) return opening.error;
    if (!opening.file) return {FileErrorReason::KeepsChanging};
    AppendFile& file = *opening.file;
    if (const FileError error = lockForThisCopy(file)) return error;
    FileError error = file.writeAtEnd(snapshot, 0);
    if (!error) error = file.flush();
    if (!error) error = m_files.flushFolder(m_folder);
    if (error) {
        static_cast<void>(file.remove());
        return error;
    }
    made = std::move(opening.file);
    return {};
}

// An old file that cannot be removed keeps its lock while this copy runs. One whose
// removal does not reach the disk may come back after a power cut, behind the newer
// generation that stands for it.
void JournalFile::retire(std::shared_ptr<AppendFile> old) {
    if (old->remove()) {
        const std::scoped_lock lock(m_mutex);
        m_leftBehind.push_back(std::move(old));
        return;
    }
    static_cast<void>(m_files.flushFolder(m_folder));
}

// The flusher's thread: whatever was written since the last flush goes to the disk, so
// that writes that come during a flush go with the next one, and no write waits for one.
void JournalFile::flushWritten() {
    std::unique_lock lock(m_mutex);
    const auto ready = [this] { return m_stopping || (m_written > m_durable && !m_flushHeld); };
    for (;;) {
        if (m_flushHeld && !m_flusherWakes.wait_for(lock, RetryPause, ready)) m_flushHeld = false;
        m_flusherWakes.wait(lock, ready);
        if (m_stopping) return;
        const std::shared_ptr<AppendFile> file = m_file;
        const quint64 written = m_written;
        lock.unlock();
        const FileError error = file->flush();
        lock.lock();
        if (error) {
            noteFailure(error, m_flushHeld);
        } else {
            m_durable = std::max(m_durable, written);
        }
        m_progressed.notify_all();
    }
}
