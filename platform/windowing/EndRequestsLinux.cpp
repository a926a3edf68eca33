#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <cstdio>

#include "EndRequests.h"
#include "platform/system/EndSignal.h"

namespace {

constexpr std::array HandledSignals = {SIGTERM, SIGHUP, SIGINT};

// Only one instance listens at a time; the handler needs a plain global to reach it.
volatile std::sig_atomic_t writeEnd = -1;

// Writing the signal's number to a pipe is the one thing a signal handler may safely do;
// the event loop reads it on the user-interface thread.
void onSignal(int signalNumber) {
    noteEndSignal();
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
}

}  // namespace

struct EndRequests::Listener {
    std::array<int, 2> pipe{-1, -1};

    ~Listener() {
        for (const int signalNumber : HandledSignals) std::signal(signalNumber, SIG_DFL);
        writeEnd = -1;
        for (const int end : pipe) {
            if (end >= 0) ::close(end);
        }
    }
};

EndRequests::EndRequests(QObject* parent)
    : QObject(parent), m_listener(std::make_unique<Listener>()) {
    // The desktop session ends through Qt's session manager.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { emit received(); });

    std::array<int, 2>& pipe = m_listener->pipe;
    if (::pipe2(pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("Cannot watch for termination signals");
        return;
    }
    writeEnd = pipe[1];
    auto* notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, readEnd = pipe[0]] {
        unsigned char number = 0;
        bool any = false;
        while (::read(readEnd, &number, 1) == 1) any = true;
        if (any) emit received();
    });

    // Without SA_RESTART a system call that the signal interrupts returns EINTR instead
    // of waiting on: a save blocked on the file (waiting for another copy's lock, or on a
    // stalled network share) then fails and the program ends, where it would otherwise
    // wait for ever and only SIGKILL, which loses the laps, could end it.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (const int signalNumber : HandledSignals) sigaction(signalNumber, &action, nullptr);
}

EndRequests::~EndRequests() = default;
