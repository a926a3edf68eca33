#include "RunNotes.h"

#include <algorithm>
#include <utility>

#include "platform/system/AppendFileSystem.h"
#include "stopwatch/LapHistory.h"

RunNotes::RunNotes(const LapHistory& laps, const RecordFileLocation& recordFile, QDateTime runStart)
    : m_laps(laps), m_recordFile(recordFile), m_runStart(std::move(runStart)) {}

bool RunNotes::unkept() const {
    return !m_kept && std::ranges::any_of(m_laps.laps(), [](const LapHistory::Lap& lap) {
        return !lap.note.isEmpty();
    });
}

NotesFile::Outcome RunNotes::keep() {
    const NotesFile::Outcome written =
        NotesFile::writeBeside(*systemAppendFileSystem(), m_recordFile, m_runStart, m_laps);
    if (written.reason.isEmpty()) m_kept = true;
    return written;
}
