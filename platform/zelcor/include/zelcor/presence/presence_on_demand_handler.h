#pragma once
// Presence of people who are not among the user's contacts, asked for when needed.

#include <QHash>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Presence {

class PresenceData;

class PresenceOnDemandHandler : public QObject
{
    Q_OBJECT
public:
    explicit PresenceOnDemandHandler(QObject* parent = nullptr);

    // The presence known for an address; null when none is known.
    PresenceData* getPresence(const QString& address) const;
    // Keeps the presence of an address (not owned; forgotten when it is destroyed).
    void setPresence(const QString& address, PresenceData* presence);

private:
    QHash<QString, QPointer<PresenceData>> m_Presences;
};

} // namespace Presence
} // namespace Zelcor
