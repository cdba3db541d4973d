#include "zelcor/utils/crash_handling/crash_reporter.h"

#include "zelcor_logging.h"

#include <QFileInfo>

namespace Zelcor {
namespace Utils {
namespace CrashHandling {

CrashReporter::CrashReporter(QObject* parent)
    : QObject(parent)
{ }

void CrashReporter::setRestartOptions(const QString& program, const QStringList& arguments)
{
    m_RestartProgram = program;
    m_RestartArguments = arguments;
}

bool CrashReporter::installExceptionHandler(const QString& crashService, const QString&)
{
    // The handler runs out of process in the crash-handling service; without it nothing is caught.
    if (!QFileInfo(crashService).isExecutable()) {
        ZELCOR_LOG_ERROR << "Crash service not found: " << crashService;
        return false;
    }
    ZELCOR_LOG_ERROR << "No exception handler is available on this platform";
    return false;
}

} // namespace CrashHandling
} // namespace Utils
} // namespace Zelcor
