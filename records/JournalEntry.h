#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <cstdint>

#include "stopwatch/LapTable.h"

// One entry of a run's journal: a command that changed the laps or their saving, and the
// ten slot texts after it, from which a later start rebuilds the table as it stood.
struct JournalEntry {
    enum class Kind {
        Opened,  // the run began; it names the record file
        Start,
        Stop,
        Reset,
        Lap,
        Clear,
        Save,       // a save was asked for: the table it saves, dated as its block
        Saved,      // that save, and every save before it, has written its blocks
        Recovered,  // a later start wrote the blocks that the run had not saved
        Note,       // the user typed a lap's note
    };

    Kind kind = Kind::Opened;
    // The local moment of the entry; for Save the date of its block; none for Saved.
    QDate date{};
    QTime time{};
    LapTable::Slots texts = noLaps();
    int save = 0;              // Save and Saved: which save, counted from 1 in the run
    QString recordPath{};      // Opened
    QString folderToCreate{};  // Opened: made on the first save, as the record file's rule says
    int lap = 0;               // Note: the lap's index among the run's laps, from 0
    std::int64_t elapsed = 0;  // Lap: the lap's cumulative time in milliseconds
    QString text{};            // Lap: its time text; Note: the note

    static LapTable::Slots noLaps();
    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// One line: the CRC-32 of the payload in hex, the payload's length, the payload (fields
// separated by tabs, UTF-8), and a line feed. A power cut may tear the last line; its
// length or its checksum then fails. Earlier versions wrote lines without the lap fields.
// Such a line reads with those fields empty, so that an old journal still recovers.
[[nodiscard]] QByteArray encodeJournalEntry(const JournalEntry& entry);

// The whole entries from the start of a journal, up to the first that is torn or damaged.
struct JournalReading {
    QList<JournalEntry> entries;
    bool torn = false;  // bytes were left after the last whole entry
};
[[nodiscard]] JournalReading readJournal(const QByteArray& bytes);
