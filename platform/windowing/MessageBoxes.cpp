#include "MessageBoxes.h"

#include <QAccessible>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBoxes::show(const QString& text, const QString& caption, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok);
    box.exec();
}

void QtMessageBoxes::offer(const QString& text, const QString& caption, MessageIcon icon,
                           const QStringList& choices, std::function<void(int choice)> chosen) {
    if (choices.isEmpty()) return;
    if (m_offered) {
        m_offered->disconnect();
        m_offered->hide();
        m_offered->deleteLater();
    }
    auto* box = new QMessageBox(boxIcon(icon), caption, text);
    // Above every window of the program, the big screen kept on top included; and
    // without the keyboard, which stays with the stopwatch until the user clicks here.
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    // The roles place the buttons as the desktop's own dialogs do: the default first, a
    // choice that gives something up apart, and the way back last.
    QList<QAbstractButton*> buttons;
    for (qsizetype index = 0; index < choices.size(); ++index) {
        const QMessageBox::ButtonRole role = index == 0 ? QMessageBox::AcceptRole
                                             : index == choices.size() - 1
                                                 ? QMessageBox::RejectRole
                                                 : QMessageBox::DestructiveRole;
        buttons << box->addButton(choices[index], role);
    }
    box->setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box->setEscapeButton(buttons.back());
    QObject::connect(box, &QMessageBox::finished, box, [box, buttons, chosen = std::move(chosen)] {
        const qsizetype index = buttons.indexOf(box->clickedButton());
        box->deleteLater();
        chosen(static_cast<int>(index < 0 ? buttons.size() - 1 : index));
    });
    m_offered = box;
    box->show();
    box->raise();
    // Not having the keyboard, the notice would not be read out on its own.
    QAccessibleEvent alert(box, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString QtMessageBoxes::chooseFileToSave(const QString& caption, const QString& suggestedPath,
                                         const QString& filter) {
    return QFileDialog::getSaveFileName(nullptr, caption, suggestedPath,
                                        filter + QStringLiteral(";;所有文件 (*)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
