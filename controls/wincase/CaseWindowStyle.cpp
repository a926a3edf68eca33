#include "CaseWindowStyle.h"

StateStyles ChangeWindowStyle(QWidget* window, StateStyles bits, StyleChange change) {
    const StateStyles old = stateStyles(window);
    setStateStyles(window, change == StyleChange::Remove ? old & ~bits : old | bits);
    bringToTop(window);
    return old;
}
