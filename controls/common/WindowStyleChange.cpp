#include "WindowStyleChange.h"

FrameStyles ChangeWindowStyle(QWidget* window, FrameStyles bits, StyleChange change) {
    const FrameStyles old = frameStyles(window);
    setFrameStyles(window, change == StyleChange::Remove ? old & ~bits : old | bits);
    bringToTop(window);
    return old;
}
