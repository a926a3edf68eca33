// One copy of the program saving once: appends a short block that names the copy to the
// file given on the command line. On failure it prints the reason and exits with 1.

#include <unistd.h>

#include <QString>
#include <cstdio>

#include "platform/system/FileErrorText.h"
#include "platform/system/GbkLineAppender.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: saving_copy FILE NAME\n", stderr);
        return 2;
    }
    // A copy that would wait for ever ends instead, so that its test fails, not hangs.
    ::alarm(60);
    const FileError error = GbkLineAppender().appendLines(
        QString::fromLocal8Bit(argv[1]),
        {QStringLiteral("副本：") + QString::fromLocal8Bit(argv[2]), QString()});
    if (!error) return 0;
    std::fputs(fileErrorText(error).toUtf8().constData(), stdout);
    return 1;
}
