#include "EndedRunsRecovery.h"

#include <memory>
#include <utility>

#include "platform/system/AppendFileSystem.h"
#include "platform/system/GbkLineAppender.h"

// A thread of Qt's own: the recovery reads folders and files through Qt.
EndedRunsRecovery::EndedRunsRecovery(QString folder, Report report)
    : m_report(std::move(report)), m_thread(QThread::create([this, folder = std::move(folder)] {
          const std::unique_ptr<AppendFileSystem> files = systemAppendFileSystem();
          GbkLineAppender appender(*files);
          RecoveryReport recovered = recoverEndedRuns(*files, folder, appender);
          QMetaObject::invokeMethod(
              this, [this, recovered = std::move(recovered)] { m_report(recovered); },
              Qt::QueuedConnection);
      })) {
    m_thread->start();
}

EndedRunsRecovery::~EndedRunsRecovery() { m_thread->wait(); }
