/*
 * Builds configuration and service data for settings tests and reads a section's top-level items
 * without descending into children.
 */
#include "page_fixtures.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "simulated_session.h"

namespace Fixture {

// A repeated id collapses into one key, and ids not listed are absent rather than false.
QMap<int, QVariant> flags(const QList<int>& ids)
{
    QMap<int, QVariant> values;
    for (int id : ids)
        values.insert(id, true);
    return values;
}

Utils::Settings::SettingsItem* itemOf(
    const Utils::Settings::SettingsSection* section, Utils::Settings::SettingsItemTextId::Value textId)
{
    for (Utils::Settings::SettingsItem* item : section->getItems()) {
        if (item->getTextId() == textId)
            return item;
    }
    return nullptr;
}

QList<int> textIdsOf(const Utils::Settings::SettingsSection* section)
{
    QList<int> ids;
    for (const Utils::Settings::SettingsItem* item : section->getItems())
        ids << item->getTextId();
    return ids;
}

Zelcor::Simulation::ServiceData demoServiceData()
{
    // The ":/" prefix names a Qt resource, so the JSON must be built into the test binary.
    return TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
}

} // namespace Fixture
