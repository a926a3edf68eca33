#include "WindowFrameStyles.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

constexpr FrameStyles FramedWindow =
    FrameStyle::Caption | FrameStyle::SystemMenu | FrameStyle::ThickFrame | FrameStyle::WindowEdge;

// The styles a window was last given; a style removed alone leaves no trace in the
// window flags while others keep the frame.
constexpr char StylesProperty[] = "torvaneFrameStyles";

void setFramelessFlag(QWidget* window, bool frameless) {
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, frameless);
    if (flags == window->windowFlags()) return;
    // The window keeps its outer rectangle: without a frame its client area grows into
    // the place the frame took.
    const QRect outer = window->frameGeometry();
    if (QWindow* handle = window->windowHandle()) {
        // Changing the flags through the widget would hide a shown window and build its
        // native window again; the native window can change its frame in place.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
    if (frameless) window->setGeometry(outer);
}

}  // namespace

FrameStyles frameStyles(const QWidget* window) {
    const QVariant given = window->property(StylesProperty);
    if (given.isValid()) return FrameStyles::fromInt(given.toInt());
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
    return window->windowType() == Qt::Dialog ? FramedWindow | FrameStyle::DialogModalFrame
                                              : FramedWindow;
}

void setFrameStyles(QWidget* window, FrameStyles styles) {
    window->setProperty(StylesProperty, styles.toInt());
    setFramelessFlag(window, styles == FrameStyles());
}

void bringToTop(QWidget* window) {
    window->raise();
    window->activateWindow();
}
