#pragma once

#include <QString>
#include <QStringList>

enum class MessageIcon { None, Error };

// Modal message boxes and the file dialog. An interface, so that tests see what the
// program would have told or asked the user instead of blocking on a dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with one OK button.
    virtual void show(const QString& text, const QString& caption, MessageIcon icon) = 0;
    // A question with one button per choice, the first the default; the index of the
    // choice taken. Closing the box otherwise takes the last choice.
    virtual int choose(const QString& text, const QString& caption, MessageIcon icon,
                       const QStringList& choices) = 0;
    // Asks for a file to save into, starting at the suggested one; empty when the user
    // cancels. An existing file is not a reason to ask again: it is appended to.
    virtual QString chooseFileToSave(const QString& caption, const QString& suggestedPath) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption, MessageIcon icon) override;
    int choose(const QString& text, const QString& caption, MessageIcon icon,
               const QStringList& choices) override;
    QString chooseFileToSave(const QString& caption, const QString& suggestedPath) override;
};
