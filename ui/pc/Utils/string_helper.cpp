/*
 * Builds texts for the user interface: names, times, sizes, password and error messages, plus an
 * edit distance between two strings. The functions keep no changing state, so they can be called
 * in any order. Texts are looked up in the "QObject" translation context at each call, and the
 * error table further down relies on that same context.
 */
#include "Utils/string_helper.h"

#include "Utils/app_logging.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QVector>

#include <climits>

namespace Utils {

StringHelper::~StringHelper() = default;

QString StringHelper::missingNameText(bool emptyWanted) const
{
    return emptyWanted ? QString() : QObject::tr("Unknown");
}

QString StringHelper::timeFormatWithoutSeconds(QString format)
{
    // "h:mm:ss AP" has its first s at index 5: removing two characters from index 4 leaves "h:mms
    // AP", and removing the remaining s gives "h:mm AP". A format that starts with the seconds has
    // no separator before them to remove.
    const int seconds = format.indexOf(QLatin1Char('s'));
    if (seconds < 0)
        return format;
    // The separator before the seconds goes with them.
    if (seconds > 0)
        format.remove(seconds - 1, 2);
    format.remove(QLatin1Char('s'));
    return format;
}

QString StringHelper::localizedTimeFormat(const QTime& time)
{
    const QLocale locale;
    return locale.toString(time, timeFormatWithoutSeconds(locale.timeFormat(QLocale::ShortFormat)));
}

QDateTime StringHelper::currentDateTimeForUtcOffset(const QString& offset)
{
    static const QRegularExpression pattern(QStringLiteral("^([+-]?)(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(offset);
    qint64 seconds = 0;
    if (match.hasMatch()) {
        // "+05:30" gives (5 * 60 + 30) * 60 = 19800 seconds, and "-05:30" the same amount negated.
        // A missing sign counts as plus; text that does not match leaves 0, which is UTC.
        seconds = (match.captured(2).toLongLong() * 60 + match.captured(3).toLongLong()) * 60;
        if (match.captured(1) == QLatin1String("-"))
            seconds = -seconds;
    } else {
        LOG_WARNING << "Not a UTC offset of the form [+|-]hh:mm: " << offset;
    }
    QDateTime result = QDateTime::currentDateTimeUtc().addSecs(seconds);
    // Only the label changes, not the date or the clock digits. The result shows the wall clock at
    // that offset but counts as local time, so it does not stand for the current instant.
    result.setTimeSpec(Qt::LocalTime);
    return result;
}

QString StringHelper::credentialsTypeName(int type)
{
    switch (type) {
    case 0:
        return QObject::tr("SIP");
    case 1:
        return QObject::tr("IM Address (xmpp)");
    case 2:
        return QObject::tr("Halvane ID");
    case 3:
        return QObject::tr("Corporate Directory (LDAP)");
    default:
        return QObject::tr("Unknown credentials type");
    }
}

QString StringHelper::ostrelName(bool forVisibleInterface)
{
    // The second argument of tr() is part of the look-up key, so editing it detaches the existing
    // translations.
    if (forVisibleInterface)
        return QObject::tr("Ostrel", "In UI/, a localized Ostrel name");
    return QObject::tr("ostrel", "In Accessibility UI/, a localized Ostrel name");
}

QString StringHelper::ostrelMenuName()
{
    return QObject::tr("&Ostrel", "In Menus/, a localized Ostrel name with mnemonic added to to it");
}

QString StringHelper::passwordExpiryText(int daysLeft)
{
    // INT_MIN is a marker, not a number of days. It has to be tested before the negative case,
    // where -daysLeft would overflow; an ordinary -3 reads as expired 3 days ago.
    if (daysLeft == INT_MIN)
        return QObject::tr("You must change your password before logging in.");
    if (daysLeft < 0)
        return QObject::tr("Your password expired %1 day(s) ago. Please update your password.").arg(-daysLeft);
    if (daysLeft == 0)
        return QObject::tr("Your password expires today. Please update your password.");
    return QObject::tr("Your password expires in %1 day(s). Please update your password.").arg(daysLeft);
}

QString StringHelper::formatByteSize(qint64 bytes)
{
    // The unit is chosen before rounding: 1536 gives "1.5 KB", 1073741823 still gives "1024.0 MB",
    // and one byte more gives "1.0 GB".
    if (bytes < 1024)
        return QObject::tr("%1 B").arg(bytes);
    if (bytes < 1048576)
        return QObject::tr("%1 KB").arg(static_cast<double>(bytes) / 1024, 0, 'f', 1);
    if (bytes <= 1073741823)
        return QObject::tr("%1 MB").arg(static_cast<double>(bytes) / 1048576, 0, 'f', 1);
    return QObject::tr("%1 GB").arg(static_cast<double>(bytes) / 1073741824, 0, 'f', 1);
}

QString StringHelper::videoSizeName(int videoSize)
{
    // An unlisted size gives an empty string, not a placeholder text.
    switch (videoSize) {
    case 12:
        return QObject::tr("Small");
    case 20:
        return QObject::tr("Medium");
    case 30:
        return QObject::tr("Large");
    case 31:
        return QObject::tr("HD");
    default:
        return QString();
    }
}

QString StringHelper::shareInitiationError(int code)
{
    return QObject::tr("Error initiating share. (%1)", "ERROR").arg(code);
}

QString StringHelper::shareConnectionError(int code)
{
    // This code alone has its own text; the number is still shown in it.
    if (code == 409)
        return QObject::tr("You are already in the share. Please log out from your other clients. (%1)", "ERROR")
            .arg(code);
    return QObject::tr("Unable to connect to share session. (%1)", "ERROR").arg(code);
}

QString StringHelper::shareStartError(int code)
{
    return QObject::tr("Error starting share. (%1)", "ERROR").arg(code);
}

namespace {

// The texts are marked for lupdate here and translated on look-up; the //: lines are the
// translators' comments of the text that follows them.
struct QviErrorRow
{
    int code;
    // The untranslated source text, which serves as the look-up key and so must stay the literal
    // that was marked.
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a literal and returns it unchanged, which lets the table be
// constexpr. Keep the codes unique, since the search stops at the first match.
constexpr QviErrorRow qviErrorRows[] = {
    //: ERROR DESCRIPTION GENERIC ERROR for QVI call
    { 1, QT_TRANSLATE_NOOP("QObject", "Please set your credentials") },
    //: ERROR DESCRIPTION GENERIC ERROR for QVI call
    { 2, QT_TRANSLATE_NOOP("QObject", "Authentication failed") },
    //: ERROR DESCRIPTION GENERIC ERROR for QVI call
    { 4, QT_TRANSLATE_NOOP("QObject", "Network error") },
    //: ERROR DESCRIPTION GENERIC ERROR for voicemail
    { 7, QT_TRANSLATE_NOOP("QObject", "Field is empty. Please enter a valid email address.") },
    { 100019,
        //: ERROR DESCRIPTION GENERIC ERROR for QVI call
        QT_TRANSLATE_NOOP("QObject",
            "Client encountered an error when trying to add participant. Maximum active call count reached.") },
    { 101002,
        //: ERROR DESCRIPTION GENERIC ERROR for QVI call
        QT_TRANSLATE_NOOP(
            "QObject", "Client encountered an error when trying locate participant. Call/Participant not found.") },
    { 110649,
        //: ERROR DESCRIPTION GENERIC ERROR for QVI call
        QT_TRANSLATE_NOOP("QObject",
            "Client encountered an error when trying to add participant. Maximum participant count reached.") },
};

} // namespace

// Translating here and not in the table makes the text follow the language in use at the call. An
// unknown code gives an empty string.
QString StringHelper::qviErrorText(int code)
{
    for (const QviErrorRow& row : qviErrorRows) {
        if (row.code == code)
            return QCoreApplication::translate("QObject", row.text);
    }
    return QString();
}

QString StringHelper::nameForConfirmation(const QString& name)
{
    constexpr int shownLength = 30;
    // A name of exactly 30 characters stays whole; one of 31 becomes its first 30 plus three dots.
    return name.size() > shownLength ? name.left(shownLength) + QStringLiteral("...") : name;
}

// Counts the fewest single-character insertions, removals and replacements that turn a into b;
// case matters. After j characters of b, row[i] holds the distance from the first i characters of
// a, so one row is enough to compute the next. For "ab" and "b" the row goes from 0 1 2 to 1 1 1,
// and the last cell gives 1.
int StringHelper::editDistance(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b.size();
    if (b.isEmpty())
        return a.size();
    QVector<int> row(a.size() + 1);
    // Against an empty b, the first i characters of a take i removals.
    for (int i = 0; i <= a.size(); ++i)
        row[i] = i;
    for (int j = 0; j < b.size(); ++j) {
        QVector<int> next(a.size() + 1);
        next[0] = j + 1;
        for (int i = 1; i <= a.size(); ++i) {
            // The diagonal cell keeps or replaces a character; in the next line, row[i] + 1
            // inserts one from b and next[i - 1] + 1 drops one from a.
            const int substitution = row[i - 1] + (a.at(i - 1) == b.at(j) ? 0 : 1);
            next[i] = qMin(qMin(row[i] + 1, next[i - 1] + 1), substitution);
        }
        row = next;
    }
    return row[a.size()];
}

} // namespace Utils
