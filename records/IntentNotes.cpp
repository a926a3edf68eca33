#include "IntentNotes.h"

#include <utility>

IntentNotes::IntentNotes(Journal journal, int save, int intent, int replaces)
    : m_journal(std::move(journal)), m_save(save), m_intent(intent), m_replaces(replaces) {}

// An intent that does not reach the disk in time stops the append, and is closed again:
// nothing of it was written.
FileError IntentNotes::beforeAppend(const AppendIntent& intent) {
    const FileError error = m_journal.writeDurably({.kind = JournalEntry::Kind::Intent,
                                                    .save = m_save,
                                                    .recordPath = intent.path,
                                                    .intent = m_intent,
                                                    .replaces = m_replaces,
                                                    .device = intent.identity.device,
                                                    .file = intent.identity.file,
                                                    .offset = intent.offset,
                                                    .bytes = intent.bytes});
    if (error) m_journal.write({.kind = JournalEntry::Kind::TakenBack, .intent = m_intent});
    return error;
}

// An append that may have left bytes behind keeps its intent open, for a later start to
// check against the file.
void IntentNotes::afterAppend(Ending ending) {
    switch (ending) {
        case Ending::Written:
            m_journal.write({.kind = JournalEntry::Kind::Done, .intent = m_intent});
            break;
        case Ending::TakenBack:
            m_journal.write({.kind = JournalEntry::Kind::TakenBack, .intent = m_intent});
            break;
        case Ending::Unsure:
            break;
    }
}
