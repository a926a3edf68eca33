#include "JournalFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <utility>

namespace {

// Another copy starting at the same moment may be recovering a journal of this name.
constexpr int MaxCreateAttempts = 8;

// Only this copy's lock keeps other copies off its journal; a file system without locks
// leaves it unguarded, as it does the record file.
bool lockedForThisCopy(AppendFile& file) {
    const LockAttempt attempt = file.tryLock();
    return attempt.result == LockAttempt::Result::Taken ||
           attempt.result == LockAttempt::Result::NoLocks;
}

}  // namespace

JournalFile::JournalFile(std::unique_ptr<AppendFile> file, QString path, qint64 size)
    : m_file(std::move(file)), m_path(std::move(path)), m_size(size) {}

// A copy that starts while another recovers may find a name taken, or its new file
// locked and removed by that recovery before it locked it: it tries another name.
FileError JournalFile::create(const QString& folder, std::unique_ptr<JournalFile>& journal) {
    if (!QDir().mkpath(folder)) return {FileErrorReason::FolderNotMade};
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    const QString stem = QStringLiteral("%1/%2-%3")
                             .arg(folder)
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    for (int attempt = 0; attempt < MaxCreateAttempts; ++attempt) {
        const QString path = stem + QStringLiteral("-%1").arg(attempt) + JournalSuffix;
        AppendOpening made = files->createNew(path);
        if (made.error.reason == FileErrorReason::AlreadyExists) continue;
        if (made.error) return made.error;
        if (!made.file || !lockedForThisCopy(*made.file) || !surelyStillAtPath(*made.file)) {
            continue;
        }
        journal.reset(new JournalFile(std::move(made.file), path, 0));
        journal->m_flusher = std::thread([raw = journal.get()] { raw->flushWhenAsked(); });
        return {};
    }
    return {FileErrorReason::KeepsChanging};
}

std::unique_ptr<JournalFile> JournalFile::takeOver(const QString& path) {
    AppendOpening opened = systemAppendFileSystem()->openExisting(path);
    if (!opened.file) return nullptr;
    const LockAttempt attempt = opened.file->tryLock();
    if (attempt.result != LockAttempt::Result::Taken || !surelyStillAtPath(*opened.file)) {
        return nullptr;
    }
    qint64 size = 0;
    if (opened.file->readSize(size)) return nullptr;
    return std::unique_ptr<JournalFile>(new JournalFile(std::move(opened.file), path, size));
}

QStringList JournalFile::journalsIn(const QString& folder) {
    QStringList paths;
    const QDir directory(folder);
    for (const QString& name :
         directory.entryList({QLatin1Char('*') + JournalSuffix}, QDir::Files, QDir::Name)) {
        paths << directory.filePath(name);
    }
    return paths;
}

JournalFile::~JournalFile() {
    if (!m_flusher.joinable()) return;
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_flusher.join();
}

FileError JournalFile::write(const QByteArray& bytes) {
    {
        const std::scoped_lock lock(m_writing);
        if (const FileError error = m_file->writeAtEnd(bytes, m_size)) return error;
        m_size += bytes.size();
    }
    if (m_flusher.joinable()) {
        {
            const std::scoped_lock lock(m_mutex);
            m_flushAsked = true;
        }
        m_changed.notify_all();
    }
    return {};
}

FileError JournalFile::flushNow() { return m_file->flush(); }

FileError JournalFile::readAll(QByteArray& bytes) {
    const std::scoped_lock lock(m_writing);
    return m_file->readEnding(m_size, m_size, bytes);
}

FileError JournalFile::remove() { return m_file->remove(); }

// Entries written while a flush is under way are flushed together by the next one.
void JournalFile::flushWhenAsked() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_flushAsked; });
        if (!m_flushAsked) return;
        m_flushAsked = false;
        lock.unlock();
        static_cast<void>(m_file->flush());
        lock.lock();
    }
}
