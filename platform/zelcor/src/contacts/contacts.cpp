/*
 * Sets up and tears down an account's contact manager and starts the loading of its roster.
 * Attaching stores the server, account and presence source that the other methods rely on and
 * creates the user's own contact, so it has to come before a roster request. A request fetches the
 * data at once but leaves the loading to a later turn of the clock. A reset empties models,
 * contacts and groups in that order and then, if there is a server, requests the roster again.
 */
#include "zelcor/contacts/contacts.h"

#include "contacts/directory_properties.h"
#include "contacts/roster_preparation.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Contacts {

Contacts::Contacts(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<IContact*>();
    qRegisterMetaType<IGroup*>();
}

Contacts::~Contacts()
{
    // The contacts lent to other stores are still whole here; those stores keep copies instead.
    for (const QPointer<Contacts>& borrower : qAsConst(m_Borrowers)) {
        // The guarded pointer is null when the borrower was destroyed first.
        if (borrower)
            borrower->releaseSharedFrom(this);
    }
    // Models first: they hold plain pointers to the contacts.
    qDeleteAll(m_Models);
    m_Models.clear();
    delete m_GroupsModel;
    m_GroupsModel = nullptr;
}

void Contacts::attach(Simulation::Server* server, const QString& account, const Configuration::Config* config,
    Controllers::IPresenceController* presence)
{
    m_Server = server;
    m_Account = account;
    m_Config = config;
    m_Presence = presence;
    // Without a server there is no own contact and nothing to listen to; changes are then applied
    // directly to this manager.
    if (!server)
        return;
    connectServer();

    m_Own = new IContact(this);
    m_Own->setId(0);
    m_Own->setManager(this);
    const Simulation::Account own = server->accounts().account(account);
    const Simulation::DirectoryUser user = server->directory().user(own.directoryId);
    m_Own->setKey(own.directoryId);
    QMap<int, QVariant> properties = directoryProperties(user);
    // The account's own name replaces the one the directory gave, so this must follow
    // `directoryProperties()`.
    properties.insert(Properties::DisplayName, own.displayName);
    properties.insert(Properties::Uid, own.directoryId);
    if (server->callServices().hasMyRoom(account))
        insertMyRoomProperties(properties, server->callServices().myRoom(account));
    m_Own->setProperties(properties, {}, true);
    m_Own->setReadOnly(true);
    if (presence)
        m_Own->setPresenceData(presence->getOwnPresence());
    // The own contact is entered by id but not added to the roster here; `addContact()` refuses it
    // by comparing pointers.
    m_ById.insert(0, m_Own);
}

void Contacts::requestRoster()
{
    if (!m_Server) {
        ZELCOR_LOG_WARNING << "No server to ask for the roster";
        return;
    }
    // Contacts and directory users are fetched now, not when `loadRoster()` runs.
    m_RosterPreparation
        = std::make_unique<RosterPreparation>(m_Server->contacts().contacts(m_Account), m_Server->directory().users());
    record(QStringLiteral("roster requested"), {});
    Simulation::Clock::later(this, [this] { loadRoster(); });
}

void Contacts::reset()
{
    // The models let go of their contacts before these are dropped below.
    for (Models::ContactListModel* model : qAsConst(m_Models))
        model->clear();
    if (m_GroupsModel)
        m_GroupsModel->clear();
    // Iterating over a copy lets `dropContact()` change `m_Roster` during the loop.
    const QList<IContact*> roster = m_Roster;
    for (IContact* contact : roster)
        dropContact(contact);
    // Every id in the order must have a group in `m_Groups`, so both are cleared together, and
    // only after this loop. Deferred deletion keeps a group usable for code still running in this
    // turn of the event loop.
    for (int id : qAsConst(m_GroupOrder))
        m_Groups.value(id)->deleteLater();
    m_Groups.clear();
    m_GroupOrder.clear();
    m_Requests.clear();
    m_RosterReceived = false;
    m_RosterLoad.reset();
    m_ChangedDuringLoad.clear();
    if (m_Server)
        requestRoster();
}

void Contacts::record(const QString& kind, const QVariantMap& details) const
{
    Simulation::Recorder::recordOn(m_Server, kind, details);
}

// In methods that can also apply a change locally, the branch without a server comes before this
// check, so read-only mode holds back only what would go to the server.
bool Contacts::canChange(const char* what) const
{
    if (m_ReadOnly) {
        ZELCOR_LOG_WARNING << "Contacts are read-only; not sent: " << what;
        return false;
    }
    return true;
}

void Contacts::setReadOnlyMode(bool readOnly)
{
    if (readOnly == m_ReadOnly)
        return;
    m_ReadOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

bool Contacts::isNoSubEnabled(const QString& jid) const
{
    // The resource is cut off first, so `a@b/phone` is looked up as `a@b`.
    return m_Server && !m_Server->directory().find(Utils::bareJid(jid)).id.isEmpty();
}

void Contacts::updatePrimarySortField()
{
    emit primarySortFieldChanged();
}

void Contacts::updateFuriganaSelected()
{
    // The shared setting is refreshed before the signal, so listeners that rebuild their sort keys
    // read the new choice.
    IContact::updateFuriganaSelected();
    emit furiganaSelectedChanged();
}

} // namespace Contacts
} // namespace Zelcor
