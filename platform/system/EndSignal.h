#pragma once

// Whether a termination signal has come (Linux). Saves run on a thread of their own, which
// the signal need not interrupt; a save that waits for another copy's lock asks here
// instead, so that a program told to end never waits on a lock before it ends.
// Safe to note from a signal handler.
void noteEndSignal();
bool endSignalCame();
