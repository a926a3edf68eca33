#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <cstdint>
#include <functional>

#include "stopwatch/LapTable.h"

// One entry of a run's journal: a command that changed the laps or their saving, and the
// ten slot texts after it, from which a later start rebuilds the table as it stood; or a
// step of an append to a record file, which a later start checks against the file.
struct JournalEntry {
    enum class Kind {
        Opened,  // the run, or a generation of its journal, began; it names the record file
        Start,
        Stop,
        Reset,
        Lap,
        Clear,
        Save,       // a save was asked for: the table it saves, dated as its block
        Saved,      // that save, and every save before it, has written its blocks
        Recovered,  // a later start wrote the blocks that the run had not saved
        Note,       // the user typed a lap's note
        // A block is about to be appended: where (the file's identity and its length
        // before the append) and the exact bytes. `save` names the block by the save
        // that queued it; RecoveryBlocks names every block a recovery appends at once.
        Intent,
        Done,       // that intent's bytes are on the disk
        TakenBack,  // that intent's append failed, and what it wrote was cut off again
        Kept,       // a lap of the run, as a new generation of the journal repeats it
        // The end of a new generation's first entries: the table that the last save
        // queued; the table as it stands came with Opened.
        Checkpoint,
    };
    // The block of a recovery's one append: every block the run left unsaved.
    static constexpr int RecoveryBlocks = -1;

    Kind kind = Kind::Opened;
    // The local moment of the entry; for Save the date of its block; none for Saved.
    QDate date{};
    QTime time{};
    LapTable::Slots texts = noLaps();
    int save = 0;              // Save, Saved and Intent: which save, counted from 1 in the run
    QString recordPath{};      // Opened: the record file; Intent: the file appended to
    QString folderToCreate{};  // Opened: made on the first save, as the record file's rule says
    // Note: the lap's index among the run's laps, from 0; Lap and Kept: its number in the
    // run, from 1 (0 in journals of earlier versions).
    int lap = 0;
    std::int64_t elapsed = 0;  // Lap and Kept: the lap's cumulative time in milliseconds
    QString text{};            // Lap and Kept: its time text; Note: the note
    int intent = 0;            // Intent, Done, TakenBack: counted from 1 in the journal
    int replaces = 0;          // Intent: the earlier intent of the same block, taken back
    quint64 device = 0;        // Intent: the file's identity
    quint64 file = 0;
    qint64 offset = 0;  // Intent: the file's length before the append
    QByteArray bytes{};
    int group = 0;   // Kept: the lap's group
    QString note{};  // Kept: the lap's note

    static LapTable::Slots noLaps();
    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

// One line: the CRC-32 of the payload in hex, the payload's length, the payload (fields
// separated by tabs, UTF-8), and a line feed. A power cut may tear the last line; its
// length or its checksum then fails. Earlier versions wrote lines with fewer fields; such
// a line reads with the missing fields empty, so that an old journal still recovers.
[[nodiscard]] QByteArray encodeJournalEntry(const JournalEntry& entry);

// What a reading found besides the entries.
struct JournalFlaws {
    int damaged = 0;           // lines skipped because their length or checksum failed
    bool torn = false;         // bytes were left after the last line
    bool unknownForm = false;  // a line checks but is of a form this version does not know
    friend bool operator==(const JournalFlaws&, const JournalFlaws&) = default;
};

// Reads a journal piece by piece, handing over each whole entry as it completes. A line
// that fails its check costs only itself: the reading goes on with the next whole entry,
// also one that starts inside the bad line, where a torn write was followed by a whole
// one. A line longer than any entry is skipped without being held.
class JournalReader {
public:
    explicit JournalReader(std::function<void(const JournalEntry&)> entry);
    void read(const QByteArray& piece);
    // The reading is over: what it found.
    JournalFlaws finish();

private:
    void readLine(const QByteArray& line);

    std::function<void(const JournalEntry&)> m_entry;
    QByteArray m_line;
    bool m_skipping = false;  // inside a line too long to be an entry
    JournalFlaws m_flaws;
};

// A whole journal in memory, for the journals that tests write.
struct JournalReading {
    QList<JournalEntry> entries;
    JournalFlaws flaws;
};
[[nodiscard]] JournalReading readJournal(const QByteArray& bytes);
