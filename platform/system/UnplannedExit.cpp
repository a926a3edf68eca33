#include "UnplannedExit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// exit() calls plain functions only; this is where the one it calls finds the step.
std::function<void()> armedStep;

void runLastStep() {
    if (!armedStep) return;
    const std::function<void()> step = std::exchange(armedStep, nullptr);
    step();
    // The rest of exit() would tear down Qt's objects over a connection that is gone.
    std::fflush(nullptr);
    std::_Exit(UnplannedExit::Status);
}

}  // namespace

UnplannedExit::UnplannedExit(std::function<void()> lastStep) {
    static const bool registered = std::atexit(runLastStep) == 0;
    if (!registered) std::fputs("显示连接中断时将无法保存记录。\n", stderr);
    armedStep = std::move(lastStep);
}

UnplannedExit::~UnplannedExit() { armedStep = nullptr; }
