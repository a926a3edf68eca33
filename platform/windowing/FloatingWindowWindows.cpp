#include "FloatingWindow.h"

// Windows has no tiling window manager that reads such hints: its windows float as they
// are.
void askToFloat(QWidget*) {}
