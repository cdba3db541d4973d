// LocationPublish: the time-zone file, offsets of the entries and the texts of a location.

#include "Dialogs/location_publish.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"

#include <QIODevice>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace Dialogs {

QStringList LocationPublish::readTimeZones(QIODevice& file)
{
    QStringList entries;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // "<display name>","<short name>",<offset>,<identifier>; the name may hold commas.
        line.remove(0, 1);
        // The opening quote is already gone, so the first quote found ends the display name and
        // commas inside the name do no harm.
        const int quote = line.indexOf(QLatin1Char('"'));
        if (quote < 0) {
            LOG_WARNING << "Time-zone line without a quoted name skipped: " << line.trimmed();
            continue;
        }
        const QString name = line.left(quote);
        // Skips the closing quote and the comma after it. Part 0 is then the short name and part 1
        // the offset; a line that ends too early yields fewer than two parts and is skipped below.
        const QStringList parts = line.mid(quote + 2).split(QLatin1Char(','));
        if (parts.size() < 2) {
            LOG_WARNING << "Time-zone line without an offset skipped: " << name;
            continue;
        }
        const QString offset = parts.at(1).trimmed();
        const QString entry = QStringLiteral("(UTC%1) %2").arg(offset, name);
        // Prepending reverses the negative offsets: -01:00 followed by -02:00 in the file comes
        // out as -02:00, -01:00, so the list rises from west to east.
        if (offset.startsWith(QLatin1Char('-')))
            entries.prepend(entry);
        else
            entries.append(entry);
    }
    return entries;
}

QString LocationPublish::timeZoneFromEntry(const QString& entry)
{
    const int start = entry.indexOf(QLatin1String("UTC"));
    if (start < 0)
        return QString();
    const int end = entry.indexOf(QLatin1Char(')'), start);
    // For "(UTC-05:00) Name" start is 1 and end is 10, so six characters from position 4 are
    // taken: "-05:00". Without a closing bracket the length of -1 takes the rest of the text.
    return entry.mid(start + 3, end < 0 ? -1 : end - start - 3);
}

QString LocationPublish::addDaylightSavingHour(const QString& timeZone)
{
    static const QRegularExpression pattern(QStringLiteral("^(([+|-]{1})[\\d]{2})(:[\\d]{2})$"));
    const QRegularExpressionMatch match = pattern.match(timeZone);
    if (!match.hasMatch())
        LOG_ERROR << "hours.exactMatch( timeZone )"
                  << " failed";
    bool ok = false;
    // Group 1 is the sign with the hours, so "-05" is read as -5 and the added hour moves it to
    // -4.
    int hours = match.captured(1).toInt(&ok);
    if (!ok)
        LOG_ERROR << "ok"
                  << " failed";
    hours += 1;
    // The sign is copied from the input, not taken from the sum, and the minutes pass through
    // unchanged: "+05:30" gives "+06:30". The hours are padded to two digits to keep the form that
    // timeText() accepts.
    return match.captured(2) + QStringLiteral("%1").arg(qAbs(hours), 2, 10, QLatin1Char('0')) + match.captured(3);
}

QString LocationPublish::locationDisplayText(const Info& info)
{
    if (!info.manualLocation.isEmpty())
        return info.manualLocation;
    const QString second
        = info.country.compare(QLatin1String("UNITED STATES"), Qt::CaseInsensitive) == 0 ? info.state : info.country;
    QString text = info.city;
    // The comma is added only between two parts; without a city the state or country stands alone.
    if (!second.isEmpty())
        text += (info.city.isEmpty() ? QString() : QStringLiteral(", ")) + second;
    return text;
}

// Current clock time at the location's offset, in the user's short time format without seconds. It
// is empty when there is no zone or the zone is not in the form "+hh:mm" or "-hh:mm".
QString LocationPublish::timeText(const Info& info)
{
    static const QRegularExpression offsetForm(QStringLiteral("^[+-]\\d{2}:\\d{2}$"));
    if (info.timeZone.isEmpty())
        return QString();
    // A zone the server named some other way has no clock to show.
    if (!offsetForm.match(info.timeZone).hasMatch()) {
        LOG_WARNING << "Location time zone is not an offset: " << info.timeZone;
        return QString();
    }
    const QTime time = Utils::StringHelper::currentDateTimeForUtcOffset(info.timeZone).time();
    return time.toString(Utils::StringHelper::timeFormatWithoutSeconds(QLocale().timeFormat(QLocale::ShortFormat)));
}

} // namespace Dialogs
