#include "LapSheet.h"

namespace {

QString oneLine(QString text) {
    for (QChar& character : text) {
        if (character == QLatin1Char('\t') || character == QLatin1Char('\n') ||
            character == QLatin1Char('\r')) {
            character = QLatin1Char(' ');
        }
    }
    return text;
}

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields) quoted << csvField(field);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

}  // namespace

namespace LapSheet {

QStringList headers() {
    return {QStringLiteral("组"),   QStringLiteral("计次"), QStringLiteral("累计时间"),
            QStringLiteral("单圈"), QStringLiteral("差值"), QStringLiteral("标记"),
            QStringLiteral("备注")};
}

QString markText(LapHistory::Mark mark) {
    switch (mark) {
        case LapHistory::Mark::Fastest:
            return QStringLiteral("最快");
        case LapHistory::Mark::Slowest:
            return QStringLiteral("最慢");
        case LapHistory::Mark::None:
            break;
    }
    return {};
}

QString cell(const LapHistory& history, std::size_t index, Column column) {
    const LapHistory::Lap& lap = history.laps()[index];
    switch (column) {
        case Column::Group:
            return QString::number(lap.group);
        case Column::Number:
            return QString::number(lap.number);
        case Column::Time:
            return lap.timeText;
        case Column::Interval:
            return durationText(lap.interval);
        case Column::Difference:
            return lap.difference ? differenceText(*lap.difference) : QString();
        case Column::Mark:
            return markText(history.markOf(index));
        case Column::Note:
            return lap.note;
    }
    return {};
}

QStringList row(const LapHistory& history, std::size_t index) {
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column) {
        cells << cell(history, index, static_cast<Column>(column));
    }
    return cells;
}

QString tabText(const LapHistory& history, const std::vector<std::size_t>& laps) {
    QString text = headers().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const std::size_t index : laps) {
        QStringList fields = row(history, index);
        fields.back() = oneLine(fields.back());
        text += fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QByteArray csv(const LapHistory& history) {
    QString text = csvLine(headers() << QStringLiteral("日期时间"));
    for (std::size_t index = 0; index < history.laps().size(); ++index) {
        text +=
            csvLine(row(history, index)
                    << history.laps()[index].at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString csvFileName(const QDateTime& at, const QString& distinction) {
    return QStringLiteral("计次_") + at.toString(QStringLiteral("yyyyMMdd_HHmmss")) + distinction +
           QStringLiteral(".csv");
}

QString slotsTabText(const LapTable::Slots& texts) {
    QString text = QStringLiteral("计次\t时间\n");
    for (std::size_t index = 0; index < texts.size(); ++index) {
        text += QString::number(index + 1) + QLatin1Char('\t') + texts[index] + QLatin1Char('\n');
    }
    return text;
}

}  // namespace LapSheet
