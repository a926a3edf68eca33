#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

#include "records/StartupRecovery.h"

// Recovers the journals of runs that ended without saving their laps, on a thread of its
// own: the window shows and its clock runs at once, however many journals wait. The
// report comes back on the thread that started it, once.
class EndedRunsRecovery : public QObject {
    Q_OBJECT

public:
    using Report = std::function<void(const RecoveryReport& report)>;

    EndedRunsRecovery(QString folder, Report report);
    // Waits for the recovery: a program that ends meanwhile leaves no append half done.
    ~EndedRunsRecovery() override;
    EndedRunsRecovery(const EndedRunsRecovery&) = delete;
    EndedRunsRecovery& operator=(const EndedRunsRecovery&) = delete;

private:
    Report m_report;
    std::unique_ptr<QThread> m_thread;
};
