#pragma once
// The logging configuration file: thresholds per logger name and the rotation limits.

#include <QHash>
#include <QString>
#include <QStringList>

namespace Qor {
namespace Core {
namespace Logging {

struct LogConfiguration
{
    static constexpr qint64 DefaultMaxFileSize = 5 * 1024 * 1024;
    static constexpr int DefaultMaxFiles = 5;

    int defaultThreshold;
    QHash<QString, int> thresholds;
    qint64 maxFileSize = DefaultMaxFileSize;
    int maxFiles = DefaultMaxFiles;
    // Lines that could not be used, for one warning record each.
    QStringList problems;

    LogConfiguration();

    int threshold(const QString& loggerName) const { return thresholds.value(loggerName, defaultThreshold); }

    // A missing file gives the defaults; unusable lines are skipped and listed in problems.
    static LogConfiguration load(const QString& path);
    static LogConfiguration parse(const QByteArray& content, const QString& path);
    // "DEBUG", "warn", "30000", ... into a threshold; false for anything else.
    static bool parseThreshold(const QString& text, int* threshold);
};

} // namespace Logging
} // namespace Core
} // namespace Qor
