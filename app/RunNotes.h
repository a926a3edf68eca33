#pragma once

#include <QDateTime>

#include "platform/system/RecordFileLocation.h"
#include "records/NotesFile.h"

class LapHistory;

// The notes typed in this run, and whether a file holds them. The record file has no place
// for notes, so a close writes them beside it, unless the user's own export has held them
// since the last note was typed.
class RunNotes {
public:
    RunNotes(const LapHistory& laps, const RecordFileLocation& recordFile, QDateTime runStart);

    // A note was typed or changed: no file holds it yet.
    void typed() { m_kept = false; }
    // Every lap went to a file with its note, or the user chose to go without the notes.
    void markKept() { m_kept = true; }
    // Whether a note was typed that no file holds. Notes typed and then cleared leave
    // nothing to keep.
    bool unkept() const;
    // Writes every lap with its note to a new file beside the record file, named by the
    // run's start; once written, the notes are kept.
    NotesFile::Outcome keep();

private:
    const LapHistory& m_laps;
    const RecordFileLocation& m_recordFile;
    QDateTime m_runStart;
    bool m_kept = true;
};
