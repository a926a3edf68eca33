#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// The program's command line: what it asks for, and the texts that answer it.
class CommandLine {
public:
    enum class Request { Run, Help, Version, Error };

    // Reads the arguments, the program's name first. Qt's own window-system options
    // (-platform, -display, ...) are left for Qt.
    explicit CommandLine(const QStringList& arguments);

    Request request() const { return m_request; }
    // The file that --record-file chose; empty when the default rule applies.
    QString recordFile() const;
    // The screen that --big-screen-screen chose, numbered from 1; none when not given.
    std::optional<int> bigScreenScreen() const;

    // What the program is, its shortcuts, its options and where the records go; needs the
    // application object.
    QString helpText(const QString& recordFilePath);
    static QString versionText();
    // What was wrong with the arguments, and where to learn more.
    QString errorText() const;

    // The status that the program ends with after answering a request without windows.
    static constexpr int UsageErrorStatus = 2;

private:
    // What is wrong with arguments that the parser could not take.
    QString parseProblem(const QStringList& arguments) const;

    QCommandLineParser m_parser;
    QCommandLineOption m_recordFile;
    QCommandLineOption m_bigScreenScreen;
    Request m_request = Request::Run;
    QString m_problem;
};
