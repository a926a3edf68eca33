#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "stopwatch/LapHistory.h"
#include "stopwatch/LapTable.h"

// The laps as a sheet, with the columns of the laps window: for the window itself, for the
// clipboard (tab-separated text, which pastes into a spreadsheet as columns) and for a CSV
// file. Every form starts with a header row.
namespace LapSheet {

// The window's columns, in their order.
enum class Column { Group, Number, Time, Interval, Difference, Mark, Note };
inline constexpr int ColumnCount = 7;

// The window's column headers.
QStringList headers();
// One cell of a lap in the window's columns.
QString cell(const LapHistory& history, std::size_t index, Column column);
// One lap in the window's columns.
QStringList row(const LapHistory& history, std::size_t index);
QString markText(LapHistory::Mark mark);

// The given laps, tab-separated, lines ended by "\n". A tab or a line break typed into a
// note becomes a space, so that each lap stays one row.
QString tabText(const LapHistory& history, const std::vector<std::size_t>& laps);
// Every lap, with the date and time of each in a last column: UTF-8 with a byte-order mark,
// which spreadsheet programs need to read the Chinese headers, CR LF line ends, and
// fields quoted where they hold a comma, a quote or a line break.
QByteArray csv(const LapHistory& history);
// The name of a CSV file of laps, by the date and time it stands for, and what tells it from
// other files of that time ("_123" for the milliseconds) before the extension.
QString csvFileName(const QDateTime& at, const QString& distinction = {});
// The ten slots of the lap table as tab-separated text: their numbers and texts.
QString slotsTabText(const LapTable::Slots& texts);

}  // namespace LapSheet
