#pragma once

#include <QIcon>

// The program's icon from its own bitmaps (32, 64 and 128 pixels), for the windows and the
// skin's title bar.
QIcon programWindowIcon();
