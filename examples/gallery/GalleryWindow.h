#pragma once

#include <QWidget>

class KvoWinCase;

// A border-less window framed by a skin, with two buttons and a window case on it: the
// first button pops the case out over the window, the second shows it again in its
// place after its close button put it back or hid it.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    GalleryWindow();

private:
    // Where the case sits in the window.
    static const QPoint CasePlace;

    void showCase();
    void closeCase();

    KvoWinCase* m_case;
};
