/*
 * Runs one settings section against a simulated server, so that a test can look up items, read
 * what the server stored and count its requests. The constructor does the whole setup in a fixed
 * order: edit the data, start the session, fill the section, then activate the provider. It waits
 * for things to settle after the start and again after the activation, so lookups see the finished
 * state.
 */
#include "incoming_calls_page.h"

#include "settle.h"
#include "simulated_session.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

namespace Fixture {

using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;

namespace {

// Searches depth first: an item is checked before its children, and its whole subtree before its
// next sibling, so the first match in that order wins.
SettingsItem* findBelow(const QList<SettingsItem*>& items, SettingsItemTextId::Value textId)
{
    for (SettingsItem* item : items) {
        if (item->getTextId() == textId)
            return item;
        if (SettingsItem* found = findBelow(item->getChildItems(), textId))
            return found;
    }
    return nullptr;
}

} // namespace

IncomingCallsPage::IncomingCallsPage(const Change& change)
{
    Zelcor::Simulation::Clock::setDelayMs(0);
    Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
    // An empty std::function tests false; calling it would throw. The edit must come before the
    // session is built from the data.
    if (change)
        change(data);
    m_Simulated = std::make_unique<TestSupport::SimulatedSession>(data, QStringLiteral("demo"));
    // A failed start or settle is only logged, and construction carries on.
    if (!m_Simulated->start())
        qWarning("the simulated session did not start");
    if (!TestSupport::settle())
        qWarning("the session did not settle");
    section.populate(&provider, Utils::Settings::SettingsConfig(m_Simulated->session()));
    provider.pageActiveChanged(true);
    if (!TestSupport::settle())
        qWarning("the page did not settle");
}

// The section goes first, then the provider, then the session whose objects the items follow.
IncomingCallsPage::~IncomingCallsPage() = default;

Zelcor::Simulation::CallService IncomingCallsPage::stored(Zelcor::Simulation::CallServiceType type) const
{
    return m_Simulated->server()->callServices().callService(m_Simulated->account(), type);
}

int IncomingCallsPage::requests(const QString& kind) const
{
    return m_Simulated->server()->recorder()->kinds().count(kind);
}

// Sees top-level items only; find() also reaches nested ones.
SettingsItem* IncomingCallsPage::item(SettingsItemTextId::Value textId) const
{
    for (SettingsItem* item : section.getItems()) {
        if (item->getTextId() == textId)
            return item;
    }
    return nullptr;
}

SettingsItem* IncomingCallsPage::find(SettingsItemTextId::Value textId) const
{
    return findBelow(section.getItems(), textId);
}

// An unknown id gives an empty list, just like an item without children.
QList<SettingsItem*> IncomingCallsPage::children(SettingsItemTextId::Value textId) const
{
    SettingsItem* parent = find(textId);
    return parent ? parent->getChildItems() : QList<SettingsItem*>();
}

// Creates what is missing: operator[] adds the account entry, and an absent type is appended as a
// default service. That append may move the list's elements, so don't hold a reference from an
// earlier call across a new one.
Zelcor::Simulation::CallService& serviceOf(
    Zelcor::Simulation::ServiceData& data, Zelcor::Simulation::CallServiceType type)
{
    QList<Zelcor::Simulation::CallService>& services = data.accountData[QStringLiteral("demo")].callServices;
    for (Zelcor::Simulation::CallService& service : services) {
        if (service.type == type)
            return service;
    }
    services.append(Zelcor::Simulation::CallService());
    services.last().type = type;
    return services.last();
}

} // namespace Fixture
