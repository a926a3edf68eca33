#include "GalleryWindow.h"

#include "controls/button/KvoButton.h"
#include "controls/common/PropertyBag.h"
#include "controls/skin/KvoSkin.h"
#include "controls/wincase/KvoWinCase.h"

namespace {

KvoButton* makeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* button = new KvoButton(parent);
    button->readProperties(PropertyBag({{QStringLiteral("Caption"), caption}}));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

const QPoint GalleryWindow::CasePlace(40, 60);

GalleryWindow::GalleryWindow() : QWidget(nullptr, Qt::FramelessWindowHint) {
    const QSize windowSize(600, 420);
    setWindowTitle(QStringLiteral("Torvane 控件展示"));
    resize(windowSize);

    auto* skin = new KvoSkin(this);
    skin->readProperties(
        PropertyBag({{QStringLiteral("BackColor"), 16744576}, {QStringLiteral("ArrayStyle"), 1}}));

    KvoButton* popOut = makeButton(skin, QStringLiteral("弹出窗口"), QRect(40, 350, 120, 36));
    KvoButton* show = makeButton(skin, QStringLiteral("显示窗口"), QRect(180, 350, 120, 36));

    m_case = new KvoWinCase(skin);
    m_case->readProperties(PropertyBag({{QStringLiteral("Caption"), QStringLiteral("控件窗口")}}));
    m_case->setGeometry(QRect(CasePlace, QSize(300, 200)));

    // Commands run as the mouse goes down on a button, as in the program's windows.
    connect(popOut, &KvoButton::MouseDown, this,
            [this](short&, short&, float&, float&) { m_case->setBytopwin(true); });
    connect(show, &KvoButton::MouseDown, this,
            [this](short&, short&, float&, float&) { showCase(); });
    connect(m_case, &KvoWinCase::TitleEndbutton, this, &GalleryWindow::closeCase);
}

// A case put back keeps the position it had on the desktop; the window places it.
void GalleryWindow::showCase() {
    m_case->move(CasePlace);
    m_case->show();
}

// A popped-out case goes back into the window, hidden, as a message box goes; one in
// the window hides.
void GalleryWindow::closeCase() {
    if (m_case->Bytopwin()) {
        m_case->setBytopwin(false);
    } else {
        m_case->hide();
    }
}
