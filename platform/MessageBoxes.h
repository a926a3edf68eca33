#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { None, Error };

// Modal message boxes with one OK button. An interface, so that tests see what the
// program would have told the user instead of blocking on a dialog.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(const QString& text, const QString& caption, MessageIcon icon) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(const QString& text, const QString& caption, MessageIcon icon) override;
};
