#include "JournalEntry.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Crc32.h"

namespace {

constexpr std::array KindNames = {"opened", "start", "stop",  "reset",     "lap",
                                  "clear",  "save",  "saved", "recovered", "note"};
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
constexpr char Separator = '\t';
// Kind, date, time, save, the ten slots, the record file and its folder; then the laps'
// details: the lap, the elapsed time and the text.
constexpr qsizetype EarlierFieldCount = 4 + LapTable::SlotCount + 2;
constexpr qsizetype FieldCount = EarlierFieldCount + 3;

// A field never holds the separator or a line break, so a line is one entry.
QByteArray escaped(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace('%', "%25").replace('\t', "%09").replace('\n', "%0A").replace('\r', "%0D");
    return bytes;
}

QString unescaped(const QByteArray& bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QByteArray payloadOf(const JournalEntry& entry) {
    QList<QByteArray> fields;
    fields << KindNames[static_cast<std::size_t>(entry.kind)]
           << entry.date.toString(DateFormat).toUtf8() << entry.time.toString(TimeFormat).toUtf8()
           << QByteArray::number(entry.save);
    for (const QString& text : entry.texts) fields << escaped(text);
    fields << escaped(entry.recordPath) << escaped(entry.folderToCreate)
           << QByteArray::number(entry.lap) << QByteArray::number(entry.elapsed)
           << escaped(entry.text);
    return fields.join(Separator);
}

std::optional<JournalEntry> entryOf(const QByteArray& payload) {
    const QList<QByteArray> fields = payload.split(Separator);
    if (fields.size() != FieldCount && fields.size() != EarlierFieldCount) return std::nullopt;
    JournalEntry entry;
    const auto kind = std::find(KindNames.begin(), KindNames.end(), fields[0]);
    if (kind == KindNames.end()) return std::nullopt;
    entry.kind = static_cast<JournalEntry::Kind>(kind - KindNames.begin());
    entry.date = QDate::fromString(QString::fromUtf8(fields[1]), DateFormat);
    entry.time = QTime::fromString(QString::fromUtf8(fields[2]), TimeFormat);
    bool number = false;
    entry.save = fields[3].toInt(&number);
    if (!number) return std::nullopt;
    for (std::size_t slot = 0; slot < entry.texts.size(); ++slot) {
        entry.texts[slot] = unescaped(fields[static_cast<qsizetype>(4 + slot)]);
    }
    entry.recordPath = unescaped(fields[EarlierFieldCount - 2]);
    entry.folderToCreate = unescaped(fields[EarlierFieldCount - 1]);
    if (fields.size() == EarlierFieldCount) return entry;
    bool lapNumber = false;
    bool elapsedNumber = false;
    entry.lap = fields[EarlierFieldCount].toInt(&lapNumber);
    entry.elapsed = fields[EarlierFieldCount + 1].toLongLong(&elapsedNumber);
    if (!lapNumber || !elapsedNumber) return std::nullopt;
    entry.text = unescaped(fields[EarlierFieldCount + 2]);
    return entry;
}

// The payload of one line "crc length payload", or none when the line does not check.
std::optional<QByteArray> checkedPayload(const QByteArray& line) {
    const qsizetype first = line.indexOf(' ');
    const qsizetype second = line.indexOf(' ', first + 1);
    if (first != 8 || second < 0) return std::nullopt;
    bool number = false;
    const qsizetype length = line.mid(first + 1, second - first - 1).toLongLong(&number);
    const QByteArray payload = line.mid(second + 1);
    if (!number || payload.size() != length) return std::nullopt;
    const std::uint32_t crc = line.left(first).toUInt(&number, 16);
    if (!number || crc != crc32(payload)) return std::nullopt;
    return payload;
}

}  // namespace

LapTable::Slots JournalEntry::noLaps() {
    LapTable::Slots texts;
    texts.fill(LapTable::NoRecord);
    return texts;
}

QByteArray encodeJournalEntry(const JournalEntry& entry) {
    const QByteArray payload = payloadOf(entry);
    return QByteArray::number(crc32(payload), 16).rightJustified(8, '0') + ' ' +
           QByteArray::number(payload.size()) + ' ' + payload + '\n';
}

JournalReading readJournal(const QByteArray& bytes) {
    JournalReading reading;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) break;
        const std::optional<QByteArray> payload = checkedPayload(bytes.mid(start, end - start));
        const std::optional<JournalEntry> entry = payload ? entryOf(*payload) : std::nullopt;
        if (!entry) break;
        reading.entries << *entry;
        start = end + 1;
    }
    reading.torn = start < bytes.size();
    return reading;
}
