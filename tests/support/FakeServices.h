#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/system/Counter.h"
#include "platform/system/LineAppender.h"
#include "platform/system/LocalClock.h"
#include "platform/windowing/MessageBoxes.h"
#include "platform/windowing/WebBrowser.h"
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

// Keeps what would have been appended, or fails with the error set.
class FakeAppender final : public LineAppender {
public:
    using LineAppender::appendLines;
    FileError appendLines(const QString& path, const QStringList& lines,
                          AppendWitness* /*witness*/) override {
        if (failure) return failure;
        appends.emplace_back(path, lines);
        return {};
    }

    std::vector<std::pair<QString, QStringList>> appends;
    FileError failure;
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
    void offer(const QString& text, const QString& caption, MessageIcon icon,
               const QStringList& offered, std::function<void(int choice)> chosen) override {
        shown.push_back({text, caption, icon});
        choices = offered;
        m_chosen = std::move(chosen);
    }
    QString chooseFileToSave(const QString& caption, const QString& suggestedPath,
                             const QString& /*filter*/) override {
        fileDialogs.push_back({caption, suggestedPath});
        if (chosenFiles.empty()) return {};
        const QString chosen = chosenFiles.front();
        chosenFiles.erase(chosenFiles.begin());
        return chosen;
    }

    // Whether a notice waits for the user's choice.
    bool offering() const { return static_cast<bool>(m_chosen); }
    // The user takes a choice of the notice shown.
    void choose(int choice) { std::exchange(m_chosen, {})(choice); }

    std::vector<ShownMessage> shown;
    QStringList choices;                                   // the buttons of the last notice
    std::vector<std::pair<QString, QString>> fileDialogs;  // caption, suggested path
    std::vector<QString> chosenFiles;  // the files the user picks in turn; then cancels

private:
    std::function<void(int choice)> m_chosen;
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
