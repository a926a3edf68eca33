#include "JournalEntry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Crc32.h"

namespace {

constexpr std::array KindNames = {"opened", "start", "stop",      "reset",     "lap",
                                  "clear",  "save",  "saved",     "recovered", "note",
                                  "intent", "done",  "takenback", "kept",      "checkpoint"};
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
constexpr char Separator = '\t';
// Kind, date, time, save, the ten slots, the record file and its folder; then the laps'
// details: the lap, the elapsed time and the text; then the appends' and the snapshots'
// fields: intent, replaces, device, file, offset, bytes, group and note.
constexpr qsizetype FirstFieldCount = 4 + LapTable::SlotCount + 2;
constexpr qsizetype LapFieldCount = FirstFieldCount + 3;
constexpr qsizetype FieldCount = LapFieldCount + 8;
// Far longer than any entry: a recovery's intent holds the blocks a run left unsaved,
// a few hundred bytes each.
constexpr qsizetype MaxLineLength = qsizetype{64} << 20;
constexpr qsizetype CrcLength = 8;

// A field never holds the separator or a line break, so a line is one entry.
QByteArray escaped(const QString& text) {
    QByteArray bytes = text.toUtf8();
    bytes.replace('%', "%25").replace('\t', "%09").replace('\n', "%0A").replace('\r', "%0D");
    return bytes;
}

QString unescaped(const QByteArray& bytes) {
    if (!bytes.contains('%')) return QString::fromUtf8(bytes);
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QByteArray payloadOf(const JournalEntry& entry) {
    QList<QByteArray> fields;
    fields.reserve(FieldCount);
    fields << KindNames[static_cast<std::size_t>(entry.kind)]
           << entry.date.toString(DateFormat).toUtf8() << entry.time.toString(TimeFormat).toUtf8()
           << QByteArray::number(entry.save);
    for (const QString& text : entry.texts) fields << escaped(text);
    fields << escaped(entry.recordPath) << escaped(entry.folderToCreate)
           << QByteArray::number(entry.lap) << QByteArray::number(entry.elapsed)
           << escaped(entry.text) << QByteArray::number(entry.intent)
           << QByteArray::number(entry.replaces) << QByteArray::number(entry.device)
           << QByteArray::number(entry.file) << QByteArray::number(entry.offset)
           << entry.bytes.toBase64() << QByteArray::number(entry.group) << escaped(entry.note);
    return fields.join(Separator);
}

// The fixed forms "yyyy-MM-dd" and "HH:mm:ss", read without the cost of a general parser,
// which a recovery of many laps would feel; anything else is no date or time.
int digitsAt(const QByteArray& field, qsizetype at, qsizetype count) {
    int number = 0;
    for (qsizetype index = at; index < at + count; ++index) {
        const char digit = field[index];
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number;
}

QDate dateOf(const QByteArray& field) {
    if (field.size() != 10 || field[4] != '-' || field[7] != '-') return {};
    return {digitsAt(field, 0, 4), digitsAt(field, 5, 2), digitsAt(field, 8, 2)};
}

QTime timeOf(const QByteArray& field) {
    if (field.size() != 8 || field[2] != ':' || field[5] != ':') return {};
    return {digitsAt(field, 0, 2), digitsAt(field, 3, 2), digitsAt(field, 6, 2)};
}

// Numbers that do not read make the line one of an unknown form.
class Numbers {
public:
    int toInt(const QByteArray& field) { return check(field.toInt(&m_read)); }
    qint64 toLongLong(const QByteArray& field) { return check(field.toLongLong(&m_read)); }
    quint64 toULongLong(const QByteArray& field) { return check(field.toULongLong(&m_read)); }
    bool allRead() const { return m_allRead; }

private:
    template <typename Number>
    Number check(Number number) {
        m_allRead = m_allRead && m_read;
        return number;
    }
    bool m_read = false;
    bool m_allRead = true;
};

std::optional<JournalEntry> entryOf(const QByteArray& payload) {
    const QList<QByteArray> fields = payload.split(Separator);
    const qsizetype count = fields.size();
    if (count != FieldCount && count != LapFieldCount && count != FirstFieldCount) {
        return std::nullopt;
    }
    JournalEntry entry;
    const auto kind = std::find(KindNames.begin(), KindNames.end(), fields[0]);
    if (kind == KindNames.end()) return std::nullopt;
    entry.kind = static_cast<JournalEntry::Kind>(kind - KindNames.begin());
    entry.date = dateOf(fields[1]);
    entry.time = timeOf(fields[2]);
    Numbers numbers;
    entry.save = numbers.toInt(fields[3]);
    for (std::size_t slot = 0; slot < entry.texts.size(); ++slot) {
        entry.texts[slot] = unescaped(fields[static_cast<qsizetype>(4 + slot)]);
    }
    entry.recordPath = unescaped(fields[FirstFieldCount - 2]);
    entry.folderToCreate = unescaped(fields[FirstFieldCount - 1]);
    if (count >= LapFieldCount) {
        entry.lap = numbers.toInt(fields[FirstFieldCount]);
        entry.elapsed = numbers.toLongLong(fields[FirstFieldCount + 1]);
        entry.text = unescaped(fields[FirstFieldCount + 2]);
    }
    if (count == FieldCount) {
        entry.intent = numbers.toInt(fields[LapFieldCount]);
        entry.replaces = numbers.toInt(fields[LapFieldCount + 1]);
        entry.device = numbers.toULongLong(fields[LapFieldCount + 2]);
        entry.file = numbers.toULongLong(fields[LapFieldCount + 3]);
        entry.offset = numbers.toLongLong(fields[LapFieldCount + 4]);
        entry.bytes = QByteArray::fromBase64(fields[LapFieldCount + 5]);
        entry.group = numbers.toInt(fields[LapFieldCount + 6]);
        entry.note = unescaped(fields[LapFieldCount + 7]);
    }
    if (!numbers.allRead()) return std::nullopt;
    return entry;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Whether the line starts as an entry does: eight hex digits and a space.
bool startsAsEntry(const QByteArray& line, qsizetype at) {
    if (line.size() - at <= CrcLength || line[at + CrcLength] != ' ') return false;
    return std::all_of(line.begin() + at, line.begin() + at + CrcLength, isHexDigit);
}

// The payload of one line "crc length payload", or none when the line does not check.
std::optional<QByteArray> checkedPayload(QByteArrayView line) {
    if (line.size() <= CrcLength || line[CrcLength] != ' ') return std::nullopt;
    const qsizetype second = line.indexOf(' ', CrcLength + 1);
    if (second < 0) return std::nullopt;
    bool number = false;
    const qsizetype length =
        line.sliced(CrcLength + 1, second - CrcLength - 1).toByteArray().toLongLong(&number);
    if (!number || line.size() - second - 1 != length) return std::nullopt;
    const QByteArray payload = line.sliced(second + 1).toByteArray();
    const std::uint32_t crc = line.first(CrcLength).toByteArray().toUInt(&number, 16);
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
    return QByteArray::number(crc32(payload), 16).rightJustified(CrcLength, '0') + ' ' +
           QByteArray::number(payload.size()) + ' ' + payload + '\n';
}

JournalReader::JournalReader(std::function<void(const JournalEntry&)> entry)
    : m_entry(std::move(entry)) {}

void JournalReader::read(const QByteArray& piece) {
    qsizetype start = 0;
    while (start < piece.size()) {
        const qsizetype end = piece.indexOf('\n', start);
        const qsizetype stop = end < 0 ? piece.size() : end;
        if (!m_skipping) {
            m_line.append(piece.constData() + start, stop - start);
            if (m_line.size() > MaxLineLength) {
                m_line.clear();
                m_skipping = true;
            }
        }
        if (end < 0) return;
        if (m_skipping) {
            ++m_flaws.damaged;
            m_skipping = false;
        } else {
            readLine(m_line);
        }
        m_line.clear();
        start = end + 1;
    }
}

// A line that fails may hold the start of a torn write and then a whole entry: the
// entry is the part from one of the later starts that checks.
void JournalReader::readLine(const QByteArray& line) {
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (at > 0 && !startsAsEntry(line, at)) continue;
        const std::optional<QByteArray> payload = checkedPayload(QByteArrayView(line).sliced(at));
        if (!payload) continue;
        if (at > 0) ++m_flaws.damaged;
        if (const std::optional<JournalEntry> entry = entryOf(*payload)) {
            m_entry(*entry);
        } else {
            m_flaws.unknownForm = true;
        }
        return;
    }
    ++m_flaws.damaged;
}

JournalFlaws JournalReader::finish() {
    m_flaws.torn = m_skipping || !m_line.isEmpty();
    m_line.clear();
    m_skipping = false;
    return m_flaws;
}

JournalReading readJournal(const QByteArray& bytes) {
    JournalReading reading;
    JournalReader reader([&reading](const JournalEntry& entry) { reading.entries << entry; });
    reader.read(bytes);
    reading.flaws = reader.finish();
    return reading;
}
