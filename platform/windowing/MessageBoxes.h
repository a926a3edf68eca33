#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QMessageBox;

enum class MessageIcon { None, Error };

// Message boxes, a notice that offers choices, and the file dialog. An interface, so that
// tests see what the program would have told or asked the user instead of blocking on a
// dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message with one OK button.
    virtual void show(const QString& text, const QString& caption, MessageIcon icon) = 0;
    // A notice that stops nothing. It shows above every window of the program, without
    // taking the keyboard from the window that has it, and returns at once. It has one
    // button per choice; the first is the default. `chosen` gets the index of the choice
    // taken; closing the notice counts as the last choice. A new notice replaces one that
    // is still shown, and the old one's choice is then never made.
    virtual void offer(const QString& text, const QString& caption, MessageIcon icon,
                       const QStringList& choices, std::function<void(int choice)> chosen) = 0;
    // Asks for a file to save into, of the kinds the filter names ("文本文件 (*.txt)"),
    // starting at the suggested one; empty when the user cancels. An existing file is not
    // a reason to ask again: the caller appends to it or replaces it, as it says.
    virtual QString chooseFileToSave(const QString& caption, const QString& suggestedPath,
                                     const QString& filter) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption, MessageIcon icon) override;
    void offer(const QString& text, const QString& caption, MessageIcon icon,
               const QStringList& choices, std::function<void(int choice)> chosen) override;
    QString chooseFileToSave(const QString& caption, const QString& suggestedPath,
                             const QString& filter) override;

private:
    QPointer<QMessageBox> m_offered;
};
