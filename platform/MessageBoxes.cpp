#include "MessageBoxes.h"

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

int QtMessageBoxes::choose(const QString& text, const QString& caption, MessageIcon icon,
                           const QStringList& choices) {
    QMessageBox box(boxIcon(icon), caption, text);
    if (choices.isEmpty()) return -1;
    // The roles place the buttons as the desktop's own dialogs do: the default first, a
    // choice that gives something up apart, and the way back last.
    QList<QAbstractButton*> buttons;
    for (qsizetype index = 0; index < choices.size(); ++index) {
        const QMessageBox::ButtonRole role = index == 0 ? QMessageBox::AcceptRole
                                             : index == choices.size() - 1
                                                 ? QMessageBox::RejectRole
                                                 : QMessageBox::DestructiveRole;
        buttons << box.addButton(choices[index], role);
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons.front()));
    box.setEscapeButton(buttons.back());
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    return static_cast<int>(chosen < 0 ? buttons.size() - 1 : chosen);
}

QString QtMessageBoxes::chooseFileToSave(const QString& caption, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(nullptr, caption, suggestedPath,
                                        QStringLiteral("文本文件 (*.txt);;所有文件 (*)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}
