#include "WebBrowser.h"

#include <QDesktopServices>

bool DesktopWebBrowser::open(const QUrl& address) { return QDesktopServices::openUrl(address); }
