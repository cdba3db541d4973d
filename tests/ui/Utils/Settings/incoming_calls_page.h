#pragma once
// The Incoming Calls section of one settings page over the demo account's simulated, signed-in
// session: built, its groups filled and the page activated, with no answer delay. `change` edits
// the service data first.

#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "zelcor/simulation/service_data.h"

#include <functional>
#include <memory>

namespace TestSupport {
class SimulatedSession;
}

namespace Fixture {

class IncomingCallsPage
{
public:
    using Change = std::function<void(Zelcor::Simulation::ServiceData&)>;
    explicit IncomingCallsPage(const Change& change = {});
    ~IncomingCallsPage();

    TestSupport::SimulatedSession& simulated() const { return *m_Simulated; }
    Zelcor::Simulation::CallService stored(Zelcor::Simulation::CallServiceType type) const;
    // Counts the requests of a kind the server recorded ("call service changed", ...).
    int requests(const QString& kind) const;

    Utils::Settings::SettingsItem* item(Utils::Settings::SettingsItemTextId::Value textId) const;
    // The first item with the text id anywhere below the section's items, or null.
    Utils::Settings::SettingsItem* find(Utils::Settings::SettingsItemTextId::Value textId) const;
    QList<Utils::Settings::SettingsItem*> children(Utils::Settings::SettingsItemTextId::Value textId) const;

    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
    Utils::Settings::IncomingCallsHandler provider { nullptr };
    Utils::Settings::SettingsSection section { Utils::Settings::SettingsSectionType::IncomingCalls, nullptr };
};

// The demo account's service of `type` in the service data.
Zelcor::Simulation::CallService& serviceOf(
    Zelcor::Simulation::ServiceData& data, Zelcor::Simulation::CallServiceType type);

} // namespace Fixture
