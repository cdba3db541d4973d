/*
 * Reports an upload as failed without starting a process, after start() has returned to its
 * caller.
 */
#include "libqml/components/ConferenceRoom/logs_upload_runner.h"

#include <QTimer>

namespace QML {

void UnavailableLogsUploadRunner::start(const LogsUploadCommand& command)
{
    Q_UNUSED(command)
    QTimer::singleShot(0, this, [this] { emit failed(QStringLiteral("the log upload cannot run on this system")); });
}

} // namespace QML
