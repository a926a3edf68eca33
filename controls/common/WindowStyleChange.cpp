#include "WindowStyleChange.h"

namespace {

template <typename Styles>
Styles changeStyles(QWidget* window, Styles bits, StyleChange change,
                    Styles (*read)(const QWidget*), void (*write)(QWidget*, Styles)) {
    const Styles old = read(window);
    write(window, change == StyleChange::Remove ? old & ~bits : old | bits);
    bringToTop(window);
    return old;
}

}  // namespace

FrameStyles ChangeWindowStyle(QWidget* window, FrameStyles bits, StyleChange change) {
    return changeStyles(window, bits, change, frameStyles, setFrameStyles);
}

StateStyles ChangeWindowStyle(QWidget* window, StateStyles bits, StyleChange change) {
    return changeStyles(window, bits, change, stateStyles, setStateStyles);
}
