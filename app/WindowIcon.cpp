#include "WindowIcon.h"

QIcon programWindowIcon() {
    QIcon icon;
    for (const char* file :
         {":/images/icon32.png", ":/images/icon64.png", ":/images/icon128.png"}) {
        icon.addFile(QLatin1String(file));
    }
    return icon;
}
