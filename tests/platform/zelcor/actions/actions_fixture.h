#pragma once
// Action sources whose offer a test sets, and a session over the built-in service data whose
// configuration a test may change.

#include "zelcor/actions/source.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModel>
#include <QMap>
#include <QScopedPointer>

#include <memory>

namespace Fixture {

using Zelcor::Actions::Action;
using Zelcor::Actions::ActionData;

class OfferingSource : public Zelcor::Actions::Source
{
    Q_OBJECT
public:
    explicit OfferingSource(const QString& address, const QList<Action::Id>& ids = {}, QObject* parent = nullptr)
        : Source(parent)
        , m_Address(address)
    {
        setOffer(ids);
    }

    void setOffer(const QList<Action::Id>& ids)
    {
        m_Offer.clear();
        for (Action::Id id : ids)
            m_Offer.append(ActionData(id));
        emit actionsChanged();
    }
    void setOfferData(const QList<ActionData>& offer)
    {
        m_Offer = offer;
        emit actionsChanged();
    }
    void setIntersectable(bool intersectable) { m_Intersectable = intersectable; }

    QList<ActionData> getActions() override { return m_Offer; }
    int getSourceType() override { return ContactSource; }
    bool supportsIntersectedActions() const override { return m_Intersectable; }
    QString getAddress() const override { return m_Address; }

private:
    QString m_Address;
    QList<ActionData> m_Offer;
    bool m_Intersectable = true;
};

// The "demo" account's session on a server of the built-in data; `configuration` overrides
// single configuration values.
class SessionFixture
{
public:
    explicit SessionFixture(const QMap<int, QVariant>& configuration = {})
    {
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        for (auto it = configuration.begin(); it != configuration.end(); ++it)
            data.configuration.insert(it.key(), it.value());
        m_Server.reset(new Zelcor::Simulation::Server(data, QString()));
        m_Session.reset(
            new Zelcor::Sessions::SessionManagerBase(m_Server.data(), QStringLiteral("demo"), nullptr, nullptr));
    }

    Zelcor::Simulation::Server* server() const { return m_Server.data(); }
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Session.data(); }

private:
    QScopedPointer<Zelcor::Simulation::Server> m_Server;
    QScopedPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

// Ids of the provider's rows, in order.
inline QList<int> rowIds(const QAbstractItemModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data().toInt());
    return ids;
}

// How often a signal was emitted, for signals whose arguments QSignalSpy cannot hold.
template <typename Sender, typename Signal> std::shared_ptr<int> countEmissions(Sender* sender, Signal signal)
{
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, sender, [count]() { ++*count; });
    return count;
}

} // namespace Fixture
