// The setup wizard's side of the meeting-room configuration: checked setters and the writing of
// the file and the passwords.

#include "zelcor/utils/conference_room_helper.h"

#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/path.h"
#include "zelcor_logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace Zelcor {
namespace Utils {

// Names of the two passwords in the credential store. save writes under them and getValue reads
// under them, so a changed name would leave passwords stored earlier unfound.
const char* const ConferenceRoomHelper::PasswordSecret = "conferenceRoom/password";
const char* const ConferenceRoomHelper::ExchangePasswordSecret = "conferenceRoom/exchangePassword";

namespace {

// save uses the CalendarKind value as index into this list, so the order must follow the
// enumeration. calendarKind must also understand each name when the file is read again.
const char* const calendarNames[] = { "google", "office365", "exchange", "none" };

bool hasControlCharacters(const QString& text)
{
    // Line feeds, tabs and null characters belong to the control category. The Unicode line and
    // paragraph separators have categories of their own and are tested by themselves.
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString ConferenceRoomHelper::defaultConfigurationPath()
{
    return Path::confRoomAppDataPath() + QStringLiteral("/conference_room.ini");
}

QString ConferenceRoomHelper::storedSecret(const char* name) const
{
    return m_Credentials ? m_Credentials->secret(QString::fromLatin1(name)) : QString();
}

// Emits only if the text differs, so repeated successful calls of setValue, which clear the error
// each time, cause no signals.
void ConferenceRoomHelper::setValueError(const QString& error)
{
    if (m_ValueError == error)
        return;
    m_ValueError = error;
    emit valueErrorChanged();
}

// Checks a value, keeps it in memory and writes everything to disk if store is set. A refused
// value changes nothing but the error text. With store set the result is that of save, and the new
// value stays in memory even if saving fails.
bool ConferenceRoomHelper::setValue(Key key, const QVariant& value, bool store)
{
    bool changed = false;
    const auto keep = [this, &changed](Key key, const QString& text) {
        // A key that was missing counts as changed even if its new text is empty, because save
        // writes each key that is present.
        changed = changed || !m_Values.contains(key) || m_Values.value(key) != text;
        m_Values.insert(key, text);
    };
    switch (key) {
    case CalendarType: {
        const int kind = value.toInt();
        // The check relies on GoogleCalendar being the lowest and NoCalendar the highest value. It
        // also keeps the index that save uses within calendarNames.
        if (kind < GoogleCalendar || kind > NoCalendar) {
            setValueError(tr("Unknown calendar type %1.").arg(value.toString()));
            return false;
        }
        changed = m_Calendar != CalendarKind(kind);
        m_Calendar = CalendarKind(kind);
        break;
    }
    case ShowMeetingTitle:
    case CallWithVideo:
    case ShowLastNameFirst:
    case UpdateEnabled:
    case AskPermissionForUpdate:
        keep(key, boolText(value.toBool()));
        break;
    case UpdateDay:
        // Numbers out of range are moved to the nearest bound: 9 becomes 7 and -1 becomes 0. A
        // text that is no number becomes 0.
        keep(key, QString::number(qBound(0, value.toInt(), 7)));
        break;
    default: {
        const QString text = value.toString();
        if (text.size() > MaximumValueLength) {
            setValueError(tr("A value may have at most %1 characters.").arg(MaximumValueLength));
            return false;
        }
        // The file has one entry per line, so a line break inside a value would start a new entry
        // when it is read back.
        if (hasControlCharacters(text)) {
            setValueError(tr("A value may not hold line breaks or control characters."));
            return false;
        }
        // Passwords go to a map of their own. save writes m_Values to the file and these to the
        // credential store, so they must not be mixed.
        if (key == Password || key == ExchangePassword) {
            changed = m_PendingPasswords.value(key) != text || !m_PendingPasswords.contains(key);
            m_PendingPasswords.insert(key, text);
        } else {
            keep(key, text);
        }
        break;
    }
    }
    setValueError(QString());
    if (changed)
        emit valuesChanged();
    return !store || save();
}

// The counterpart of unquote in the reading code. a"b\c is written as "a\"b\\c" and read back
// unchanged.
QString ConferenceRoomHelper::quoted(const QString& value)
{
    QString escaped = value;
    // Backslashes have to be doubled first. In the other order the ones added before quotes would
    // be doubled too, and the value would end too early when read.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Stores the pending passwords first and then writes the file, so a failing credential store
// leaves the file as it was. Any failure sets the value error and returns false.
bool ConferenceRoomHelper::save()
{
    if (!m_PendingPasswords.isEmpty()) {
        if (!m_Credentials) {
            setValueError(tr("The passwords cannot be stored: there is no credential store."));
            ZELCOR_LOG_ERROR << "Meeting-room configuration not saved: no credential store for its passwords";
            return false;
        }
        for (auto it = m_PendingPasswords.cbegin(); it != m_PendingPasswords.cend(); ++it) {
            const char* name = it.key() == Password ? PasswordSecret : ExchangePasswordSecret;
            if (!m_Credentials->setSecret(QString::fromLatin1(name), it.value())) {
                setValueError(tr("The passwords could not be stored."));
                ZELCOR_LOG_ERROR << "Meeting-room configuration not saved: the credential store cannot be written";
                return false;
            }
        }
        // Cleared only after all of them are stored. After a failure they remain pending, so
        // getValue still returns them and the next save tries again.
        m_PendingPasswords.clear();
    }

    static const QList<QPair<const char*, Key>> roomKeys { { "server", QviAddress }, { "accessCode", AccessCode },
        { "username", Username }, { "language", Language }, { "askPermissionForUpdate", AskPermissionForUpdate },
        { "showMeetingTitle", ShowMeetingTitle }, { "callWithVideo", CallWithVideo },
        { "showLastNameFirst", ShowLastNameFirst }, { "updateEnabled", UpdateEnabled }, { "updateTime", UpdateTime },
        { "updateDay", UpdateDay } };
    static const QList<QPair<const char*, Key>> calendarKeys { { "exchangeUsername", ExchangeUsername },
        { "exchangeServerUrl", ExchangeServerUrl }, { "exchangeConnectUrl", ExchangeConnectUrl },
        { "name", CalendarName } };
    QString content = QStringLiteral("; written by the meeting-room setup\n[room]\n");
    // Only keys that have a value are written, so a missing one keeps the default that getValue
    // gives it.
    for (const auto& entry : roomKeys) {
        if (m_Values.contains(entry.second))
            content
                += QString::fromLatin1(entry.first) + QLatin1Char('=') + quoted(m_Values.value(entry.second)) + '\n';
    }
    content += QStringLiteral("[calendar]\ntype=") + QString::fromLatin1(calendarNames[m_Calendar]) + '\n';
    for (const auto& entry : calendarKeys) {
        if (m_Values.contains(entry.second))
            content
                += QString::fromLatin1(entry.first) + QLatin1Char('=') + quoted(m_Values.value(entry.second)) + '\n';
    }

    QDir().mkpath(QFileInfo(m_Path).path());
    // QSaveFile writes to a temporary file and puts it in place on commit. If opening, writing or
    // committing fails, the previous configuration remains.
    QSaveFile file(m_Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit()) {
        setValueError(tr("The configuration could not be saved: %1").arg(file.errorString()));
        ZELCOR_LOG_ERROR << "Meeting-room configuration not saved to " << m_Path << ": " << file.errorString();
        return false;
    }
    // From now on the room counts as configured, and getValue no longer answers with the example
    // password.
    m_ExampleRoom = false;
    m_Error.clear();
    ZELCOR_LOG_INFO << "Meeting-room configuration saved to " << m_Path;
    return true;
}

// Derives the address of the Exchange web service from the server entry. Only the host is kept: a
// scheme, port or path that was typed is dropped, and https is used in any case. It returns an
// empty text if no host can be made out, and stores nothing itself.
QString ConferenceRoomHelper::generateExchangeConnectUrl() const
{
    const QUrl server = QUrl::fromUserInput(m_Values.value(ExchangeServerUrl).trimmed());
    if (!server.isValid() || server.host().isEmpty())
        return QString();
    return QStringLiteral("https://") + server.host() + QStringLiteral("/EWS/Exchange.asmx");
}

} // namespace Utils
} // namespace Zelcor
