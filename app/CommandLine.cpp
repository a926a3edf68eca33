#include "CommandLine.h"

#include <QDir>
#include <QFileInfo>

#include "app/KeyText.h"
#include "app/ProgramTitle.h"
#include "platform/system/PathLength.h"
#include "platform/system/RecordFileLocation.h"
#include "stopwatch/CommandKeys.h"

namespace {

// Options that Qt takes for its window system; the parser must know them so that they
// are not reported as unknown, and must not show them.
const QStringList QtOptionsWithValue = {QStringLiteral("platform"),
                                        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),
                                        QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"),
                                        QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"),
                                        QStringLiteral("session"),
                                        QStringLiteral("display"),
                                        QStringLiteral("geometry"),
                                        QStringLiteral("style"),
                                        QStringLiteral("stylesheet"),
                                        QStringLiteral("name"),
                                        QStringLiteral("title"),
                                        QStringLiteral("visual")};
const QStringList QtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                             QStringLiteral("nograb"), QStringLiteral("dograb"),
                             QStringLiteral("sync")};

void addQtOptions(QCommandLineParser& parser) {
    for (const QString& name : QtOptionsWithValue) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : QtFlags) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// What makes the file unfit to keep the records, as far as can be seen before a save.
QString recordFileProblem(const QString& path) {
    const QFileInfo file(path);
    const QString named = QDir::toNativeSeparators(path);
    if (file.isDir()) return QStringLiteral("“%1”是一个文件夹，不能作为记录文件").arg(named);
    switch (judgePathLength(file.absoluteFilePath())) {
        case PathLength::NameTooLong:
            return QStringLiteral("“%1”中有文件夹名或文件名过长，系统无法打开，不能作为记录文件")
                .arg(named);
        case PathLength::PathTooLong:
            return QStringLiteral("“%1”的路径过长，系统无法打开，不能作为记录文件").arg(named);
        case PathLength::Fits:
            break;
    }
    return {};
}

// A screen's number as people count screens: a whole number from 1 on.
std::optional<int> screenNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number < 1) return std::nullopt;
    return number;
}

// One line per row of the key table, in the table's order.
QString keyList() {
    constexpr qsizetype KeyColumn = 17;
    QString list;
    for (const CommandKey& row : CommandKeys) {
        list += QStringLiteral("  ") + keyText(row.keys).leftJustified(KeyColumn) +
                QString::fromUtf8(row.description) + u'\n';
    }
    return list;
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_recordFile(QStringLiteral("record-file"),
                   QStringLiteral("把记录保存到指定的文件，而不是默认的记录文件。"),
                   QStringLiteral("PATH")),
      m_bigScreenScreen(QStringLiteral("big-screen-screen"),
                        QStringLiteral("在第N个屏幕上打开大屏（从1数起），例如投影仪所在的屏幕；"
                                       "默认是主窗口所在屏幕之后的那个屏幕。"),
                        QStringLiteral("N")) {
    // Qt's own options are single words after one dash, as in "-platform xcb".
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("显示这份说明。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("显示版本。"));
    m_parser.addOptions({help, version, m_recordFile, m_bigScreenScreen});
    addQtOptions(m_parser);

    if (!m_parser.parse(arguments)) {
        m_problem = parseProblem(arguments);
    } else if (m_parser.isSet(help)) {
        m_request = Request::Help;
    } else if (m_parser.isSet(version)) {
        m_request = Request::Version;
    } else if (!m_parser.positionalArguments().isEmpty()) {
        QStringList quoted;
        for (const QString& argument : m_parser.positionalArguments()) {
            quoted << QStringLiteral("“%1”").arg(argument);
        }
        m_problem = QStringLiteral("多余的参数：%1").arg(quoted.join(u' '));
    } else if (m_parser.isSet(m_bigScreenScreen) && !bigScreenScreen()) {
        m_problem = QStringLiteral("“--big-screen-screen”的值“%1”不是屏幕的编号，应为从1数起的整数")
                        .arg(m_parser.value(m_bigScreenScreen));
    } else if (!recordFile().isEmpty()) {
        // Refused now rather than at the first save, with the laps of a whole run at stake.
        m_problem = recordFileProblem(recordFile());
    }
    if (!m_problem.isEmpty()) m_request = Request::Error;
}

// The parser's own texts are English, and are made before Qt's translations can be
// loaded; its two failures here are an unknown option and an option missing its value,
// which can only be the last argument.
QString CommandLine::parseProblem(const QStringList& arguments) const {
    const QStringList unknown = m_parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return QStringLiteral("未知的选项：%1").arg(unknown.join(QStringLiteral("、")));
    }
    return QStringLiteral("“%1”后面缺少值").arg(arguments.last());
}

QString CommandLine::recordFile() const { return m_parser.value(m_recordFile); }

std::optional<int> CommandLine::bigScreenScreen() const {
    if (!m_parser.isSet(m_bigScreenScreen)) return std::nullopt;
    return screenNumber(m_parser.value(m_bigScreenScreen));
}

QString CommandLine::helpText(const QString& recordFilePath) {
    m_parser.setApplicationDescription(
        QStringLiteral("%1：精确到毫秒的秒表，一次记录10组计次。\n"
                       "\n"
                       "快捷键（在本软件的任一窗口中）：\n"
                       "%2"
                       "\n"
                       "记录文件：%3\n"
                       "每满10组、点击“保存数据”以及关闭软件时，记录都会追加保存到这个文件。\n"
                       "软件所在的文件夹可写时，记录保存在其中；否则保存在文档文件夹里的"
                       "“%4”文件夹中。")
            .arg(ProgramTitle, keyList(), QDir::toNativeSeparators(recordFilePath),
                 DocumentsFolderName));
    QString text = m_parser.helpText();
    if (!text.endsWith(u'\n')) text += u'\n';
    return text;
}

QString CommandLine::versionText() {
    return QStringLiteral("%1 %2\n").arg(ProgramTitle, QStringLiteral(TORVANE_VERSION));
}

QString CommandLine::errorText() const {
    return QStringLiteral("torvane-stopwatch：%1\n使用 --help 查看可用的选项。\n").arg(m_problem);
}
