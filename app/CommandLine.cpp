#include "CommandLine.h"

#include <QDir>

#include "app/ProgramTitle.h"
#include "platform/RecordFileLocation.h"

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

}  // namespace

CommandLine::CommandLine(const QStringList& arguments)
    : m_recordFile(QStringLiteral("record-file"),
                   QStringLiteral("把记录保存到指定的文件，而不是默认的记录文件。"),
                   QStringLiteral("PATH")) {
    // Qt's own options are single words after one dash, as in "-platform xcb".
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("显示这份说明。"));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("显示版本。"));
    m_parser.addOptions({help, version, m_recordFile});
    addQtOptions(m_parser);

    if (!m_parser.parse(arguments)) {
        m_request = Request::Error;
    } else if (m_parser.isSet(help)) {
        m_request = Request::Help;
    } else if (m_parser.isSet(version)) {
        m_request = Request::Version;
    } else if (!m_parser.positionalArguments().isEmpty()) {
        m_request = Request::Error;
    }
}

QString CommandLine::recordFile() const { return m_parser.value(m_recordFile); }

QString CommandLine::helpText(const QString& recordFilePath) {
    m_parser.setApplicationDescription(
        QStringLiteral("%1：精确到毫秒的秒表，一次记录10组计次。\n"
                       "\n"
                       "快捷键（在本软件的任一窗口中）：\n"
                       "  F5               开始或继续\n"
                       "  F6               停止\n"
                       "  Space（空格）    计次\n"
                       "  Delete           重置清零\n"
                       "  Ctrl+S           保存数据\n"
                       "  F11              打开大屏（已打开时回到最前）\n"
                       "  Esc              关闭大屏\n"
                       "\n"
                       "记录文件：%2\n"
                       "每满10组、点击“保存数据”以及关闭软件时，记录都会追加保存到这个文件。\n"
                       "软件所在的文件夹可写时，记录保存在其中；否则保存在文档文件夹里的"
                       "“%3”文件夹中。")
            .arg(ProgramTitle, QDir::toNativeSeparators(recordFilePath), DocumentsFolderName));
    QString text = m_parser.helpText();
    if (!text.endsWith(u'\n')) text += u'\n';
    return text;
}

QString CommandLine::versionText() {
    return QStringLiteral("%1 %2\n").arg(ProgramTitle, QStringLiteral(TORVANE_VERSION));
}

QString CommandLine::errorText() const {
    const QString problem =
        m_request == Request::Error && m_parser.errorText().isEmpty()
            ? QStringLiteral("多余的参数：%1").arg(m_parser.positionalArguments().join(u' '))
            : m_parser.errorText();
    return QStringLiteral("torvane-stopwatch：%1\n使用 --help 查看可用的选项。\n").arg(problem);
}
