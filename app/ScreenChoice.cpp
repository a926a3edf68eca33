#include "ScreenChoice.h"

int bigScreenScreen(int screenCount, int mainWindowScreen, std::optional<int> chosenNumber) {
    if (chosenNumber && *chosenNumber >= 1 && *chosenNumber <= screenCount) {
        return *chosenNumber - 1;
    }
    return nextScreen(mainWindowScreen, screenCount);
}

int nextScreen(int screen, int screenCount) {
    return screenCount > 0 ? (screen + 1) % screenCount : 0;
}
