#pragma once
// The contacts manager of a session: the user's contacts and groups as the server keeps them,
// the own contact (id 0), temporary contacts made for addresses, and the models lists show.
//
// After sign-in the roster is asked for once; it arrives later (rosterReceived). Changes go to the
// server, each recorded, and come back as the server's pushes, which update the contacts, groups
// and models in place (insert, remove, data changed). A manager that is not attached to a server
// (tests, an empty session) keeps what it is given, locally.

#include "zelcor/contacts/icontact.h"
#include "zelcor/utils/flat_hash.h"
#include "zelcor/utils/shared_pointer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractItemModel;
class QXmppVCardIq;

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Controllers {
class IPresenceController;
}
namespace Models {
class ContactListModel;
class Groups;
} // namespace Models
namespace Services {
namespace Xmpp {
class ChatPresence;
}
} // namespace Services
namespace Simulation {
class Server;
struct Contact;
} // namespace Simulation
namespace Contacts {

class IGroup;
class RosterPreparation;

class Contacts : public QObject
{
    Q_OBJECT
public:
    // The models getModel gives.
    enum ModelType {
        ContactListModel = 1,
        SearchModel = 3,
        PresenceRequestsModel = 132,
        BlfModel = 0x4000,
        ExecutivesModel = 0x8000,
        PresenceModel = 0x10000
    };
    Q_ENUM(ModelType)

    explicit Contacts(QObject* parent = nullptr);
    ~Contacts() override;

    // ---- the session (contacts.cpp)
    // Binds the manager to the account on the server; the own contact is made at once.
    void attach(Simulation::Server* server, const QString& account, const Configuration::Config* config,
        Controllers::IPresenceController* presence);
    // Asks for the roster; it arrives later. The session calls it when it is connected.
    void requestRoster();
    bool isRosterReceived() const { return m_RosterReceived; }
    // Drops every contact and group and asks for the roster again.
    void reset();

    // ---- look-ups (contacts_lookup.cpp): empty when no contact matches
    ContactPtr getContact(int id) const;
    // The contact whose property `key` is `value` (31 directory id, 34 chat address, ...).
    ContactPtr getContact(Properties::Key key, const QString& value) const;
    ContactPtr getContactByJid(const QString& jid) const;
    ContactPtr getContactByKey(const QString& key) const;
    ContactPtr getContactByFieldValue(int field, const QVariant& value) const;
    // The stored counterpart of a contact found elsewhere (same key); empty when not stored.
    ContactPtr cloneSearchContact(const IContact* contact) const;
    // The stored contact for a chat address or its user part; else, when `create`, a temporary
    // contact for it (filled from the directory when `fromDirectory` and the directory knows it).
    ContactPtr getCreateContact(const QString& jidOrUserPart, bool create, bool fromDirectory);
    // The stored contact for a SIP address or number, its extension included; else, when `create`,
    // a temporary one.
    ContactPtr getContactWithExtension(const QString& uri, bool create, bool fromDirectory);
    // A stored contact that is the same person as `contact` (directory id, chat address, or a
    // number when `byNumber`); empty when none.
    ContactPtr getSimilarContact(const IContact* contact, bool byNumber) const;
    // The position (from 1) of the contact among the executives the account assists; 0 for anyone
    // else.
    int executiveValue(const IContact* contact) const;
    // Stored contacts in roster order.
    QList<IContact*> contactList() const { return m_Roster; }
    int count() const { return m_Roster.size(); }

    // ---- changes (contacts_changes.cpp); each returns false when refused at once
    // A temporary contact, kept by the manager until it is added or the manager goes.
    ContactPtr createContact(int id = -1);
    // Keeps `contact`: sent to the server when attached, else stored here. `sync` asks the
    // directory for details first; `notify` tells listeners of the new contact.
    bool addContact(IContact* contact, bool sync, bool notify);
    void addContact(IContact* contact) { addContact(contact, false, true); }
    bool removeContact(IContact* contact);
    bool addGroup(const QString& name, int id = -1, int qValue = 0, const QList<int>& contactIds = QList<int>());
    IGroup* getGroup(int id) const;
    // The groups in order; the built-in ones only when `withBuiltIn`.
    QList<IGroup*> groupList(bool withBuiltIn) const;
    bool removeGroup(int id);
    // Whether `qValue` is the order value of the first, or the last, of the account's groups.
    bool isFirstGroupQValue(int qValue) const;
    bool isLastGroupQValue(int qValue) const;
    // Moves an account group (IGroup::Move) among the account's groups; their order values
    // follow their new places. False for a built-in group or one that cannot move that way.
    bool moveGroup(IGroup* group, int move);
    bool renameGroup(int id, const QString& name);
    bool addContactToGroup(IContact* contact, int groupId);
    bool removeContactFromGroup(IContact* contact, int groupId);
    bool addFavourite(int contactId);
    bool removeFavourite(int contactId);
    void subscribe(IContact* contact);
    void unsubscribe(IContact* contact);
    // The answer to someone who asked to see the user's presence.
    void acceptPresenceRequest(IContact* contact);
    void rejectPresenceRequest(IContact* contact);

    // ---- state
    // Whether presence of `jid` is shown without a subscription (a user of the server's directory).
    bool isNoSubEnabled(const QString& jid) const;
    // The server lets the user change no contact or group.
    bool isReadOnlyMode() const { return m_ReadOnly; }
    void setReadOnlyMode(bool readOnly);

    // ---- models (contacts_models.cpp); owned by the manager, null for an unknown type
    QAbstractItemModel* getModel(int type);
    Models::Groups* getGroupsModel();
    // The user changed the name sorting or the language.
    void updatePrimarySortField();
    void updateFuriganaSelected();
    // A contact of this manager is being deleted (by anyone): nothing here may point at it after.
    // IContact's destructor calls it, so no contact needs a connection of its own for that.
    void forget(IContact* contact);

    // ---- contacts lent by another manager (contacts_sharing.cpp)
    // Lists `lender`'s stored contact of the directory user `directoryId` here too, instead of a
    // copy of its own: the contact stays the lender's (its parent, its manager), and this store's
    // models list it beside its own. When it leaves the lender's roster, or the lender goes, this
    // store keeps a copy of its own in its place. Null when the lender stores no such contact.
    IContact* shareStoredContact(Contacts* lender, const QString& directoryId);
    bool isShared(const IContact* contact) const { return m_Shared.contains(contact); }
    // What a copy that replaces a lent contact gets before it is stored (as a search result).
    void setSharedCopyPreparation(std::function<void(IContact*)> prepare) { m_PrepareSharedCopy = std::move(prepare); }

signals:
    void rosterReceived();
    void contactAdded(Zelcor::Contacts::IContact* contact);
    void contactRemoved(Zelcor::Contacts::IContact& contact);
    void groupAdded(Zelcor::Contacts::IGroup* group);
    void groupRemoved(int id);
    void readOnlyChanged(bool readOnly);
    void presenceRequestReceived(Zelcor::Contacts::IContact* contact);
    void primarySortFieldChanged();
    void furiganaSelectedChanged();

private:
    // contacts_pushes.cpp: the roster's answer and what the server sends unasked
    void loadRoster();
    // A large roster is read in slices, one per turn of the event loop, so that no turn holds
    // thousands of new contacts and their rows.
    static constexpr int RosterSliceSize = 500;
    struct RosterLoad;
    void loadRosterSlice(const std::shared_ptr<RosterLoad>& load);
    void finishRoster(bool first);
    void connectServer();
    void onContactAdded(const QString& account, int id);
    void onContactChanged(const QString& account, int id);
    void onContactRemoved(const QString& account, int id);
    void onGroupAdded(const QString& account, int id);
    void onGroupChanged(const QString& account, int id);
    void onGroupRemoved(const QString& account, int id);
    void onPresenceChanged(const QString& directoryId);
    void onBusyLampChanged(const QString& directoryId, int state);
    void onPresenceRequested(const QString& account, const QString& fromId);
    // The same over XMPP, when chat runs there (ChatPresence).
    void onChatPresenceChanged(const QString& bareJid);
    void onChatSubscriptionRequested(const QString& bareJid);
    Services::Xmpp::ChatPresence* chatPresence() const;
    // A temporary contact known by its chat address only gets its details from the address's
    // vCard, when the chat server is there to ask (contacts_cards.cpp).
    void fillFromCard(IContact* contact);
    void takeCard(const QXmppVCardIq& card, const QString& bareJid);
    // The stored requests at sign-in, and one more waiting request.
    void loadPresenceRequests();
    void addPresenceRequest(IContact* asking);
    // An answered request leaves the server's list.
    void forgetPresenceRequest(const IContact* contact, bool accepted);
    // Fills a contact from the server's record of it: the record's id, key and groups, and the
    // fields given, else the ones read from the record and its directory user.
    void fillFromServer(IContact* contact, const Simulation::Contact& stored) const;
    void fillFromServer(IContact* contact, const Simulation::Contact& stored, ContactFields fields) const;
    void fillPresence(IContact* contact) const;

    // contacts_sharing.cpp
    // The lender lets go of `contact`: it leaves this store, a copy of its own takes its place.
    void releaseShared(IContact* contact);
    void releaseSharedFrom(const Contacts* lender);
    // Takes a borrowed contact off this store's lists; false when it was not borrowed.
    bool unlistShared(IContact* contact);
    // A contact of this store's own with what the borrowed `contact` shows.
    IContact* copyOfShared(const IContact* contact);
    // Each store `contact` is lent to hears of it; called while it is still whole.
    void tellBorrowersReleased(IContact* contact);
    void tellBorrowersChanged(IContact* contact);

    // contacts_index.cpp
    void index(IContact* contact);
    void unindex(IContact* contact);
    IContact* find(int id) const { return m_ById.value(id); }
    bool isStored(const IContact* contact) const { return contact && contact->m_Stored && contact->manager() == this; }
    IContact* findByDirectoryId(const QString& id) const { return m_ByDirectoryId.value(id); }
    void storeContact(IContact* contact);
    void dropContact(IContact* contact);
    void storeGroup(IGroup* group);
    // The account's groups (not the built-in ones) in their order.
    QList<int> accountGroupOrder() const;
    // Every group, built-in ones included, in the list's order.
    QList<IGroup*> groupsInOrder() const;
    void dropGroup(int id);
    void contactChanged(IContact* contact);
    // contacts_changes.cpp
    bool changeFavourite(int contactId, bool favourite);
    bool changeMembership(IContact* contact, int groupId, bool member);
    // Makes a temporary contact kept by the manager.
    IContact* makeTemporary();
    void record(const QString& kind, const QVariantMap& details) const;
    bool canChange(const char* what) const;

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    // The fields of the roster asked for, read meanwhile in a worker.
    std::unique_ptr<RosterPreparation> m_RosterPreparation;
    // The roster being read, slice by slice; none between loads.
    std::shared_ptr<RosterLoad> m_RosterLoad;
    // Contacts the server changed while a load was under way, read again at its end.
    QSet<int> m_ChangedDuringLoad;
    const Configuration::Config* m_Config = nullptr;
    QPointer<Controllers::IPresenceController> m_Presence;
    bool m_RosterReceived = false;
    bool m_ReadOnly = false;
    int m_NextTemporaryId = IContact::TemporaryIdBase;
    IContact* m_Own = nullptr;
    QList<IContact*> m_Roster;
    QHash<int, IContact*> m_ById;
    Utils::FlatHash<QString, IContact*> m_ByKey;
    Utils::FlatHash<QString, IContact*> m_ByJid; // bare address, lower case
    Utils::FlatHash<QString, IContact*> m_ByDirectoryId;
    Utils::FlatHash<QString, IContact*> m_Temporary; // by key: directory id or address
    QHash<int, IGroup*> m_Groups;
    QList<int> m_GroupOrder;
    QList<IContact*> m_Requests; // people waiting for an answer to their presence request
    QHash<QString, QPointer<IContact>> m_AwaitingCards; // bare address -> temporary contact
    IContact* m_Adopting = nullptr; // the contact an addContact on the server is for
    QHash<int, Models::ContactListModel*> m_Models;
    Models::Groups* m_GroupsModel = nullptr;
    // Contacts another manager keeps that this one lists (never deleted here), and the stores
    // this manager lends its contacts to.
    Utils::FlatHash<const IContact*, bool> m_Shared;
    QList<QPointer<Contacts>> m_Borrowers;
    std::function<void(IContact*)> m_PrepareSharedCopy;
};

} // namespace Contacts
} // namespace Zelcor
