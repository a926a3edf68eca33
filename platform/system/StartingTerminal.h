#pragma once

// Sends standard output and standard error to the terminal the program was started from,
// for answers on the command line (help, version, mistakes). A Windows desktop program
// has no console of its own, and what it printed would go nowhere; output that is already
// going somewhere (a terminal, a pipe, a file) stays there. One implementation per
// system.
void useStartingTerminal();
