#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { None, Error };

// Modal message boxes. An interface, so that tests see what the program would have
// told or asked the user instead of blocking on a dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with one OK button.
    virtual void show(const QString& text, const QString& caption, MessageIcon icon) = 0;
    // A warning with Yes and No; true for Yes.
    virtual bool ask(const QString& text, const QString& caption) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption, MessageIcon icon) override;
    bool ask(const QString& text, const QString& caption) override;
};
