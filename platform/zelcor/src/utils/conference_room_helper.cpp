/*
 * Holds the configuration of a meeting room: its server, user, options, calendar and access to its
 * passwords. The constructor picks the source, which is a named file, the file at the default path
 * or a built-in example room. loadFile hands the content to parse, which fills m_Values and
 * m_Calendar. getValue later turns the stored texts into typed values with defaults, and fetches
 * passwords from pending entries or the credential store instead of the file.
 */
#include "zelcor/utils/conference_room_helper.h"

#include "qor/core/file/outside_file.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor_logging.h"

#include <QFileInfo>
#include <QStringList>

namespace Zelcor {
namespace Utils {

const char* const ConferenceRoomHelper::ConfigurationVariable = "ZELCOR_CONFERENCE_ROOM_CONFIG";

namespace {

// The example room of the built-in data file.
const char* const exampleServer = "https://velmora.test";
// getValue does not look at these constants. They reach it through m_Values, where loadExampleRoom
// puts them.
const char* const exampleAccessCode = "VELMORA";
const char* const exampleUser = "room.blue";

// A value in double quotes, with \" and \\ escapes, ends at its closing quote; what follows
// it is a comment.
bool unquote(QString* value)
{
    // Starts at 1 to skip the opening quote, which the caller has already seen. The value is
    // replaced only when a closing quote is found. For example, "a\"b" ; note gives a"b.
    QString plain;
    for (int at = 1; at < value->size(); ++at) {
        const QChar c = value->at(at);
        if (c == QLatin1Char('"')) {
            *value = plain;
            return true;
        }
        // A backslash takes the next character as it stands, so an escaped quote does not end the
        // value.
        if (c == QLatin1Char('\\') && at + 1 < value->size())
            plain += value->at(++at);
        else
            plain += c;
    }
    return false;
}

// Ignores case and surrounding spaces. An empty text and none both count as known and mean no
// calendar. Any other unknown text also gives no calendar, but clears known so that the caller can
// warn.
ConferenceRoomHelper::CalendarKind calendarKind(const QString& text, bool* known)
{
    const QString kind = text.trimmed().toLower();
    *known = true;
    if (kind == QLatin1String("exchange"))
        return ConferenceRoomHelper::ExchangeCalendar;
    if (kind == QLatin1String("office365"))
        return ConferenceRoomHelper::Office365Calendar;
    if (kind == QLatin1String("google"))
        return ConferenceRoomHelper::GoogleCalendar;
    *known = kind.isEmpty() || kind == QLatin1String("none");
    return ConferenceRoomHelper::NoCalendar;
}

} // namespace

ConferenceRoomHelper::ConferenceRoomHelper(bool admin, QObject* parent)
    : QObject(parent)
    , m_Path(qEnvironmentVariable(ConfigurationVariable))
{
    // A file named by the environment variable is loaded even if it does not exist, so that the
    // failure shows up in m_Error. The example room is used only if no file is named and the
    // default one is missing.
    const bool named = !m_Path.isEmpty();
    if (!named)
        m_Path = defaultConfigurationPath();
    // The wizard starts a room that has no file yet from nothing.
    if (admin && !QFileInfo::exists(m_Path))
        return;
    if (named || QFileInfo::exists(m_Path))
        loadFile(m_Path);
    else
        loadExampleRoom();
}

// Fills in the example values and sets m_ExampleRoom. The password is not among them; it comes
// through provisionExamplePassword.
void ConferenceRoomHelper::loadExampleRoom()
{
    m_ExampleRoom = true;
    m_Values.insert(QviAddress, QString::fromLatin1(exampleServer));
    m_Values.insert(AccessCode, QString::fromLatin1(exampleAccessCode));
    m_Values.insert(Username, QString::fromLatin1(exampleUser));
    m_Values.insert(Language, QStringLiteral("en"));
    m_Values.insert(AskPermissionForUpdate, QStringLiteral("false"));
    m_Calendar = ExchangeCalendar;
    ZELCOR_LOG_INFO << "No meeting-room configuration named (" << ConfigurationVariable
                    << "); the example room is used";
}

// Reads at most MaximumFileSize bytes and parses them. After a failure m_Error holds the reason
// and the room has no values.
void ConferenceRoomHelper::loadFile(const QString& path)
{
    QByteArray content;
    QString error;
    if (!Qor::Core::File::readOutsideFile(path, MaximumFileSize, &content, &error)) {
        m_Error = error;
        ZELCOR_LOG_ERROR << "Meeting-room configuration not read: " << error;
        return;
    }
    if (!parse(content)) {
        ZELCOR_LOG_ERROR << "Meeting-room configuration " << path << " is not a valid INI file: " << m_Error;
        // parse stores entries as it goes, so those before the faulty line are already in the map.
        // They are dropped, so that a half-read file does not pass for a configuration.
        m_Values.clear();
        m_Calendar = NoCalendar;
        return;
    }
    ZELCOR_LOG_INFO << "Meeting-room configuration read from " << path;
}

// Reads INI lines into m_Values and stops at the first malformed one. Unknown sections and keys
// are skipped without an error. If a key occurs twice, the last one counts.
bool ConferenceRoomHelper::parse(const QByteArray& content)
{
    // The names are in lower case because each key is lowered before the lookup. The accessCode
    // that save writes is therefore found as accesscode.
    static const QHash<QString, int> roomKeys { { QStringLiteral("server"), QviAddress },
        { QStringLiteral("accesscode"), AccessCode }, { QStringLiteral("username"), Username },
        { QStringLiteral("language"), Language }, { QStringLiteral("askpermissionforupdate"), AskPermissionForUpdate },
        { QStringLiteral("showmeetingtitle"), ShowMeetingTitle }, { QStringLiteral("callwithvideo"), CallWithVideo },
        { QStringLiteral("showlastnamefirst"), ShowLastNameFirst }, { QStringLiteral("updateenabled"), UpdateEnabled },
        { QStringLiteral("updatetime"), UpdateTime }, { QStringLiteral("updateday"), UpdateDay } };
    static const QHash<QString, int> calendarKeys { { QStringLiteral("exchangeusername"), ExchangeUsername },
        { QStringLiteral("exchangeserverurl"), ExchangeServerUrl },
        { QStringLiteral("exchangeconnecturl"), ExchangeConnectUrl }, { QStringLiteral("name"), CalendarName } };
    if (content.contains('\0')) {
        m_Error = QStringLiteral("it holds binary data");
        return false;
    }
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    QString section;
    for (int number = 0; number < lines.size(); ++number) {
        const QString line = lines.at(number).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']'))) {
                // Lines are counted from 0 here but from 1 in the message.
                m_Error = QStringLiteral("line %1: unclosed section").arg(number + 1);
                return false;
            }
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Refuses a line without an equals sign as well as one with an empty key, where the sign
        // is at position 0.
        if (equals <= 0) {
            m_Error = QStringLiteral("line %1: neither a section nor a key=value entry").arg(number + 1);
            return false;
        }
        const QString key = line.left(equals).trimmed().toLower();
        // Only the first equals sign separates, so a value may contain more of them: server=a=b
        // gives a=b.
        QString value = line.mid(equals + 1).trimmed();
        if (value.startsWith(QLatin1Char('"'))) {
            if (!unquote(&value)) {
                m_Error = QStringLiteral("line %1: unclosed quoted value").arg(number + 1);
                return false;
            }
        } else {
            // In an unquoted value a comment starts at a semicolon with a space before it. From
            // "en ; spoken" only en remains, while "a;b" is kept whole.
            const int comment = value.indexOf(QLatin1String(" ;"));
            if (comment >= 0)
                value = value.left(comment).trimmed();
        }
        if (section == QLatin1String("room")) {
            if (key == QLatin1String("password")) {
                ZELCOR_LOG_WARNING << "The meeting-room configuration holds a password in clear; it is ignored. "
                                      "The room's password is read from the credential store";
                continue;
            }
            const auto known = roomKeys.constFind(key);
            if (known != roomKeys.constEnd())
                m_Values.insert(known.value(), value);
        } else if (section == QLatin1String("calendar") && key == QLatin1String("type")) {
            bool knownKind = false;
            m_Calendar = calendarKind(value, &knownKind);
            if (!knownKind)
                ZELCOR_LOG_WARNING << "Unknown calendar type in the meeting-room configuration; no calendar is used";
        } else if (section == QLatin1String("calendar")) {
            const auto known = calendarKeys.constFind(key);
            if (known != calendarKeys.constEnd())
                m_Values.insert(known.value(), value);
        }
    }
    return true;
}

// Converts the stored text to the type that the key needs. Keys without a case of their own return
// the text as it is, empty if it is missing.
QVariant ConferenceRoomHelper::getValue(Key key) const
{
    switch (key) {
    case Password: {
        // A password set but not yet saved comes first. The test is for presence and not for
        // content, so a password that was just emptied is returned as empty.
        if (m_PendingPasswords.contains(Password))
            return m_PendingPasswords.value(Password);
        if (m_ExampleRoom && !m_ExamplePassword.isEmpty())
            return m_ExamplePassword;
        const QString stored = storedSecret(PasswordSecret);
        if (!stored.isEmpty() || !m_Credentials)
            return stored;
        // The last resort is the password remembered for the room's user name, asked for only if
        // the room has no secret of its own.
        return m_Credentials->rememberedPassword(m_Values.value(Username));
    }
    case ExchangePassword:
        if (m_PendingPasswords.contains(ExchangePassword))
            return m_PendingPasswords.value(ExchangePassword);
        return storedSecret(ExchangePasswordSecret);
    case ShowMeetingTitle:
    case CallWithVideo:
    case ShowLastNameFirst:
        // These options are off unless the file says true.
        return m_Values.value(key).trimmed().toLower() == QLatin1String("true");
    case UpdateEnabled:
        // Here the default is the other way round: a missing or misspelt value leaves updates on.
        return m_Values.value(key).trimmed().toLower() != QLatin1String("false");
    case UpdateTime:
        // The default applies only if the key is missing. An entry with an empty value returns the
        // empty text.
        return m_Values.value(key, QStringLiteral("02:00"));
    case UpdateDay:
        // A missing entry or one that is no number gives 0.
        return m_Values.value(key).toInt();
    case AskPermissionForUpdate:
        // Asking is the safe default: only an explicit false installs without a question.
        return m_Values.value(AskPermissionForUpdate).trimmed().toLower() != QLatin1String("false");
    case CalendarType:
        return int(m_Calendar);
    default:
        return m_Values.value(key);
    }
}

// A room needs a user name and one more value: the access code in the UCaaS variant, otherwise the
// server address. The password is not checked here.
bool ConferenceRoomHelper::isValidConfiguration() const
{
    if (m_Values.value(Username).trimmed().isEmpty())
        return false;
    const Key server = Setting::Settings::isUCaaSVariant() ? AccessCode : QviAddress;
    return !m_Values.value(server).trimmed().isEmpty();
}

bool ConferenceRoomHelper::isValidCalendarConfiguration() const
{
    return isValidConfiguration() && m_Calendar != NoCalendar;
}

// Until this is called, stored passwords read as empty and save refuses to run while a new
// password is pending.
void ConferenceRoomHelper::setCredentialsManager(Credentials::CredentialsManager* credentials)
{
    m_Credentials = credentials;
}

// Has no effect unless the example room was loaded, so a configured room does not pick up this
// password.
void ConferenceRoomHelper::provisionExamplePassword(const QString& password)
{
    if (m_ExampleRoom)
        m_ExamplePassword = password;
}

} // namespace Utils
} // namespace Zelcor
