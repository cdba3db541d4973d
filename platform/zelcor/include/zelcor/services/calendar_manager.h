#pragma once
// The meeting room's calendar (run modes 2 and 3): the room's meetings as an item model, and the
// words by which meeting details are found in an entry's text, in every language shipped.

#include <QObject>
#include <QStringList>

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
public:
    explicit CalendarManager(QObject* parent = nullptr);

    // The room's meetings; null until the calendar has been read.
    virtual QAbstractItemModel* getCalendarEventModel() const { return m_Events; }
    bool isCalendarAuthenticated() const { return m_Authenticated; }
    void setCalendarAuthenticated(bool authenticated);

    // Reads the account's meetings from the server; the event model is there at once and
    // becomes ready with the server's answer. Joining a meeting calls through `calls`.
    void readCalendar(Simulation::Server* server, const QString& account, Controllers::CommsSessionController* calls);

    void setTranslations(const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords);
    QStringList myRoomWords() const { return m_MyRoomWords; }
    QStringList roomWords() const { return m_RoomWords; }
    QStringList keywords() const { return m_Keywords; }

signals:
    void isAuthenticatedChanged();
    void translationsChanged();

protected:
    void setEventModel(QAbstractItemModel* events) { m_Events = events; }

private:
    QAbstractItemModel* m_Events = nullptr;
    bool m_Authenticated = true;
    QStringList m_MyRoomWords;
    QStringList m_RoomWords;
    QStringList m_Keywords;
};

} // namespace Services
} // namespace Zelcor
