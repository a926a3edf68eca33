#include "ProgramEnvironment.h"

#include <QtGlobal>

void ProgramEnvironment::setDefault(const char* name, const QByteArray& value) {
    if (!qEnvironmentVariableIsEmpty(name)) return;
    std::optional<QByteArray> usersValue;
    if (qEnvironmentVariableIsSet(name)) usersValue = qgetenv(name);
    qputenv(name, value);
    m_settings.append({name, value, usersValue});
}

void ProgramEnvironment::runAsUser(const std::function<void()>& step) const {
    for (const Setting& setting : m_settings) {
        if (setting.usersValue) {
            qputenv(setting.name.constData(), *setting.usersValue);
        } else {
            qunsetenv(setting.name.constData());
        }
    }
    step();
    for (const Setting& setting : m_settings) qputenv(setting.name.constData(), setting.value);
}
