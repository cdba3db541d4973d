#pragma once
// The meeting room's calendar (run modes 2 and 3): the room's meetings as an item model, and the
// words by which meeting details are found in an entry's text, in every language shipped.

#include <QObject>
#include <QStringList>
#include <QUrl>

class QAbstractItemModel;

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
    // (none listed here), whether their list failed to load, the account signed in and the web
    // sign-in page (no page here: the simulated calendar needs no web sign-in).
    Q_PROPERTY(QAbstractItemModel* calendarListModel READ calendarListModel CONSTANT)
    Q_PROPERTY(bool calendarListLoadingFailed READ calendarListLoadingFailed NOTIFY calendarListLoadingFailedChanged)
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(QString accountName READ accountName CONSTANT)
    Q_PROPERTY(QUrl oAuth2Url READ oAuth2Url CONSTANT)
public:
    explicit CalendarManager(QObject* parent = nullptr);

    // The room's meetings; null until the calendar has been read.
    virtual QAbstractItemModel* getCalendarEventModel() const { return m_Events; }
    bool isCalendarAuthenticated() const { return m_Authenticated; }
    void setCalendarAuthenticated(bool authenticated);

    // Reads the account's meetings from the server; the event model is there at once and
    // becomes ready with the server's answer. Joining a meeting calls through `calls`.
    void readCalendar(Simulation::Server* server, const QString& account, Controllers::CommsSessionController* calls);

    bool isAuthenticated() const { return m_Authenticated; }
    QAbstractItemModel* calendarListModel() const { return nullptr; }
    bool calendarListLoadingFailed() const { return m_ListLoadingFailed; }
    void setCalendarListLoadingFailed(bool failed);
    QString accountName() const { return QString(); }
    QUrl oAuth2Url() const { return QUrl(); }
    // The check of an Exchange account's addresses that runs after the setup saved them.
    bool isExchangeAutodiscoveryCheckRunning() const { return m_AutodiscoveryRunning; }
    void setExchangeAutodiscoveryCheckRunning(bool running);
    Q_INVOKABLE void signOut() { setCalendarAuthenticated(false); }

    void setTranslations(const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords);
    QStringList myRoomWords() const { return m_MyRoomWords; }
    QStringList roomWords() const { return m_RoomWords; }
    QStringList keywords() const { return m_Keywords; }

signals:
    void isAuthenticatedChanged();
    void translationsChanged();
    void calendarListLoadingFailedChanged();
    void exchangeAutodiscoveryCheckRunningChanged(bool running);

protected:
    void setEventModel(QAbstractItemModel* events) { m_Events = events; }

private:
    QAbstractItemModel* m_Events = nullptr;
    bool m_Authenticated = true;
    bool m_ListLoadingFailed = false;
    bool m_AutodiscoveryRunning = false;
    QStringList m_MyRoomWords;
    QStringList m_RoomWords;
    QStringList m_Keywords;
};

} // namespace Services
} // namespace Zelcor
