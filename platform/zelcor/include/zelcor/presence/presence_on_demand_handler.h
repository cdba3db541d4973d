#pragma once
// Presence of people who are not among the user's contacts (search results, participants), asked
// for when a list shows them.

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {
class IPresenceController;
}
namespace Presence {

class PresenceData;

class PresenceOnDemandHandler : public QObject
{
    Q_OBJECT
public:
    explicit PresenceOnDemandHandler(QObject* parent = nullptr);
    // Asks `controller` for the presence of the people the added models show.
    explicit PresenceOnDemandHandler(Controllers::IPresenceController* controller, QObject* parent = nullptr);

    // The presence known for an address; null when none is known.
    PresenceData* getPresence(const QString& address) const;
    // Keeps the presence of an address (not owned; forgotten when it is destroyed).
    void setPresence(const QString& address, PresenceData* presence);

    // Follows the contacts (role 325) of `model`, those there now and those inserted later.
    void addModel(QAbstractItemModel* model);

private:
    void followRows(QAbstractItemModel* model, const QModelIndex& parent, int first, int last);

    QPointer<Controllers::IPresenceController> m_Controller;
    QHash<QString, QPointer<PresenceData>> m_Presences;
    QList<QPointer<QAbstractItemModel>> m_Models;
};

} // namespace Presence
} // namespace Zelcor
