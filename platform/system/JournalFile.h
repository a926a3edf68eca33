#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "AppendFileSystem.h"
#include "JournalNames.h"

// A journal file of one running copy of the program, in a folder of journals. The copy
// holds it under the same lock as a save holds the record file, for as long as it runs,
// so that another copy recovers it only once the copy that wrote it has ended. The caller
// only hands bytes over: one thread of the journal's own writes them at the file's end at
// once, so that they outlive the process, and another puts them on the disk soon after,
// so that neither the caller nor the next write waits for the disk. A run's journal moves
// to a new file, a generation, that starts with a snapshot, so that it never grows
// without bound.
class JournalFile {
public:
    // A journal of ours found in a folder.
    struct Found {
        QString path;
        QString run;
        int generation = 1;
    };
    // The journals in the folder, sorted by run, then generation; names of any other form
    // are left alone.
    [[nodiscard]] static QList<Found> journalsIn(AppendFileSystem& files, const QString& folder);
    // A new journal (generation 1) in the folder, made when missing, locked for this copy;
    // the folder is flushed after the file is made. A folder that cannot be made gives
    // FolderNotMade, as the system does not say why.
    [[nodiscard]] static FileError create(AppendFileSystem& files, const QString& folder,
                                          std::unique_ptr<JournalFile>& journal);
    // The journal at the path, locked for this caller. No error and no journal: a running
    // copy holds it, or it is gone. An error: it cannot be opened or read, and the caller
    // sets it aside.
    [[nodiscard]] static FileError takeOver(AppendFileSystem& files, const QString& path,
                                            std::unique_ptr<JournalFile>& journal);
    // Renames a journal that cannot be read to "<name>.unreadable", or "<name>.unreadable-2",
    // -3, ... when that name is taken, never over a file, and flushes the folder.
    [[nodiscard]] static FileError setAside(AppendFileSystem& files, const QString& path,
                                            QString& setAsidePath);

    // Writes and flushes what is queued, then ends the threads.
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Hands the bytes to the journal's thread; from any thread, with no file call on the
    // caller's. A write that fails is taken back whole, and its bytes are tried again,
    // first, with the next one, or after a pause.
    void write(QByteArray bytes);
    // Hands the bytes over and waits until they, and everything handed over before them,
    // are on the disk: at most `wait`, then NotResponding, and the bytes still go out
    // later. Otherwise the error of the write or the flush.
    [[nodiscard]] FileError writeDurably(QByteArray bytes, std::chrono::milliseconds wait);
    // Waits, without a bound, until everything handed over is on the disk; a write or
    // flush that fails once more gives its error.
    [[nodiscard]] FileError flushNow();
    // The current file from its start, in pieces of at most `pieceSize` bytes, once
    // everything handed over is written.
    [[nodiscard]] FileError read(qint64 pieceSize,
                                 const std::function<void(const QByteArray& piece)>& consume);
    // In order with the writes: makes the run's next file, which starts with the snapshot,
    // and removes the current one once the new one is on the disk. A new file that cannot
    // be made leaves the current one in use. The caller does not wait.
    void startNextGeneration(QByteArray snapshot);
    // Removes the current file from its folder and flushes the folder; it stays locked
    // until this object ends, and no later generation is made.
    [[nodiscard]] FileError remove();
    // The current file's path, which changes with each generation.
    [[nodiscard]] QString path() const;

private:
    // What was handed over, numbered in order: bytes, or the start of a generation with
    // its snapshot.
    struct Handover {
        bool nextGeneration = false;
        QByteArray bytes;
        quint64 number = 0;
    };
    enum class Reached { Written, Durable };

    JournalFile(AppendFileSystem& files, const QString& path, std::unique_ptr<AppendFile> file,
                qint64 size);
    // With the lock held; gives the handover's number.
    quint64 handOver(bool nextGeneration, QByteArray bytes);
    // With the lock held; without `wait`, waits without a bound.
    [[nodiscard]] FileError waitUntil(Reached reached, quint64 number,
                                      std::unique_lock<std::mutex>& lock,
                                      std::optional<std::chrono::milliseconds> wait);
    void noteFailure(const FileError& error, bool& held);
    void writeHandedOver();
    void writeBytes(std::unique_lock<std::mutex>& lock);
    void startGeneration(std::unique_lock<std::mutex>& lock);
    [[nodiscard]] FileError writeOrTakeBack(AppendFile& file, const QByteArray& bytes, qint64 end);
    [[nodiscard]] FileError makeGeneration(const QString& path, const QByteArray& snapshot,
                                           std::unique_ptr<AppendFile>& made);
    void retire(std::shared_ptr<AppendFile> old);
    void flushWritten();

    AppendFileSystem& m_files;
    const QString m_folder;
    const JournalName m_name;
    // The generation that the last new file was tried with; each try takes a new number,
    // so that a file left half-made by a failure never blocks the next try.
    int m_generationTried;
    // Whether a failed write's bytes may still be at the file's end; the writer's alone.
    bool m_tornEnd = false;

    mutable std::mutex m_mutex;
    // Each thread sleeps on its own, so that a write wakes the writer alone.
    std::condition_variable m_writerWakes;
    std::condition_variable m_flusherWakes;
    std::condition_variable m_progressed;
    std::shared_ptr<AppendFile> m_file;
    QString m_path;
    // Where the last whole write ended; written by the writer's thread alone.
    qint64 m_size;
    std::deque<Handover> m_queue;
    quint64 m_handedOver = 0;
    quint64 m_written = 0;
    quint64 m_durable = 0;
    // Failed writes and flushes so far, and the last one's error: a waiter is told of a
    // failure that came while it waited.
    quint64 m_failures = 0;
    FileError m_lastFailure;
    // After a failure, a thread tries again with the next handover, when a caller waits,
    // or after a pause; never in a loop against a full disk.
    bool m_writeHeld = false;
    bool m_flushHeld = false;
    bool m_switching = false;
    bool m_removed = false;
    bool m_stopping = false;
    // Earlier generations that could not be removed keep their lock while this copy runs,
    // so that no other copy takes them for the journal of an ended run.
    std::vector<std::shared_ptr<AppendFile>> m_leftBehind;

    std::thread m_writer;
    std::thread m_flusher;
};
