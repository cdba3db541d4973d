/*
 * Gives the logger a temporary data folder with a configuration file in it, restarts it and marks
 * the log's end, so that the inherited readers see what is written afterwards.
 */
#include "log_file.h"

#include "qor/core/logging/apache_logger.h"

#include <QDir>
#include <QFile>

using Qor::Core::Logging::ApacheLogger;

namespace TestSupport {

LogFile::LogFile(const QByteArray& levels)
{
    configure(levels);
}

LogFile::~LogFile()
{
    // The temporary folder goes right after this body, so the logger is pointed elsewhere first.
    ApacheLogger::setDataFolder(QString());
}

void LogFile::configure(const QByteArray& levels)
{
    QFile file(QDir(m_Folder.path()).filePath(ApacheLogger::configurationFileName()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("[levels]\n" + levels);
    file.close();
    ApacheLogger::setDataFolder(m_Folder.path());
    ApacheLogger::ReStart();
    // The base constructor marked the log in use before the folder changed, so that mark no longer
    // fits.
    mark();
}

} // namespace TestSupport
