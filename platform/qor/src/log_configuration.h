#pragma once
// The logging configuration file: thresholds per logger name and the rotation limits. Only a
// regular file of at most MaximumFileSize bytes is read; anything else gives the defaults and a
// problem record.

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
    // A configuration is a few dozen lines.
    static constexpr qint64 MaximumFileSize = 1024 * 1024;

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
    // Copies a configuration file to a path where none is, with the limits of load(). False when
    // the source is missing or refused or the target cannot be written.
    static bool copy(const QString& from, const QString& to);
    // "DEBUG", "warn", "30000", ... into a threshold; false for anything else.
    static bool parseThreshold(const QString& text, int* threshold);
};

} // namespace Logging
} // namespace Core
} // namespace Qor
