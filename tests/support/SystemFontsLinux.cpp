#include "SystemFonts.h"

// The offscreen platform asks fontconfig, as the program's windows do: nothing to offer.
void offerSystemFontsOffscreen() {}
