#include "StartingTerminal.h"

// A program started from a terminal writes to it already.
void useStartingTerminal() {}
