/*
 * Answers small requests from QML: it formats dates and durations, marks search hits, picks icon
 * addresses and labels, and hands other requests to the application's native helpers. The
 * constructor fills three icon maps that are only read afterwards; the other methods work from
 * their arguments, the default locale, the configuration or application-wide objects. Contacts,
 * groups and history entries arrive as plain objects or variants and are cast first; one of
 * another type gives an empty text. Some methods build on others: the date texts share formatTime,
 * the highlighting starts from elideText, and the participant header falls back to getGroupName.
 */
#include "libqml/utils/qml_helper.h"

#include "Providers/branded_image_provider.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/Network/web_proxy_authenticator.h"
#include "Utils/app_logging.h"
#include "Utils/chooser_folder.h"
#include "Utils/shared_qml_engine.h"
#include "Utils/string_helper.h"
#include "application.h"
#include "startup.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/utils/phone_number_parser.h"
#include "zelcor/utils/unicode_helper.h"
#include "zelcor/utils/user_agent.h"

#include <QDomDocument>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLocale>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTextDocument>

namespace QML {
namespace {

// Reserved ids of groups that are shown under a translated name instead of their own. The last two
// count only in getParticipantListHeaderName.
const int myContactsGroupId = 16777203;
const int favoritesGroupId = 16777204;
const int pendingGroupId = 16777205;
const int joinedGroupId = 16777206;

QString presenceIcon(const char* name)
{
    return QStringLiteral("qrc:/presence/") + QLatin1String(name);
}

// Null when the variant holds no object or one that is not a group, so callers need a single check
// for both cases.
Zelcor::Contacts::IGroup* groupOf(const QVariant& groupVar)
{
    return qobject_cast<Zelcor::Contacts::IGroup*>(groupVar.value<QObject*>());
}

} // namespace

QmlHelper::QmlHelper(QObject* parent)
    : QObject(parent)
{
    // A row covers all states that share a pair of pictures. A null picture leaves its states out
    // of that map, and a look-up then gives an empty text: state 0 has no picture for other
    // people, state 1 none for oneself. State 20 has no picture for others either, but
    // getPresenceIcon redirects it.
    const struct
    {
        QList<int> states;
        const char* other;
        const char* own;
    } presence[] = {
        { { 0 }, nullptr, "ownpresence_offline.png" },
        { { 1 }, "presence_pending.png", nullptr },
        { { 2, 3 }, "presence_inactive.png", "ownpresence_offline.png" },
        { { 4, 7, 8 }, "presence_away.png", "ownpresence_away.png" },
        { { 5 }, "presence_awayonmobile.png", "ownpresence_awayonmobile.png" },
        { { 6 }, "presence_offlineincall.png", "ownpresence_offlineincall.png" },
        { { 9, 12 }, "presence_present.png", "ownpresence_online.png" },
        { { 10 }, "presence_ondesk.png", "ownpresence_onlineondesk.png" },
        { { 11 }, "presence_onmobile.png", "ownpresence_onlineonmobile.png" },
        { { 13, 18, 19 }, "presence_busy.png", "ownpresence_busy.png" },
        { { 14, 15 }, "presence_inmeeting.png", "ownpresence_busyinmeeting.png" },
        { { 16, 17 }, "presence_incall.png", "ownpresence_busyincall.png" },
        { { 20 }, nullptr, "ownpresence_busy.png" },
        { { 21 }, "presence_dnd.png", "ownpresence_busy.png" },
        { { 23, 24, 25, 27, 28, 30 }, "ownpresence_away.png", "ownpresence_away.png" },
        { { 26, 29 }, "ownpresence_busy.png", "ownpresence_busy.png" },
    };
    for (const auto& row : presence) {
        for (int state : row.states) {
            if (row.other)
                m_PresenceIcons.insert(state, presenceIcon(row.other));
            if (row.own)
                m_OwnPresenceIcons.insert(state, presenceIcon(row.own));
        }
    }
    const QString blf = QStringLiteral("qrc:/windows/TeamTelephony/");
    m_BlfIcons.insert(1, blf + QStringLiteral("blf_offline.png"));
    m_BlfIcons.insert(2, blf + QStringLiteral("blf_available.png"));
    m_BlfIcons.insert(3, blf + QStringLiteral("blf_ringing.png"));
    m_BlfIcons.insert(4, blf + QStringLiteral("blf_ringing.png"));
    m_BlfIcons.insert(5, blf + QStringLiteral("blf_incall.png"));

    // Passes the signal on to the application object, so that a click reported to this helper
    // reaches listeners that know only the application.
    CHECKED_CONNECT(
        this, &QmlHelper::customOstrelUrlClicked, Application::current(), &Application::customOstrelUrlClicked);
}

QString QmlHelper::getDecoratedMuteShortcutString() const
{
    // The mute shortcut (number 46 of the program's keyboard shortcuts).
    const QKeySequence shortcut(Qt::CTRL | Qt::Key_Space);
    if (shortcut.isEmpty())
        return QString();
    // NativeText uses the platform's own key names, for example " (Ctrl+Space)". The leading space
    // is part of the text, so it can be appended straight to a label.
    return tr(" (%1)").arg(shortcut.toString(QKeySequence::NativeText));
}

// The label to put before a contact's number, chosen by the number's type. It is empty for an
// object that is no contact and for a type without a label.
QString QmlHelper::getCallNumberPrefix(const QVariant& contact) const
{
    const auto* person = qobject_cast<Zelcor::Contacts::IContact*>(contact.value<QObject*>());
    if (!person)
        return QString();
    QString label;
    switch (person->numberType()) {
    case 20:
        label = tr("Work:");
        break;
    case 21:
        label = tr("Mobile:");
        break;
    case 22:
        label = tr("Home:");
        break;
    case 23:
        label = tr("Extension:");
        break;
    case 24:
        label = tr("Pager:");
        break;
    case 49:
        label = tr("Conference:");
        break;
    default:
        return QString();
    }
    // The space is added outside the translated texts, so translators need not keep it. Types
    // without a label have returned above and get no stray space.
    return label + QLatin1Char(' ');
}

bool QmlHelper::checkResource(const QString& resource) const
{
    const QLatin1String imageScheme("image://");
    if (resource.startsWith(imageScheme)) {
        const QString rest = resource.mid(imageScheme.size());
        const QString providerId = rest.left(rest.indexOf(QLatin1Char('/')));
        const QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        return engine && engine->imageProvider(providerId);
    }
    // Cutting three characters turns "qrc:/a.png" into ":/a.png", the form in which QFile finds
    // resources.
    if (resource.startsWith(QLatin1String("qrc:/")))
        return QFile::exists(resource.mid(3));
    return QFile::exists(resource);
}

// Elides and escapes the text, then wraps each hit of the search text in a styled span. Hits are
// sought in the full text and carried over to the shown one, so a match that eliding cut off is
// still marked. With "Anna Banana" shown as "Anna B…" and the search "an", the hit at 0 marks "An"
// and the hit at 6 is clipped to the one character left, the ellipsis.
QString QmlHelper::modifyStyle(const QString& text, const QString& search, const QString& style,
    const QString& fontFamily, int fontSize, int maxWidth) const
{
    QString result = elideText(text, maxWidth, fontFamily, fontSize).toHtmlEscaped();
    // An empty search has to leave here: it would match at once without moving the start position
    // on, and the loop below would not end.
    if (search.isEmpty())
        return result;
    const QString escapedText = text.toHtmlEscaped();
    const QString escapedSearch = search.toHtmlEscaped();
    const int length = result.size();
    // Latest hit first, so that replacing from the end keeps the earlier positions valid.
    QList<QPair<int, int>> ranges;
    int from = 0;
    while (length > 0) {
        const int position = escapedText.indexOf(escapedSearch, from, Qt::CaseInsensitive);
        if (position < 0)
            break;
        QPair<int, int> range;
        bool last = false;
        if (position < length) {
            // Clipped to the shown text. A hit that reaches its end is the last one, since later
            // hits could only mark the same final character.
            range = qMakePair(position, qMin(escapedSearch.size(), length - position));
            last = position + escapedSearch.size() >= length;
        } else {
            // A hit in the elided part marks the last shown character.
            range = qMakePair(length - 1, 1);
            last = true;
        }
        if (!ranges.contains(range))
            ranges.prepend(range);
        if (last)
            break;
        from = position + escapedSearch.size();
    }
    for (const auto& range : qAsConst(ranges)) {
        const QString span = QStringLiteral("<span style=\"") + style + QStringLiteral("\">")
            + result.mid(range.first, range.second) + QStringLiteral("</span>");
        result.replace(range.first, range.second, span);
    }
    return result;
}

bool QmlHelper::use24HourClock() const
{
    // Qt writes the AM/PM marker of a time format with the letter a: "h:mm AP" gives false,
    // "HH:mm" gives true.
    return !QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString QmlHelper::amText() const
{
    return QLocale().amText();
}

QString QmlHelper::pmText() const
{
    return QLocale().pmText();
}

QString QmlHelper::formatTime(const QDateTime& dateTime) const
{
    return Utils::StringHelper::localizedTimeFormat(dateTime.time());
}

QString QmlHelper::formatDate(const QDateTime& dateTime) const
{
    return QLocale().toString(dateTime.date(), QLocale::NarrowFormat);
}

QString QmlHelper::formatDateTime(const QDateTime& dateTime) const
{
    if (!dateTime.isValid())
        return QString();
    // The order of date and time is left to the translation. Passing both to one arg call keeps a
    // percent sign in the first from being taken for a placeholder.
    return tr("%1 %2", "Date and time").arg(formatDate(dateTime), formatTime(dateTime));
}

QString QmlHelper::formatHistoryEntryTime(const QDateTime& dateTime) const
{
    // Compares calendar days in the entry's own time specification, so an entry from shortly
    // before midnight loses "Today" as soon as the day changes.
    if (dateTime.date() == QDate::currentDate())
        return tr("Today, %1").arg(formatTime(dateTime));
    return QLocale().toString(dateTime, QLocale::NarrowFormat);
}

QString QmlHelper::formatPresenceExpirationTime(const QDateTime& dateTime) const
{
    if (!dateTime.isValid())
        return QString();
    // Counts changes of date, not spans of 24 hours: from 23:00 to 01:00 the next morning is one
    // day.
    const qint64 days = QDateTime::currentDateTime().daysTo(dateTime);
    if (days == 0)
        return formatTime(dateTime);
    // Up to six days ahead a weekday name is unambiguous; on the seventh it would repeat today's.
    // Later times, and times on past days, get the full date.
    if (days >= 1 && days <= 6)
        return tr("%1, %2").arg(
            QLocale().dayName(dateTime.date().dayOfWeek(), QLocale::ShortFormat), formatTime(dateTime));
    return QLocale().toString(dateTime, QLocale::NarrowFormat);
}

QString QmlHelper::formatSize(qlonglong size) const
{
    return Utils::StringHelper::formatByteSize(size);
}

QString QmlHelper::formatHistoryEntryDuration(const QTime& time) const
{
    if (!time.isValid())
        return QString();
    // Below one hour only minutes and seconds are shown, as "02:03"; from one hour on TextDate
    // adds the hours, as "01:02:03".
    if (time.hour() == 0)
        return time.toString(QStringLiteral("mm:ss"));
    return time.toString(Qt::TextDate);
}

QString QmlHelper::formatDurationinMsecs(qlonglong time) const
{
    // A QTime holds less than one day, so the remainder is taken first, which also makes the value
    // fit an int. 65000 gives "01:05"; 90061000, which is 25 hours, 1 minute and 1 second, gives
    // "01:01:01".
    return formatHistoryEntryDuration(QTime(0, 0).addMSecs(static_cast<int>(time % 86400000)));
}

QString QmlHelper::getHistoryEntrySubTypeString(int type) const
{
    const QMetaObject& meta = Zelcor::Models::TimelineEntry::staticMetaObject;
    const QMetaEnum subTypes = meta.enumerator(meta.indexOfEnumerator("SubType"));
    // Null for a number the enumeration does not contain, which ends as an empty text.
    const char* key = subTypes.valueToKey(type);
    return key ? tr(key) : QString(); // the enumeration keys are the texts
}

// Shows only the two times when the event starts and ends on the same date, and puts the date
// before each time otherwise. One invalid end makes the whole text empty.
QString QmlHelper::formatCalendarEventDateTime(const QDateTime& startDateTime, const QDateTime& endDateTime) const
{
    if (!startDateTime.isValid() || !endDateTime.isValid())
        return QString();
    QString start = formatTime(startDateTime);
    QString end = formatTime(endDateTime);
    if (startDateTime.date() != endDateTime.date()) {
        QString dateFormat = QLocale().dateFormat(QLocale::ShortFormat);
        // Takes the year out together with one separator on either side: "M/d/yy" becomes "M/d"
        // and "yyyy-MM-dd" becomes "MM-dd".
        dateFormat.remove(QRegularExpression(QStringLiteral("[\\W]?y+[\\W]?")));
        start = tr("%1 %2", "Date and time").arg(QLocale().toString(startDateTime.date(), dateFormat), start);
        end = tr("%1 %2", "Date and time").arg(QLocale().toString(endDateTime.date(), dateFormat), end);
    }
    return tr("%1 - %2").arg(start, end);
}

QString QmlHelper::toPlainText(const QString& html) const
{
    // Parsing the markup also resolves entities and turns paragraphs into line breaks, which
    // merely cutting out the tags would not do.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

QString QmlHelper::toHtmlEscaped(const QString& text) const
{
    return text.toHtmlEscaped();
}

QString QmlHelper::elideText(const QString& text, int maxWidth, const QString& fontFamily, int fontSize) const
{
    QFont font(fontFamily);
    // QFont accepts only pixel sizes above zero; with any other value the font keeps its default
    // size.
    if (fontSize > 0)
        font.setPixelSize(fontSize);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, maxWidth);
}

QString QmlHelper::stripWhiteSpaceChars(const QString& name) const
{
    QString result = name;
    // Each character becomes one space and runs are not merged, so "a\r\nb" keeps two spaces
    // between its letters. Only the ends are trimmed.
    for (const QChar c : { QChar('\f'), QChar('\n'), QChar('\r'), QChar('\t'), QChar('\v'), QChar('|') })
        result.replace(c, QLatin1Char(' '));
    return result.trimmed();
}

QString QmlHelper::getPresenceIcon(int id, bool self) const
{
    if (self)
        return m_OwnPresenceIcons.value(id);
    return getPresenceIcon(id);
}

QString QmlHelper::getPresenceIcon(int id) const
{
    // State 20 has a picture only in the own-presence map; for other people it borrows that of
    // state 19, the busy one. Unknown states give an empty text.
    return m_PresenceIcons.value(id == 20 ? 19 : id);
}

QString QmlHelper::getTooltip(int actionId, QObject* prov) const
{
    // A prov of another type is passed on as null.
    return Utils::ActionsHelper::getActionText(actionId, qobject_cast<Zelcor::Actions::Provider*>(prov), false);
}

QString QmlHelper::getGroupName(const QVariant& groupVar) const
{
    const Zelcor::Contacts::IGroup* group = groupOf(groupVar);
    if (!group)
        return QString();
    // The id decides before the name, so a reserved group shows the translated text whatever name
    // it carries.
    if (group->id() == myContactsGroupId)
        return tr("My Contacts");
    if (group->id() == favoritesGroupId)
        return tr("Favorites");
    return group->name();
}

QString QmlHelper::getParticipantListHeaderName(const QVariant& groupVar) const
{
    const Zelcor::Contacts::IGroup* group = groupOf(groupVar);
    if (!group)
        return QString();
    if (group->id() == pendingGroupId)
        return tr("Pending");
    if (group->id() == joinedGroupId)
        return tr("Joined");
    // Groups other than these two are labelled as everywhere else.
    return getGroupName(groupVar);
}

QString QmlHelper::formatXmlToTree(const QString& xml) const
{
    QDomDocument document;
    // Text that is not well-formed XML gives an empty result, not the unformatted input.
    if (!document.setContent(xml))
        return QString();
    return document.toString(4);
}

QString QmlHelper::getBlfIcon(int state) const
{
    return m_BlfIcons.value(state);
}

QColor QmlHelper::getSaturatedColor(const QColor& color, double saturationFactor) const
{
    const QColor hsv = color.toHsv();
    // The product is cut to a whole number and held within 0 to 255: 101 with a factor of 0.5
    // gives 50, and 200 with 1.5 gives 255 instead of 300, which fromHsv would refuse.
    const int saturation = qBound(0, static_cast<int>(hsv.hsvSaturation() * saturationFactor), 255);
    // A grey has the hue -1, which fromHsv accepts; its saturation is 0 and stays 0 under any
    // finite factor. Value and alpha are carried over unchanged.
    return QColor::fromHsv(hsv.hsvHue(), saturation, hsv.value(), hsv.alpha());
}

QString QmlHelper::getTimelineStatusImageSource(QObject* entry) const
{
    const auto* call = qobject_cast<Zelcor::Models::TimelineEntryCall*>(entry);
    if (!call)
        return QString();
    QString picture;
    // The hunt group is tested first and hides both direction and missed state. A missed call is
    // told apart only in direction 1; all other directions get the outgoing picture.
    if (call->isRedirectedToHuntGroup())
        picture = QStringLiteral("windows/MainWindow/History/history_hunt_group_normal.png");
    else if (call->direction() == 1)
        picture = call->isMissed() ? QStringLiteral("windows/MainWindow/History/history_missed_normal.png")
                                   : QStringLiteral("windows/MainWindow/History/history_incoming_normal.png");
    else
        picture = QStringLiteral("windows/MainWindow/History/history_outgoing_normal.png");
    return Providers::BrandedImageProvider::instance()->pathPrefix() + picture;
}

QString QmlHelper::getVoicemailTypeIndicatorImage(QObject* entry) const
{
    const auto* timelineEntry = qobject_cast<Zelcor::Models::TimelineEntry*>(entry);
    if (!timelineEntry || timelineEntry->type() != Zelcor::Models::TimelineEntry::Voicemail)
        return QString();
    QString picture;
    switch (timelineEntry->subType()) {
    case 0:
        picture = QStringLiteral("windows/MainWindow/History/vm_audio.png");
        break;
    case 1:
        picture = QStringLiteral("windows/MainWindow/History/vm_video.png");
        break;
    // Any subtype other than 0 and 1 is shown as a fax.
    default:
        picture = QStringLiteral("windows/MainWindow/History/vm_fax.png");
        break;
    }
    return Providers::BrandedImageProvider::instance()->pathPrefix() + picture;
}

QString QmlHelper::getNameToDisplay(const QString& name) const
{
    const auto* application = Application::current();
    const Zelcor::Configuration::Config* config = application ? application->getConfig() : nullptr;
    // Without a configuration the lists cannot be consulted, and the name counts as unavailable,
    // just like an empty one. List entries must equal the whole name, including case, and a name
    // in both lists is reported as unavailable.
    if (!config || name.isEmpty()
        || config->value(Zelcor::Configuration::Ids::UnavailableCallerNames).toStringList().contains(name))
        return tr("Unavailable");
    if (config->value(Zelcor::Configuration::Ids::PrivateCallerNames).toStringList().contains(name))
        return tr("Private");
    return name;
}

QString QmlHelper::createWebEngineUserAgent(const QString& oldUserAgent) const
{
    const QString userAgent = Zelcor::Utils::userAgent();
    // Makes repeated calls harmless: a text that already carries the program's own part is
    // returned unchanged instead of growing each time.
    if (oldUserAgent.contains(userAgent))
        return oldUserAgent;
    return oldUserAgent + QLatin1Char(' ') + userAgent;
}

QString QmlHelper::getOstrelTranslation(bool capitalized) const
{
    return Utils::StringHelper::ostrelName(capitalized);
}

QString QmlHelper::applyFontIfMsgHasUnicodeEmojis(const QString& text) const
{
    // The helper edits the text it is given, so it works on a copy of the constant argument.
    QString result = text;
    Zelcor::Utils::UnicodeHelper::applyFontIfMsgHasUnicodeEmojis(result);
    return result;
}

QString QmlHelper::resolvePrivacyPolicyUrl(const QString& url) const
{
    QString resolved = url;
    // The application rewrites the address in place; without an application object the caller gets
    // it back unchanged.
    if (auto* application = Application::current())
        application->resolveWebButtonUrl(resolved);
    return resolved;
}

QUrl QmlHelper::pictureFolder() const
{
    return Utils::ChooserFolder::startFolder(Utils::ChooserFolder::Pictures);
}

void QmlHelper::rememberPictureFolder(const QUrl& folder) const
{
    Utils::ChooserFolder::setLastUsed(Utils::ChooserFolder::Pictures, folder);
}

QUrl QmlHelper::soundFolder() const
{
    return Utils::ChooserFolder::startFolder(Utils::ChooserFolder::Sounds);
}

void QmlHelper::rememberSoundFolder(const QUrl& folder) const
{
    Utils::ChooserFolder::setLastUsed(Utils::ChooserFolder::Sounds, folder);
}

bool QmlHelper::startWebEngine() const
{
    return Startup::startWebEngine() != nullptr;
}

bool QmlHelper::answerProxyAuthentication(QObject* request, QObject* view) const
{
    return Utils::Network::WebProxyAuthenticator::answer(request, view);
}

bool QmlHelper::comparePhoneNumbers(const QString& number1, const QString& number2) const
{
    // Both sides are normalised, so two spellings count as equal when they reduce to the same
    // text.
    return Zelcor::Utils::PhoneNumberParser::normalizePhoneNumber(number1)
        == Zelcor::Utils::PhoneNumberParser::normalizePhoneNumber(number2);
}

QString QmlHelper::normalizePhoneNumber(const QString& number) const
{
    return Zelcor::Utils::PhoneNumberParser::normalizePhoneNumber(number);
}

} // namespace QML
