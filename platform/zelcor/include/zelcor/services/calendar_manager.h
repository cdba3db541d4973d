#pragma once
// The meeting room's calendar (run modes 2 and 3): the room's meetings as an item model, the
// account's calendars (the one chosen gives the meetings shown), the web sign-in of calendars that
// want one, and the words by which meeting details are found in an entry's text, in every language
// shipped.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QAbstractItemModel;
class QStringListModel;

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
}
namespace Models {
class CalendarEventModel;
}
namespace Simulation {
class Server;
}
namespace Services {

class CalendarManager : public QObject
{
    Q_OBJECT
    // What the meeting-room setup shows of the calendar account: the calendars to choose from
    // (null until the server named them; the display role is the name), whether their list
    // failed to load, the account signed in and the web sign-in page, the stand-in's own page,
    // which hands back a code to the address completeOAuth2 takes (none before the account is read).
    Q_PROPERTY(QAbstractItemModel* calendarListModel READ calendarListModel NOTIFY calendarListModelChanged)
    Q_PROPERTY(bool calendarListLoadingFailed READ calendarListLoadingFailed NOTIFY calendarListLoadingFailedChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY calendarListModelChanged)
    Q_PROPERTY(QUrl oAuth2Url READ oAuth2Url NOTIFY isAuthenticatedChanged)
public:
    explicit CalendarManager(QObject* parent = nullptr);
    ~CalendarManager() override;

    // The room's meetings; null until the calendar has been read.
    virtual QAbstractItemModel* getCalendarEventModel() const { return m_Events; }
    bool isCalendarAuthenticated() const { return m_Authenticated; }
    void setCalendarAuthenticated(bool authenticated);

    // Reads the account's meetings and calendars from the server; the event model is there at
    // once and becomes ready with the server's answer. Joining a meeting calls through `calls`.
    void readCalendar(Simulation::Server* server, const QString& account, Controllers::CommsSessionController* calls);
    // The room's calendar: only its meetings are shown. Empty: every calendar of the account.
    void setCalendarName(const QString& name);
    QString calendarName() const { return m_CalendarName; }

    bool isAuthenticated() const { return m_Authenticated; }
    QAbstractItemModel* calendarListModel() const;
    bool calendarListLoadingFailed() const { return m_ListLoadingFailed; }
    void setCalendarListLoadingFailed(bool failed);
    QString accountName() const { return m_AccountName; }
    QUrl oAuth2Url() const;
    // The web sign-in page went on to `address`: when it is the sign-in's answer with the code
    // of this sign-in, the calendar is signed in (true). Any other address changes nothing.
    Q_INVOKABLE bool completeOAuth2(const QUrl& address);
    // The check of an Exchange account's addresses that runs after the setup saved them.
    bool isExchangeAutodiscoveryCheckRunning() const { return m_AutodiscoveryRunning; }
    void setExchangeAutodiscoveryCheckRunning(bool running);
    // A sign-out makes a new sign-in request (another code is then asked for).
    Q_INVOKABLE void signOut();

    void setTranslations(const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords);
    QStringList myRoomWords() const { return m_MyRoomWords; }
    QStringList roomWords() const { return m_RoomWords; }
    QStringList keywords() const { return m_Keywords; }

signals:
    void isAuthenticatedChanged();
    void calendarListModelChanged();
    void translationsChanged();
    void calendarListLoadingFailedChanged();
    void exchangeAutodiscoveryCheckRunningChanged(bool running);

protected:
    void setEventModel(QAbstractItemModel* events) { m_Events = events; }

private:
    void showMeetings();

    QAbstractItemModel* m_Events = nullptr;
    QPointer<Controllers::CommsSessionController> m_Calls;
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    bool m_MeetingsRead = false;
    QStringListModel* m_CalendarList = nullptr;
    QString m_AccountName;
    QString m_CalendarName;
    QString m_SignInState;
    bool m_Authenticated = true;
    bool m_ListLoadingFailed = false;
    bool m_AutodiscoveryRunning = false;
    QStringList m_MyRoomWords;
    QStringList m_RoomWords;
    QStringList m_Keywords;
};

} // namespace Services
} // namespace Zelcor
