#pragma once

#include <QObject>
#include <memory>

// Tells the program when the system asks it to end with nobody at its windows, so that it
// can save first: on Linux a termination signal (SIGTERM, SIGHUP, SIGINT) or the end of
// the desktop session; on Windows the end of the session (log off, shut down, restart).
// One implementation per system; one instance at a time.
class EndRequests : public QObject {
    Q_OBJECT

public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

signals:
    void received();

private:
    struct Listener;
    std::unique_ptr<Listener> m_listener;
};
