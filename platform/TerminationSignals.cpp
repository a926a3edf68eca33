#include "TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

namespace {

constexpr std::array HandledSignals = {SIGTERM, SIGHUP, SIGINT};

// Only one instance listens at a time; the handler needs a plain global to reach it.
volatile std::sig_atomic_t writeEnd = -1;

void onSignal(int signalNumber) {
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    if (::pipe2(m_pipe.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("Cannot watch for termination signals");
        return;
    }
    writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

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

TerminationSignals::~TerminationSignals() {
    for (const int signalNumber : HandledSignals) std::signal(signalNumber, SIG_DFL);
    writeEnd = -1;
    for (const int end : m_pipe) {
        if (end >= 0) ::close(end);
    }
}

void TerminationSignals::readSignal() {
    unsigned char number = 0;
    while (::read(m_pipe[0], &number, 1) == 1) emit received(number);
}
