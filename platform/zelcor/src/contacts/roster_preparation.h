#pragma once
// The roster's contact fields, read in a worker from copies of the server's lists while the
// roster's answer is on its way: thousands of contacts each take their directory user's details
// and their own, which is more than a GUI-thread turn should hold.

#include "zelcor/contacts/contact_fields.h"
#include "zelcor/simulation/service_data.h"

#include <QFuture>
#include <QList>

#include <memory>
#include <vector>

namespace Zelcor {
namespace Contacts {

// A stored contact's fields: its directory user's details (none when `user` is null), then its
// own, which win.
ContactFields storedContactFields(const Simulation::Contact& stored, const Simulation::DirectoryUser* user);

class RosterPreparation
{
public:
    using Fields = std::vector<ContactFields>;

    // Starts reading the fields of `records`, each with its user among `users`.
    RosterPreparation(const QList<Simulation::Contact>& records, const QList<Simulation::DirectoryUser>& users);

    // The fields of `records`, one for each in order, when they are the very list prepared
    // (unchanged since) and the worker is done; else none, and the caller reads them itself.
    Fields takeFieldsOf(const QList<Simulation::Contact>& records);

private:
    QList<Simulation::Contact> m_Records;
    QFuture<std::shared_ptr<Fields>> m_Fields;
};

} // namespace Contacts
} // namespace Zelcor
