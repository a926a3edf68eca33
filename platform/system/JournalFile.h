#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "AppendFileSystem.h"

// A journal file of one running copy of the program, in a folder of journals. The copy
// holds it under the same lock as a save holds the record file, for as long as it runs,
// so that another copy recovers it only once the copy that wrote it has ended. What is
// written reaches the file at once and so outlives the process; a thread of its own puts
// it on the disk soon after, so that a writer never waits for the disk.
class JournalFile {
public:
    // A new journal in the folder, made when missing, locked for this copy. A folder that
    // cannot be made gives FolderNotMade, as the system does not say why.
    [[nodiscard]] static FileError create(const QString& folder,
                                          std::unique_ptr<JournalFile>& journal);
    // The journal at the path, locked for this copy; null when a running copy holds it,
    // it is gone, or it cannot be locked.
    [[nodiscard]] static std::unique_ptr<JournalFile> takeOver(const QString& path);
    // The paths of the journals in the folder.
    [[nodiscard]] static QStringList journalsIn(const QString& folder);

    // Waits for the flush under way; what was written and not flushed stays in the file.
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Writes the bytes at the end now and asks for them to be flushed soon; from any
    // thread.
    [[nodiscard]] FileError write(const QByteArray& bytes);
    // Puts what was written on the disk before it returns.
    [[nodiscard]] FileError flushNow();
    [[nodiscard]] FileError readAll(QByteArray& bytes);
    // Removes the file from its folder; it stays locked until this object ends.
    [[nodiscard]] FileError remove();
    const QString& path() const { return m_path; }

private:
    JournalFile(std::unique_ptr<AppendFile> file, QString path, qint64 size);
    void flushWhenAsked();

    std::unique_ptr<AppendFile> m_file;
    const QString m_path;
    std::mutex m_writing;
    qint64 m_size;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_flushAsked = false;
    bool m_stopping = false;
    std::thread m_flusher;
};

// The name ending of every journal file.
inline const QString JournalSuffix = QStringLiteral(".journal");
