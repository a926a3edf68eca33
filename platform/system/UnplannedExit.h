#pragma once

#include <functional>

// Runs a last step when something inside a library ends the process through exit(), as
// Qt does when the connection to the X server breaks (the server died, the remote session
// dropped). The program's own ways out end the process with _exit and never come here.
// After the step the process ends with status 1: it did not end the way it meant to.
// One guard at a time; destroying it disarms it.
class UnplannedExit {
public:
    explicit UnplannedExit(std::function<void()> lastStep);
    ~UnplannedExit();
    UnplannedExit(const UnplannedExit&) = delete;
    UnplannedExit& operator=(const UnplannedExit&) = delete;

    static constexpr int Status = 1;
};
