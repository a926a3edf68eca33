#pragma once

#include <chrono>
#include <functional>

#include "JournalEntry.h"
#include "platform/system/AppendWitness.h"

// Notes an append's steps in a journal: the intent, on the disk before a byte of the
// append is written, then how the append ended. A later start checks an intent that
// neither note closes against the file itself.
class IntentNotes final : public AppendWitness {
public:
    // The journal's ways to write: at once, and on the disk within a wait.
    struct Journal {
        std::function<void(const JournalEntry& entry)> write;
        std::function<FileError(const JournalEntry& entry)> writeDurably;
    };

    // For the block queued by the given save (JournalEntry::RecoveryBlocks for every
    // block a recovery appends), under the intent number given, replacing an earlier
    // intent of the same block that was taken back (0 for none).
    IntentNotes(Journal journal, int save, int intent, int replaces);

    [[nodiscard]] FileError beforeAppend(const AppendIntent& intent) override;
    void afterAppend(Ending ending) override;

private:
    Journal m_journal;
    int m_save;
    int m_intent;
    int m_replaces;
};

// How long the intent may take to reach the disk while the record file's lock is held:
// as long as a save waits for that lock, so that a stalled state disk holds other
// copies' saves no longer than a hung copy could.
inline constexpr std::chrono::milliseconds IntentWait{3000};
