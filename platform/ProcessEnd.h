#pragma once

// Ends the process at once, with no further event, destructor or exit handler: used
// once the record file is safely on disk, so that nothing runs after the last save.
[[noreturn]] void endProcessNow();
