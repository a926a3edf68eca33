#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Counter.h"
#include "platform/LineAppender.h"
#include "platform/LocalClock.h"
#include "platform/MessageBoxes.h"
#include "platform/WebBrowser.h"
#include "tests/support/Printers.h"

// A counter that reads whatever the test sets, and fails on demand.
class FakeCounter final : public Counter {
public:
    bool queryFrequency(std::int64_t& ticksPerSecond) override {
        ticksPerSecond = frequencyFails ? 0 : frequency;
        return !frequencyFails;
    }
    bool queryCounter(std::int64_t& ticks) override {
        ++reads;
        if (counterFails) return false;
        ticks = now;
        return true;
    }
    void advanceMilliseconds(double milliseconds) {
        now += static_cast<std::int64_t>(milliseconds * static_cast<double>(frequency) / 1000);
    }

    std::int64_t frequency = 10'000'000;
    std::int64_t now = 1'000'000;
    bool frequencyFails = false;
    bool counterFails = false;
    int reads = 0;
};

class FakeLocalClock final : public LocalClock {
public:
    QDate currentDate() override { return date; }
    QTime currentTime() override { return time; }

    QDate date{2024, 3, 7};
    QTime time{14, 5, 9};
};

// Keeps what would have been appended, or fails with a reason.
class FakeAppender final : public LineAppender {
public:
    AppendResult appendLines(const QString& path, const QStringList& lines) override {
        if (!failure.isEmpty()) return {false, failure};
        appends.emplace_back(path, lines);
        return {true, {}};
    }

    std::vector<std::pair<QString, QStringList>> appends;
    QString failure;
};

struct ShownMessage {
    QString text;
    QString caption;
    MessageIcon icon;
};

class FakeMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption, MessageIcon icon) override {
        shown.push_back({text, caption, icon});
    }
    int choose(const QString& text, const QString& caption, MessageIcon icon,
               const QStringList& offered) override {
        shown.push_back({text, caption, icon});
        choices = offered;
        if (whileAsking) whileAsking();
        if (answers.empty()) return static_cast<int>(offered.size()) - 1;
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    QString chooseFileToSave(const QString& caption, const QString& suggestedPath) override {
        fileDialogs.push_back({caption, suggestedPath});
        if (chosenFiles.empty()) return {};
        const QString chosen = chosenFiles.front();
        chosenFiles.erase(chosenFiles.begin());
        return chosen;
    }

    std::vector<ShownMessage> shown;
    QStringList choices;       // the buttons of the last question
    std::vector<int> answers;  // the user's choices in turn; then the last button
    std::vector<std::pair<QString, QString>> fileDialogs;  // caption, suggested path
    std::vector<QString> chosenFiles;   // the files the user picks in turn; then cancels
    std::function<void()> whileAsking;  // what happens while a question is open
};

class FakeWebBrowser final : public WebBrowser {
public:
    bool open(const QUrl& address) override {
        opened.push_back(address);
        return works;
    }

    std::vector<QUrl> opened;
    bool works = true;
};
