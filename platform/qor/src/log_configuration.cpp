/*
 * Reads the logging configuration into a default threshold, thresholds per logger name and
 * rotation limits. load() fetches the file under a size limit and gives its content to parse(),
 * which works line by line. A line it cannot use is described in problems and skipped, so the
 * other lines still take effect and the built-in values stand where nothing valid was given.
 * Nothing is logged here: the problems travel back with the result.
 */
#include "log_configuration.h"

#include "qor/core/file/outside_file.h"
#include "qor/core/logging/apache_logger.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Qor {
namespace Core {
namespace Logging {

LogConfiguration::LogConfiguration()
    : defaultThreshold(ThresholdDebug)
{ }

// Names match in any case, and a plain number may lie between them: 25000 keeps warnings (30000)
// and drops info records (20000). On failure *threshold is left unchanged.
bool LogConfiguration::parseThreshold(const QString& text, int* threshold)
{
    static const QHash<QString, int> names = { { QStringLiteral("ALL"), ThresholdAll },
        { QStringLiteral("TRACE"), ThresholdTrace }, { QStringLiteral("DEBUG"), ThresholdDebug },
        { QStringLiteral("INFO"), ThresholdInfo }, { QStringLiteral("WARN"), ThresholdWarning },
        { QStringLiteral("WARNING"), ThresholdWarning }, { QStringLiteral("ERROR"), ThresholdError },
        { QStringLiteral("FATAL"), ThresholdFatal }, { QStringLiteral("OFF"), ThresholdOff } };
    const QString word = text.trimmed().toUpper();
    const auto found = names.constFind(word);
    if (found != names.constEnd()) {
        *threshold = found.value();
        return true;
    }
    bool ok = false;
    const int number = word.toInt(&ok);
    if (ok)
        *threshold = number;
    return ok;
}

LogConfiguration LogConfiguration::load(const QString& path)
{
    // A missing file is no problem and silently gives the defaults, unlike a refused one, which is
    // reported below.
    if (!QFileInfo::exists(path))
        return LogConfiguration();
    QByteArray content;
    QString error;
    if (!File::readOutsideFile(path, MaximumFileSize, &content, &error)) {
        LogConfiguration defaults;
        defaults.problems << QStringLiteral("Logging configuration refused: %1").arg(error);
        return defaults;
    }
    return parse(content, path);
}

bool LogConfiguration::copy(const QString& from, const QString& to)
{
    QByteArray content;
    QString error;
    if (!QFileInfo::exists(from) || !File::readOutsideFile(from, MaximumFileSize, &content, &error))
        return false;
    QFile target(to);
    // NewOnly makes the open fail when the target exists, so a configuration already there is
    // never overwritten; the result is then false.
    return target.open(QIODevice::WriteOnly | QIODevice::NewOnly) && target.write(content) == content.size();
}

LogConfiguration LogConfiguration::parse(const QByteArray& content, const QString& path)
{
    LogConfiguration config;
    QString section;
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also removes the carriage return that a CRLF file leaves after the split at
        // '\n'.
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(path).arg(i + 1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // Section names are lowercased and so match in any case; keys keep their case, so
            // "Default" is a logger name, not the default entry.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        const QString key = line.left(equals).trimmed();
        // A comment may follow the value.
        QString value = line.mid(equals + 1);
        // The mark counts only after a blank: "INFO ; note" is cut to "INFO", while "a;b" stays
        // whole.
        const int comment = value.indexOf(QRegularExpression(QStringLiteral("\\s[#;]")));
        if (comment >= 0)
            value.truncate(comment);
        value = value.trimmed();
        // Catches a line without '=' (equals is -1, and key then holds the whole line) as well as
        // one that starts with it.
        if (equals <= 0 || key.isEmpty()) {
            config.problems << QStringLiteral("%1: not a \"name = value\" line").arg(where);
            continue;
        }
        if (section == QLatin1String("levels")) {
            int threshold = 0;
            if (!parseThreshold(value, &threshold)) {
                config.problems << QStringLiteral("%1: unknown level \"%2\" for logger %3").arg(where, value, key);
                continue;
            }
            if (key == QLatin1String("default"))
                config.defaultThreshold = threshold;
            else
                config.thresholds.insert(key, threshold);
        } else if (section == QLatin1String("rotation")) {
            bool ok = false;
            // Read as 64 bits so that the range test comes before the cast to int: maxFiles =
            // 5000000000 is reported instead of wrapping round. Text such as "5MB" fails the
            // conversion, and the earlier limit stays.
            const qint64 number = value.toLongLong(&ok);
            if (key == QLatin1String("maxFileSize") && ok && number > 0)
                config.maxFileSize = number;
            else if (key == QLatin1String("maxFiles") && ok && number >= 0 && number <= 100)
                config.maxFiles = static_cast<int>(number);
            else
                config.problems << QStringLiteral("%1: unusable rotation setting %2 = %3").arg(where, key, value);
        } else {
            // Reached for entries before the first section header and for those under an unknown
            // section.
            config.problems << QStringLiteral("%1: %2 outside the [levels] and [rotation] sections").arg(where, key);
        }
    }
    return config;
}

} // namespace Logging
} // namespace Core
} // namespace Qor
