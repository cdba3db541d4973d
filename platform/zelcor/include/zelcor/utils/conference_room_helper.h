#pragma once
// The installation's meeting-room configuration (run modes 2 and 3): the room's account, its
// language, its calendar and its update rule.
//
// The configuration is an INI file named by the environment variable ZELCOR_CONFERENCE_ROOM_CONFIG;
// without one, the built-in example room of the simulated service is used, so the room screen
// runs with nothing set up. The file is read once, at construction, and never written:
//
//   [room]
//   server=https://velmora.test     ; web-services address (key 0), the non-UCaaS sign-in
//   accessCode=VELMORA              ; access code (key 1), the UCaaS sign-in
//   username=room.blue              ; the room's account (key 2)
//   language=de                     ; UI language (key 4); empty or missing: English
//   askPermissionForUpdate=false    ; key 20: false installs a found update after a countdown
//   [calendar]
//   type=exchange                   ; exchange, office365 or google; none or missing: no calendar
//
// The room's password (key 3) is never part of the file: it comes from the credential store (the
// remembered password of the room's account, sealed in the data folder). A "password" entry in
// the file is ignored and reported. A file that is missing, not a regular file, larger than
// MaximumFileSize or not an INI file makes the configuration invalid, with one log record why.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}

class ConferenceRoomHelper : public QObject
{
    Q_OBJECT
public:
    enum Key {
        QviAddress = 0,
        AccessCode = 1,
        Username = 2,
        Password = 3,
        Language = 4,
        CalendarType = 5,
        AskPermissionForUpdate = 20
    };
    Q_ENUM(Key)
    enum CalendarKind { GoogleCalendar = 0, Office365Calendar = 1, ExchangeCalendar = 2, NoCalendar = 3 };
    Q_ENUM(CalendarKind)

    static constexpr qint64 MaximumFileSize = 64 * 1024;
    static const char* const ConfigurationVariable;

    // `admin` is the setup wizard's use of the helper; the room screen passes false.
    explicit ConferenceRoomHelper(bool admin = false, QObject* parent = nullptr);

    QVariant getValue(Key key) const;
    // The account values the sign-in needs are all there.
    bool isValidConfiguration() const;
    // A calendar kind is configured.
    bool isValidCalendarConfiguration() const;
    CalendarKind getCalendarType() const { return m_Calendar; }
    // Why the configuration is invalid; empty when it is valid.
    QString configurationError() const { return m_Error; }
    // Whether the built-in example room is used (no file named).
    bool isExampleRoom() const { return m_ExampleRoom; }

    // The client hands over its credential store once it has one; the room's password is read
    // from it (never copied).
    void setCredentialsManager(Credentials::CredentialsManager* credentials);
    // The simulated installation provisions the example room's password; held in memory only.
    void provisionExamplePassword(const QString& password);

private:
    void loadExampleRoom();
    void loadFile(const QString& path);
    bool parse(const QByteArray& content);

    QHash<int, QString> m_Values;
    CalendarKind m_Calendar = NoCalendar;
    QString m_Error;
    bool m_ExampleRoom = false;
    QString m_ExamplePassword;
    QPointer<Credentials::CredentialsManager> m_Credentials;
};

} // namespace Utils
} // namespace Zelcor
