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
//   name=Facilities                 ; key 16: the account's calendar the room shows; missing: all
//
// The room's password (key 3) is never part of the file: it comes from the credential store (the
// secret the setup wizard stored, else the remembered password of the room's account, sealed in
// the data folder). A "password" entry in the file is ignored and reported. A file that is
// missing, not a regular file, larger than MaximumFileSize or not an INI file makes the
// configuration invalid, with one log record why.
//
// The setup wizard (admin true) also keeps its choices here: the room's behaviour ([room]
// showMeetingTitle, callWithVideo, showLastNameFirst, updateEnabled, updateTime "HH:mm", updateDay 0
// every day, 1 Monday .. 7 Sunday) and
// the Exchange account ([calendar] exchangeUsername, exchangeServerUrl, exchangeConnectUrl; its
// password is a secret of the credential store too). The setters refuse a value with control
// characters (a line break among them) or longer than MaximumValueLength, with valueError saying
// why; save() writes the whole file at once (a file is either the old one or the new one), every
// value in double quotes with \" and \\ escapes. Without a named file the wizard writes
// conference_room.ini in the meeting-room data folder, which the room screen then reads.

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
    Q_PROPERTY(QString accessCode READ accessCode WRITE setAccessCode NOTIFY valuesChanged)
    Q_PROPERTY(QString configUrl READ configUrl WRITE setConfigUrl NOTIFY valuesChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY valuesChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY valuesChanged)
    Q_PROPERTY(int calendarType READ calendarType WRITE setCalendarType NOTIFY valuesChanged)
    Q_PROPERTY(QString calendarName READ calendarName WRITE setCalendarName NOTIFY valuesChanged)
    Q_PROPERTY(QString exchangeUsername READ exchangeUsername WRITE setExchangeUsername NOTIFY valuesChanged)
    Q_PROPERTY(QString exchangePassword READ exchangePassword WRITE setExchangePassword NOTIFY valuesChanged)
    Q_PROPERTY(QString exchangeServerUrl READ exchangeServerUrl WRITE setExchangeServerUrl NOTIFY valuesChanged)
    Q_PROPERTY(QString exchangeConnectUrl READ exchangeConnectUrl WRITE setExchangeConnectUrl NOTIFY valuesChanged)
    Q_PROPERTY(bool showMeetingTitle READ showMeetingTitle WRITE setShowMeetingTitle NOTIFY valuesChanged)
    Q_PROPERTY(bool callWithVideo READ callWithVideo WRITE setCallWithVideo NOTIFY valuesChanged)
    Q_PROPERTY(bool showLastNameFirst READ showLastNameFirst WRITE setShowLastNameFirst NOTIFY valuesChanged)
    Q_PROPERTY(bool updateEnabled READ updateEnabled WRITE setUpdateEnabled NOTIFY valuesChanged)
    Q_PROPERTY(
        bool askPermissionForUpdate READ askPermissionForUpdate WRITE setAskPermissionForUpdate NOTIFY valuesChanged)
    Q_PROPERTY(QString updateTime READ updateTime WRITE setUpdateTime NOTIFY valuesChanged)
    Q_PROPERTY(int updateDay READ updateDay WRITE setUpdateDay NOTIFY valuesChanged)
    Q_PROPERTY(QString valueError READ valueError NOTIFY valueErrorChanged)
public:
    enum Key {
        QviAddress = 0,
        AccessCode = 1,
        Username = 2,
        Password = 3,
        Language = 4,
        CalendarType = 5,
        ExchangeUsername = 6,
        ExchangePassword = 7,
        ExchangeServerUrl = 8,
        ExchangeConnectUrl = 9,
        ShowMeetingTitle = 10,
        CallWithVideo = 11,
        ShowLastNameFirst = 12,
        UpdateEnabled = 13,
        UpdateTime = 14,
        UpdateDay = 15,
        CalendarName = 16,
        AskPermissionForUpdate = 20
    };
    Q_ENUM(Key)
    enum CalendarKind { GoogleCalendar = 0, Office365Calendar = 1, ExchangeCalendar = 2, NoCalendar = 3 };
    Q_ENUM(CalendarKind)

    static constexpr qint64 MaximumFileSize = 64 * 1024;
    static constexpr int MaximumValueLength = 1024;
    static const char* const ConfigurationVariable;
    // The credential-store secrets of the room's and the Exchange account's passwords.
    static const char* const PasswordSecret;
    static const char* const ExchangePasswordSecret;
    // The file the wizard writes and the room screen reads when no file is named.
    static QString defaultConfigurationPath();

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

    // ---- the setup wizard's side
    // Sets one value in memory (save() stores it); false, with valueError, when it is refused.
    // With store true the configuration is saved at once.
    bool setValue(Key key, const QVariant& value, bool store);
    // Writes the configuration file and the passwords; false, with valueError, when either fails
    // (the file is then left as it was).
    bool save();
    // The file save() writes.
    QString configurationPath() const { return m_Path; }

    QString accessCode() const { return m_Values.value(AccessCode); }
    QString configUrl() const { return m_Values.value(QviAddress); }
    QString username() const { return m_Values.value(Username); }
    QString password() const { return getValue(Password).toString(); }
    int calendarType() const { return int(m_Calendar); }
    QString calendarName() const { return m_Values.value(CalendarName); }
    QString exchangeUsername() const { return m_Values.value(ExchangeUsername); }
    QString exchangePassword() const { return getValue(ExchangePassword).toString(); }
    QString exchangeServerUrl() const { return m_Values.value(ExchangeServerUrl); }
    QString exchangeConnectUrl() const { return m_Values.value(ExchangeConnectUrl); }
    bool showMeetingTitle() const { return getValue(ShowMeetingTitle).toBool(); }
    bool callWithVideo() const { return getValue(CallWithVideo).toBool(); }
    bool showLastNameFirst() const { return getValue(ShowLastNameFirst).toBool(); }
    bool updateEnabled() const { return getValue(UpdateEnabled).toBool(); }
    bool askPermissionForUpdate() const { return getValue(AskPermissionForUpdate).toBool(); }
    QString updateTime() const { return getValue(UpdateTime).toString(); }
    int updateDay() const { return getValue(UpdateDay).toInt(); }
    QString valueError() const { return m_ValueError; }

    void setAccessCode(const QString& value) { setValue(AccessCode, value, false); }
    void setConfigUrl(const QString& value) { setValue(QviAddress, value, false); }
    void setUsername(const QString& value) { setValue(Username, value, false); }
    void setPassword(const QString& value) { setValue(Password, value, false); }
    void setCalendarType(int value) { setValue(CalendarType, value, false); }
    void setCalendarName(const QString& value) { setValue(CalendarName, value, false); }
    void setExchangeUsername(const QString& value) { setValue(ExchangeUsername, value, false); }
    void setExchangePassword(const QString& value) { setValue(ExchangePassword, value, false); }
    void setExchangeServerUrl(const QString& value) { setValue(ExchangeServerUrl, value, false); }
    void setExchangeConnectUrl(const QString& value) { setValue(ExchangeConnectUrl, value, false); }
    void setShowMeetingTitle(bool value) { setValue(ShowMeetingTitle, value, false); }
    void setCallWithVideo(bool value) { setValue(CallWithVideo, value, false); }
    void setShowLastNameFirst(bool value) { setValue(ShowLastNameFirst, value, false); }
    void setUpdateEnabled(bool value) { setValue(UpdateEnabled, value, false); }
    void setAskPermissionForUpdate(bool value) { setValue(AskPermissionForUpdate, value, false); }
    void setUpdateTime(const QString& value) { setValue(UpdateTime, value, false); }
    void setUpdateDay(int value) { setValue(UpdateDay, value, false); }

    // The Exchange Web Services address on the host of the server management address.
    Q_INVOKABLE QString generateExchangeConnectUrl() const;

signals:
    void valuesChanged();
    void valueErrorChanged();

private:
    QString storedSecret(const char* name) const;
    void setValueError(const QString& error);
    static QString quoted(const QString& value);

    void loadExampleRoom();
    void loadFile(const QString& path);
    bool parse(const QByteArray& content);

    QHash<int, QString> m_Values;
    CalendarKind m_Calendar = NoCalendar;
    QString m_Error;
    bool m_ExampleRoom = false;
    QString m_ExamplePassword;
    QString m_Path;
    // Passwords the wizard took and save() has not stored yet.
    QHash<int, QString> m_PendingPasswords;
    QString m_ValueError;
    QPointer<Credentials::CredentialsManager> m_Credentials;
};

} // namespace Utils
} // namespace Zelcor
