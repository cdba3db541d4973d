#include "contacts/roster_preparation.h"

#include "contacts/directory_properties.h"
#include "zelcor/utils/flat_hash.h"

#include <QtConcurrent>

#include <utility>

namespace Zelcor {
namespace Contacts {

ContactFields storedContactFields(const Simulation::Contact& stored, const Simulation::DirectoryUser* user)
{
    // Filled in a scratch set, whose room is kept from contact to contact, and copied: a copy
    // takes just the room it needs. Room left over, or a block given back by shrinking, would
    // leave a hole beside each contact's fields, too small for anything else to fill.
    thread_local ContactFields fields;
    fields.clear();
    if (user)
        addDirectoryFields(fields, *user);
    const std::pair<Properties::Key, const QString&> own[] = { { Properties::DisplayName, stored.displayName },
        { Properties::FirstName, stored.firstName }, { Properties::LastName, stored.lastName },
        { Properties::Jid, stored.jid }, { Properties::WorkPhone, stored.workPhone },
        { Properties::MobilePhone, stored.mobilePhone }, { Properties::Email, stored.email } };
    for (const auto& detail : own) {
        if (!detail.second.isEmpty())
            fields.insert(detail.first, detail.second);
    }
    fields.insert(Properties::Uid, stored.directoryId);
    return ContactFields(fields);
}

namespace {

std::shared_ptr<RosterPreparation::Fields> readFields(
    const QList<Simulation::Contact>& records, const QList<Simulation::DirectoryUser>& users)
{
    // Positions by id, the last of equal ids winning, as the directory finds them.
    Utils::FlatHash<QString, int> positions;
    for (int i = 0; i < users.size(); ++i)
        positions.insert(users.at(i).id, i);
    auto fields = std::make_shared<RosterPreparation::Fields>();
    fields->reserve(size_t(records.size()));
    for (const Simulation::Contact& record : records) {
        const int at = positions.value(record.directoryId, -1);
        fields->push_back(storedContactFields(record, at < 0 ? nullptr : &users.at(at)));
    }
    return fields;
}

} // namespace

RosterPreparation::RosterPreparation(
    const QList<Simulation::Contact>& records, const QList<Simulation::DirectoryUser>& users)
    : m_Records(records)
    , m_Fields(QtConcurrent::run(readFields, records, users))
{ }

RosterPreparation::Fields RosterPreparation::takeFieldsOf(const QList<Simulation::Contact>& records)
{
    if (!records.isSharedWith(m_Records) || !m_Fields.isFinished())
        return {};
    const std::shared_ptr<Fields> fields = m_Fields.result();
    return fields ? std::move(*fields) : Fields();
}

} // namespace Contacts
} // namespace Zelcor
