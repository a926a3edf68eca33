#pragma once

// Lets Qt's offscreen platform, which the widget tests run on, find the fonts that the
// program's windows find on this system. Called before the application object is made.
void offerSystemFontsOffscreen();
