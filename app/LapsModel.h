#pragma once

#include <QAbstractTableModel>
#include <cstddef>
#include <functional>
#include <optional>

#include "stopwatch/LapHistory.h"

// The laps of the run as the laps window's table: a row per lap in the sheet's columns, each
// group's fastest and slowest laps in colour, and the note as the one cell to type in. It
// follows the history as laps come: a new lap is a row inserted, and an earlier row is told
// changed only when a bound of its group that it stood at moved, so that a lap costs the
// same early and late in a long run.
class LapsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using History = std::function<const LapHistory&()>;
    using SetNote = std::function<void(std::size_t lap, const QString& note)>;

    LapsModel(History history, SetNote setNote, QObject* parent = nullptr);

    // Adds a row for each lap recorded since the last call.
    void showNewLaps();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void showMovedBound(const LapHistory::Extreme& shown, const LapHistory::Extreme& now);

    History m_history;
    SetNote m_setNote;
    int m_rows = 0;
    // The bounds of the last row's group as the rows show them.
    std::optional<LapHistory::Group> m_lastGroup;
};
