#pragma once
// The meetings of the room's calendar that have not ended, by start, one CalendarEvent per row
// (role "event"). It is not `ready` until the calendar has been read from the server; a
// minute-by-minute check drops meetings that have ended and tells the others when they begin.

#include <QAbstractListModel>
#include <QList>
#include <QTimer>

namespace Zelcor {
namespace Services {
class CalendarEvent;
}
namespace Models {

class CalendarEventModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool ready READ isReady NOTIFY readyChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { EventRole = Qt::UserRole + 1 };
    // How often the meetings' times are checked against the clock.
    static constexpr int TimingCheckMs = 15000;

    explicit CalendarEventModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isReady() const { return m_Ready; }
    int count() const { return m_Events.size(); }
    Services::CalendarEvent* eventAt(int row) const;

    // The calendar has been read: these are its meetings (the model takes them and drops the ones
    // it had), ended ones left out.
    void setEvents(const QList<Services::CalendarEvent*>& events);
    // Joins the first meeting that may be joined now; false when there is none.
    Q_INVOKABLE bool joinFirstAvailableMeeting();
    // Drops the meetings that have ended and updates the others' timing.
    void checkTiming();

signals:
    void readyChanged();
    void countChanged();

private:
    QList<Services::CalendarEvent*> m_Events;
    bool m_Ready = false;
    QTimer m_Timing;
};

} // namespace Models
} // namespace Zelcor
