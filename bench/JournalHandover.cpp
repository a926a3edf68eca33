// How long the journal file holds up its caller, and how soon what it is handed reaches the
// file and the disk: the time that write() takes on the caller's thread, the time until its
// bytes are in the file (the file's size, polled from the caller's thread), and the round
// trip of a durable write. On the real disk, in a temporary folder (TMPDIR chooses where);
// run it on an idle disk. Prints medians and 99th percentiles in microseconds.
//
//   journal_handover [runs]

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/system/FileErrorText.h"
#include "platform/system/JournalFile.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A lap's entry, with the ten slots after it, is some 200 bytes.
const QByteArray Entry = QByteArray(199, 'x') + '\n';

double microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

void print(const char* what, std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double p99 = samples[samples.size() * 99 / 100];
    std::printf("%-52s median %9.1f us   p99 %9.1f us   (%zu runs)\n", what, median, p99,
                samples.size());
}

struct Handovers {
    std::vector<double> call;
    std::vector<double> inFile;
};

// Each write waits for the one before it to be in the file, and then comes after `pause`:
// none, so that it comes while the flush of the one before runs, or long enough for that
// flush to end.
Handovers measureHandovers(JournalFile& journal, int runs, Clock::duration pause) {
    const std::filesystem::path path(journal.path().toStdWString());
    std::uintmax_t size = std::filesystem::file_size(path);
    Handovers handovers;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        journal.write(Entry);
        const Clock::time_point handedOver = Clock::now();
        size += static_cast<std::uintmax_t>(Entry.size());
        // Yielding between looks leaves the processor to the journal's threads where the
        // machine has no other one free.
        std::error_code error;
        while (std::filesystem::file_size(path, error) < size && !error) {
            std::this_thread::yield();
        }
        const Clock::time_point inFile = Clock::now();
        handovers.call.push_back(microseconds(handedOver - start));
        handovers.inFile.push_back(microseconds(inFile - start));
        std::this_thread::sleep_for(pause);
    }
    return handovers;
}

std::vector<double> measureDurableWrites(JournalFile& journal, int runs) {
    std::vector<double> roundTrips;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        if (const FileError error = journal.writeDurably(Entry, 10s)) {
            std::fprintf(stderr, "%s\n", qPrintable(fileErrorText(error)));
            std::exit(1);
        }
        roundTrips.push_back(microseconds(Clock::now() - start));
    }
    return roundTrips;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 2000;
    QTemporaryDir folder;
    const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
    std::unique_ptr<JournalFile> journal;
    if (const FileError error = JournalFile::create(*files, folder.path(), journal)) {
        std::fprintf(stderr, "%s\n", qPrintable(fileErrorText(error)));
        return 1;
    }
    std::printf("journal in %s\n", qPrintable(folder.path()));

    const Handovers during = measureHandovers(*journal, runs, 0ms);
    print("write(), while the last flush runs", during.call);
    print("write() until in the file, while the last flush runs", during.inFile);
    const Handovers idle = measureHandovers(*journal, std::max(runs / 10, 1), 20ms);
    print("write(), on an idle journal", idle.call);
    print("write() until in the file, on an idle journal", idle.inFile);
    print("writeDurably() round trip", measureDurableWrites(*journal, std::max(runs / 4, 1)));
    return 0;
}
