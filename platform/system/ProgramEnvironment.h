#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

// The settings that the program gives Qt through its own environment, and the
// environment as the user started it: programs that it starts (the web browser) get the
// user's, since the settings are for this program's own windows only.
class ProgramEnvironment {
public:
    // Sets the variable for this program, unless the user set it to something already.
    void setDefault(const char* name, const QByteArray& value);
    // Runs a step, such as starting another program, with the user's own environment in
    // place, and puts the program's settings back after it.
    void runAsUser(const std::function<void()>& step) const;

private:
    struct Setting {
        QByteArray name;
        QByteArray value;
        std::optional<QByteArray> usersValue;  // none when the user had not set it
    };

    QList<Setting> m_settings;
};
