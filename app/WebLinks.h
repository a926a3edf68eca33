#pragma once

#include <QUrl>

// The maker's pages that the main window's link labels open.
inline const QUrl SoftwareDownloadPage{QStringLiteral("https://www.marrowick.com/download/")};
inline const QUrl CustomerServicePage{QStringLiteral("https://www.marrowick.com/service/chat/")};
