/*
 * Converts between a colour file and a map of entries, holding the whole text in memory in both
 * directions. Failures come back as false with a log record; what a key or colour means is left to
 * the caller.
 */
#include "libqml/utils/style_color_file.h"

#include "Utils/app_logging.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace QML {
namespace StyleColorFile {

// Adds to the map without clearing it, so entries the file does not name keep their values.
bool read(const QString& fileName, QMap<QString, QString>* entries)
{
    QFile file(fileName);
    if (!file.exists()) {
        LOG_DEBUG << "No colour file " << fileName;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_WARNING << "Cannot read colour file " << fileName << ": " << file.errorString();
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // "a," gives two fields and stores an empty value, while "a,b,c" gives three and is
        // skipped.
        const QStringList fields = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (fields.size() != 2) {
            LOG_WARNING << "Colour file " << fileName << ": ignoring a line of " << fields.size()
                        << " fields, expected key,value: " << line;
            continue;
        }
        entries->insert(fields.at(0), fields.at(1));
    }
    return true;
}

bool write(const QString& fileName, const QMap<QString, QString>& entries)
{
    QByteArray content;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        content += (it.key() + QLatin1Char(',') + it.value() + QStringLiteral("\r\n")).toUtf8();
    // QSaveFile replaces the target only in commit, so a failed write leaves the old file whole.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        LOG_ERROR << "Cannot write colour file " << fileName << ": " << file.errorString();
        return false;
    }
    return true;
}

} // namespace StyleColorFile
} // namespace QML
