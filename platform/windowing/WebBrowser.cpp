#include "WebBrowser.h"

#include <QDesktopServices>

#include "platform/system/ProgramEnvironment.h"

// The browser is the user's program: it starts with the user's environment, not with
// the settings this program made for its own windows.
bool DesktopWebBrowser::open(const QUrl& address) {
    bool opened = false;
    m_environment.runAsUser([&] { opened = QDesktopServices::openUrl(address); });
    return opened;
}
