#pragma once

#include <optional>

// Which screen the big screen goes on, as indexes into the list of screens that the window
// system gives: pure choices, so that they hold for any number of screens.

// The screen the big screen opens on: the one the user chose (numbered from 1, as people
// count screens) while it is there; otherwise, with more than one screen, the one after
// the main window's, so that a projector or a second monitor shows it while the main window
// stays with the person who runs the stopwatch; with one screen, that screen.
int bigScreenScreen(int screenCount, int mainWindowScreen, std::optional<int> chosenNumber);

// The screen after the given one, the first after the last.
int nextScreen(int screen, int screenCount);
