#include "WholeAppend.h"

#include <algorithm>
#include <utility>

namespace {

// Another copy may remove the file between two steps of opening it; past this many
// tries the file is taken to be changing too fast to save to.
constexpr int MaxOpenAttempts = 8;

// Every line of the record file ends so, on every system.
const QByteArray LineBreak = QByteArrayLiteral("\r\n");

// The file as this save holds it.
struct HeldFile {
    std::unique_ptr<AppendFile> file;
    bool created = false;  // by this save, so that a failure may take the file back
    bool locked = false;
};

// Creating the file exclusively tells whether this save made it. A file that neither
// opens nor refuses went away since the exclusive create found it.
AppendOpening open(AppendFileSystem& files, const QString& path, HeldFile& held) {
    AppendOpening made = files.createNew(path);
    if (made.error.reason != FileErrorReason::AlreadyExists) {
        held.created = made.file != nullptr;
        return made;
    }
    return files.openExisting(path);
}

// Waits until no other copy is saving to the file, then keeps them out until this
// save has ended, so that a failed save can take back its bytes without cutting off a
// block that another copy has just reported saved. Another copy holds the lock only for
// the moment its save takes; one that holds it far longer has stopped or hung, and the
// window must not wait on it, so the wait is bounded: 300 tries 10 ms apart. On a file
// system without locks (a network share without its lock service) the save goes on
// alone, as the only copy saving there mostly is.
FileError lockWholeFile(AppendFileSystem& files, HeldFile& held) {
    constexpr std::chrono::milliseconds Retry{10};
    constexpr int Tries = 300;
    for (int tried = 1;; ++tried) {
        const LockAttempt attempt = held.file->tryLock();
        switch (attempt.result) {
            case LockAttempt::Result::Taken:
                held.locked = true;
                return {};
            case LockAttempt::Result::NoLocks:
                return {};
            case LockAttempt::Result::Failed:
                return attempt.error;
            case LockAttempt::Result::HeldElsewhere:
                break;
        }
        if (tried == Tries) return {FileErrorReason::HeldByAnotherProgram};
        if (const FileError error = files.pause(Retry)) return error;
    }
}

// A file is only durable once its folder's entry is, too: also one that this save found,
// since the copy that made it may have ended before its entry reached the disk.
FileError writeDurably(const HeldFile& held, const QByteArray& bytes, qint64 end) {
    if (const FileError error = held.file->flushFolderEntry()) return error;
    if (const FileError error = held.file->writeAtEnd(bytes, end)) return error;
    return held.file->flush();
}

// Takes back what this save added and nothing else: while the lock is held no other
// copy writes. A file that this save created and that holds nothing else goes; copies
// that opened it meanwhile see that it has gone once they hold the lock, and open again.
// The save has failed already and says so; what the take-back itself meets is not
// reported on top.
// Whether all of it was taken back.
bool takeBack(const HeldFile& held, qint64 size) {
    AppendFile& file = *held.file;
    if (held.created && held.locked && size == 0 && surelyStillAtPath(file)) {
        if (const FileError error = file.remove(); !error) return true;
    }
    if (const FileError error = file.truncate(size)) return false;
    return !file.flush();
}

// A file that someone edited, or that another program wrote, may end amid a line; the
// block then starts with a line break of its own, or its first line would be glued to
// that last one. A line ended by a line feed alone (an editor's) is ended: another break
// would only add an empty line. A file that this copy may not read is taken to end its
// lines, as everything this program writes does.
FileError readLineBreakNeeded(const HeldFile& held, qint64 end, bool& needed) {
    needed = false;
    if (end == 0) return {};
    QByteArray ending;
    if (const FileError error = held.file->readEnding(end, LineBreak.size(), ending)) return error;
    needed = !ending.isEmpty() && !ending.endsWith('\n');
    return {};
}

// The witness holds what is about to be written before it is.
FileError witnessBefore(const HeldFile& held, const QString& path, qint64 end,
                        const QByteArray& bytes, AppendWitness* witness) {
    if (!witness) return {};
    AppendIntent intent{path, {}, end, bytes};
    if (const FileError error = held.file->readIdentity(intent.identity)) return error;
    return witness->beforeAppend(intent);
}

// The bytes to append, given the file's last bytes as the lock found them.
FileError appendToHeldFile(const HeldFile& held, const QString& path, qint64 tailSize,
                           const BytesAfterTail& bytesFor, AppendWitness* witness) {
    qint64 end = 0;
    if (const FileError error = held.file->readSize(end)) return error;
    QByteArray tail;
    if (tailSize > 0) {
        if (const FileError error = held.file->readEnding(end, tailSize, tail)) return error;
    }
    const QByteArray bytes = bytesFor(tail);
    if (bytes.isEmpty()) {
        // Nothing to add: a file made for it goes again.
        if (held.created) takeBack(held, end);
        return {};
    }
    bool lineBreakNeeded = false;
    if (const FileError error = readLineBreakNeeded(held, end, lineBreakNeeded)) return error;
    // The line break and the block go in one write, so that a take-back removes both.
    const QByteArray written = lineBreakNeeded ? LineBreak + bytes : bytes;
    if (const FileError error = witnessBefore(held, path, end, written, witness)) {
        if (held.created) takeBack(held, end);
        return error;
    }
    const FileError error = writeDurably(held, written, end);
    if (witness) {
        using Ending = AppendWitness::Ending;
        witness->afterAppend(!error ? Ending::Written
                                    : (takeBack(held, end) ? Ending::TakenBack : Ending::Unsure));
    } else if (error) {
        takeBack(held, end);
    }
    return error;
}

// How much of the intent's bytes the file holds at the offset, read under the lock.
FileError findInHeldFile(const HeldFile& held, const AppendIntent& intent, IntentFound& found) {
    found = IntentFound::Absent;
    FileIdentity identity;
    if (const FileError error = held.file->readIdentity(identity)) return error;
    qint64 size = 0;
    if (const FileError error = held.file->readSize(size)) return error;
    if (identity != intent.identity || size <= intent.offset) return {};
    const qint64 count = std::min<qint64>(size - intent.offset, intent.bytes.size());
    QByteArray there;
    if (const FileError error = held.file->readEnding(intent.offset + count, count, there)) {
        return error;
    }
    qsizetype same = 0;
    while (same < there.size() && there[same] == intent.bytes[same]) ++same;
    if (same == intent.bytes.size()) {
        // The copy that wrote them may have ended before their flush: they count once
        // they are on the disk.
        if (const FileError error = held.file->flushFolderEntry()) return error;
        if (const FileError error = held.file->flush()) return error;
        found = IntentFound::Whole;
    } else if (same > 0 && same == there.size() && intent.offset + same == size) {
        if (const FileError error = held.file->truncate(intent.offset)) return error;
        if (const FileError error = held.file->flush()) return error;
        found = IntentFound::TornAtEnd;
    } else if (same > 0) {
        found = IntentFound::TornInside;
    }
    return {};
}

// Opens the file and takes its lock, again where the path came to name another file
// while the lock was awaited.
FileError holdFile(AppendFileSystem& files, const QString& path, bool create, HeldFile& held) {
    for (int attempt = 0; attempt < MaxOpenAttempts; ++attempt) {
        held = {};
        AppendOpening opening = create ? open(files, path, held) : files.openExisting(path);
        if (opening.error || !opening.file) {
            if (opening.error || !create) return opening.error;
            continue;
        }
        held.file = std::move(opening.file);
        if (const FileError error = lockWholeFile(files, held)) return error;
        if (surelyStillAtPath(*held.file)) return {};
    }
    return {FileErrorReason::KeepsChanging};
}

}  // namespace

FileError appendWhole(AppendFileSystem& files, const QString& path, const QByteArray& bytes,
                      AppendWitness* witness) {
    return appendWholeAfterTail(
        files, path, 0, [&bytes](const QByteArray&) { return bytes; }, witness);
}

// The bytes are on the disk once the flush has succeeded; closing, as the held file ends,
// could only repeat an error that the flush would have reported. Closing also gives up
// the lock.
FileError appendWholeAfterTail(AppendFileSystem& files, const QString& path, qint64 tailSize,
                               const BytesAfterTail& bytesFor, AppendWitness* witness) {
    HeldFile held;
    if (const FileError error = holdFile(files, path, true, held)) return error;
    return appendToHeldFile(held, path, tailSize, bytesFor, witness);
}

FileError findIntent(AppendFileSystem& files, const AppendIntent& intent, IntentFound& found) {
    found = IntentFound::Absent;
    HeldFile held;
    if (const FileError error = holdFile(files, intent.path, false, held)) return error;
    if (!held.file) return {};
    return findInHeldFile(held, intent, found);
}
