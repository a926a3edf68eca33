#include "KeyRepeat.h"

// Windows sends a held key as repeated key-down messages with the repeat flag set and one
// key-up at the end, which the toolkit reports as auto-repeats: nothing to ask for.
bool requestDetectableAutoRepeat() { return true; }
