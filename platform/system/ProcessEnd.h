#pragma once

// Ends the process at once with the given status, with no further event, destructor or
// exit handler: used once the records are safe (or cannot be), so that nothing runs
// after the last save.
[[noreturn]] void endProcessNow(int status);
