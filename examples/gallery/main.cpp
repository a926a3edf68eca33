#include <QApplication>

#include "GalleryWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    GalleryWindow window;
    window.show();
    return QApplication::exec();
}
