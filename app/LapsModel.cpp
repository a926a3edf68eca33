#include "LapsModel.h"

#include <QBrush>
#include <QColor>

#include "records/LapSheet.h"

namespace {

constexpr int NoteColumn = static_cast<int>(LapSheet::Column::Note);
constexpr int MarkColumn = static_cast<int>(LapSheet::Column::Mark);

// The marks in colour beside their words, which a screen reader reads.
QColor markColour(LapHistory::Mark mark) {
    switch (mark) {
        case LapHistory::Mark::Fastest:
            return QColor(0xC8, 0xF0, 0xC8);
        case LapHistory::Mark::Slowest:
            return QColor(0xF8, 0xD0, 0xD0);
        case LapHistory::Mark::None:
            break;
    }
    return {};
}

}  // namespace

LapsModel::LapsModel(History history, SetNote setNote, QObject* parent)
    : QAbstractTableModel(parent), m_history(std::move(history)), m_setNote(std::move(setNote)) {}

// A lap that leaves its group's bounds where they were changes no other row's mark.
void LapsModel::showNewLaps() {
    const LapHistory& history = m_history();
    const auto count = static_cast<int>(history.laps().size());
    Q_ASSERT_X(count >= m_rows, "LapsModel::showNewLaps", "the history lost laps");
    if (count == m_rows) return;
    if (m_lastGroup) {
        const LapHistory::Group& now = history.groupOf(static_cast<std::size_t>(m_rows - 1));
        showMovedBound(m_lastGroup->fastest, now.fastest);
        showMovedBound(m_lastGroup->slowest, now.slowest);
    }
    beginInsertRows({}, m_rows, count - 1);
    m_rows = count;
    endInsertRows();
    m_lastGroup = history.groups().back();
}

// The laps at a bound that moved lose its mark, or gain the other one where the group's
// intervals all agreed before; they all lie in the bound's span.
void LapsModel::showMovedBound(const LapHistory::Extreme& shown, const LapHistory::Extreme& now) {
    if (shown.interval == now.interval) return;
    emit dataChanged(index(static_cast<int>(shown.first), 0),
                     index(static_cast<int>(shown.last), MarkColumn),
                     {Qt::DisplayRole, Qt::BackgroundRole});
}

int LapsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }

int LapsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LapSheet::ColumnCount;
}

QVariant LapsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const auto lap = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return LapSheet::cell(m_history(), lap, static_cast<LapSheet::Column>(index.column()));
        case Qt::BackgroundRole: {
            const QColor colour = markColour(m_history().markOf(lap));
            if (index.column() == NoteColumn || !colour.isValid()) return {};
            return QBrush(colour);
        }
        default:
            return {};
    }
}

QVariant LapsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return LapSheet::headers().value(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags LapsModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return index.column() == NoteColumn ? flags | Qt::ItemIsEditable : flags;
}

// A note left as it was is not typed again: the journal notes each note typed.
bool LapsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != NoteColumn ||
        !checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    const auto lap = static_cast<std::size_t>(index.row());
    const QString note = value.toString();
    if (note == m_history().laps()[lap].note) return true;
    m_setNote(lap, note);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
