#pragma once

// Whether a termination signal has come (Linux). Saves run on a thread of their own, and
// the signal need not interrupt that thread. So a save that waits for another copy's lock
// asks here, and a program told to end never waits on a lock before it ends.
// Safe to note from a signal handler.
void noteEndSignal();
bool endSignalCame();
