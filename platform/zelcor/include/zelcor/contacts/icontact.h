#pragma once
// One contact: a stored contact of the user, the user's own contact (id 0), or a temporary one
// made for an address. Its details are property values by Properties::Key. Changes that concern
// the server (groups, favourite, presence subscription) go through the contacts manager that
// keeps it. A contact is an action source: it offers what can be done with it now. Class-wide:
// whether names sort by their reading aid (furigana).

#include "zelcor/actions/source.h"
#include "zelcor/contacts/contact_fields.h"
#include "zelcor/contacts/contact_sort_keys.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/utils/shared_pointer.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace Zelcor {
namespace Contacts {

class Contacts;

class IContact : public Actions::Source
{
    Q_OBJECT
    friend class Contacts;
    Q_PROPERTY(int id READ id NOTIFY modified)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY nameChanged)
    Q_PROPERTY(QString callDisplayName READ callDisplayName NOTIFY callDisplayNameChanged)
    Q_PROPERTY(QString jid READ jid NOTIFY modified)
    Q_PROPERTY(Zelcor::Presence::PresenceData* presence READ getPresenceData NOTIFY modified)
    Q_PROPERTY(QString title READ title NOTIFY modified)
    Q_PROPERTY(QString department READ department NOTIFY modified)
    Q_PROPERTY(QString callNumber READ callAddress NOTIFY modified)
    // The meeting-room screen reads these: the address to call, the number its dial pad types
    // into the dial pad's contact, and the details by which a meeting's organizer is joined.
    Q_PROPERTY(QString callUri READ callAddress NOTIFY modified)
    Q_PROPERTY(QString workPhone READ workPhone WRITE setWorkPhone NOTIFY modified)
    Q_PROPERTY(QString conferenceNumber READ conferenceNumber NOTIFY modified)
    Q_PROPERTY(QString myRoomChatID READ myRoomChatId NOTIFY modified)
    Q_PROPERTY(bool favourite READ isFavourite NOTIFY modified)
    Q_PROPERTY(bool anonymous READ isAnonymous NOTIFY modified)
    Q_PROPERTY(int blfState READ blfState NOTIFY blfStateChanged)
public:
    // The busy-lamp state of the contact's line.
    enum BlfState { BlfUnknown = 0, BlfOffline = 1, BlfAvailable = 2, BlfRinging = 3, BlfBusy = 4, BlfInCall = 5 };
    Q_ENUM(BlfState)
    // First id of contacts the server does not keep (made for an address, a directory user).
    static const int TemporaryIdBase = 0x40000000;

    explicit IContact(QObject* parent = nullptr);
    // Tells the manager that keeps the contact, which forgets it.
    ~IContact() override;

    // Sets the furigana choice from the UI language code (on only for Japanese).
    static void initializeFuriganaSelected(const QVariant& language);
    // Reads the choice again after a language change.
    static void updateFuriganaSelected();
    static bool furiganaSelected();

    // ---- identity
    int id() const { return m_Id; }
    void setId(int id) { m_Id = id; }
    // The key in its store: the directory id, or "contact-<id>" for a personal contact.
    QString key() const { return m_Key; }
    void setKey(const QString& key);
    bool isOwnContact() const { return m_Id == 0 && !m_Manager.isNull(); }
    // Not kept by the server (made for an address or found in a search).
    bool isTemporary() const { return m_Id >= TemporaryIdBase; }
    bool isSearchResult() const { return m_SearchResult; }
    void setSearchResult(bool result) { m_SearchResult = result; }
    // The text the search that found the contact was for; views mark it in the names.
    QString searchText() const { return m_SearchText; }
    void setSearchText(const QString& text) { m_SearchText = text; }
    // A temporary contact that may be dropped once nothing shows it.
    bool isDisposable() const { return m_Disposable; }
    void setDisposable(bool disposable) { m_Disposable = disposable; }
    // A contact that carries only an address (a dialled number, the voicemail number).
    bool isAddressOnly() const { return m_AddressOnly; }
    void setAddressOnly(bool addressOnly) { m_AddressOnly = addressOnly; }
    // The directory keeps the contact, so the user cannot remove it.
    bool isReadOnly() const { return m_ReadOnly; }
    void setReadOnly(bool readOnly) { m_ReadOnly = readOnly; }
    bool isAnonymous() const { return name().isEmpty() && callAddress().isEmpty(); }
    // The manager that keeps the contact; null for a loose one.
    Contacts* manager() const;
    void setManager(Contacts* manager);

    // ---- properties (icontact_details.cpp)
    using QObject::property;
    using QObject::setProperty;
    QVariant getProperty(Properties::Key key) const { return m_Fields.value(key); }
    void setProperty(Properties::Key key, const QVariant& value);
    QString workPhone() const { return getProperty(Properties::WorkPhone).toString(); }
    void setWorkPhone(const QString& number) { setProperty(Properties::WorkPhone, number); }
    QString conferenceNumber() const { return getProperty(Properties::ConfNumber).toString(); }
    QString myRoomChatId() const { return getProperty(Properties::MyRoomChat).toString(); }
    QMap<int, QVariant> getProperties() const { return m_Fields.toMap(); }
    // Replaces the properties named in `properties` (all of them when `replaceAll`); true when
    // something changed. `attributes` are kept as they are (none is known here).
    bool setProperties(const QMap<int, QVariant>& properties, const QMap<int, QVariant>& attributes, bool replaceAll);
    // Replaces every property; true when something changed.
    bool setFields(ContactFields fields);
    QVariant fieldValue(int field) const { return m_Fields.value(field); }
    void setFieldValue(int field, const QVariant& value);
    // The kind of the contact's number (20 work, 21 mobile, 22 home, 23 extension, 24 pager,
    // 49 conference).
    int numberType() const { return m_NumberType; }
    void setNumberType(int type);

    // ---- names
    // First and last name, else the display name.
    QString name() const;
    QString displayName() const;
    void setDisplayName(const QString& name);
    QString firstName() const { return getProperty(Properties::FirstName).toString(); }
    QString lastName() const { return getProperty(Properties::LastName).toString(); }
    void setFirstName(const QString& name);
    void setLastName(const QString& name);
    // The name the network gave a caller; empty when none.
    QString callDisplayName() const { return m_CallDisplayName; }
    bool hasCallDisplayName() const { return !m_CallDisplayName.isEmpty(); }
    void setCallDisplayName(const QString& name);
    // The text lists sort by (the name when no separate sort text is set).
    QString sortText() const { return m_SortText.isEmpty() ? displayName() : m_SortText; }
    void setSortText(const QString& text)
    {
        m_SortText = text;
        m_SortKeys.reset();
    }
    // The keys lists sort the contact by, made again only after the names or the reading-aid
    // choice changed.
    const ContactSortKeys& sortKeys() const;
    // Name and id for log records (no number, no address).
    QString logText() const;

    // ---- addresses
    QString jid() const { return getProperty(Properties::Jid).toString(); }
    void setJid(const QString& jid);
    // The directory user the contact stands for; a search result names it by its user id.
    QString directoryId() const;
    QString email() const { return getProperty(Properties::Email).toString(); }
    QString title() const { return getProperty(Properties::Title).toString(); }
    QString department() const { return getProperty(Properties::Department).toString(); }
    QString sipAddress() const { return getProperty(Properties::Uri).toString(); }
    // The address a call goes to: work number, else mobile, home, extension, SIP address.
    QString callAddress() const;
    QString mainPhone() const { return callAddress(); }
    // The phone numbers by kind (20 work, 21 mobile, 22 home), in that order, non-empty ones.
    QList<QPair<int, QString>> phoneNumbers() const;
    Q_INVOKABLE QString phoneNumber(int kind) const;

    // ---- the meeting room (My Room) the contact owns; empty texts without one
    // The number that dials into the room; `externalRooms` (rooms on the external meeting
    // service): the service's bridge instead.
    QString myRoomCallAddress(bool externalRooms) const
    {
        return getProperty(externalRooms ? Properties::BridgeId : Properties::ConfNumber).toString();
    }
    QString myRoomAddress() const { return getProperty(Properties::ConfNumber).toString(); }
    QString conferenceId() const { return getProperty(Properties::ConfId).toString(); }
    QString securityPin() const { return getProperty(Properties::SecurityPin).toString(); }
    QString moderatorPin() const { return getProperty(Properties::ModeratorPin).toString(); }

    // ---- presence (not owned unless made by the manager; null when none is known)
    Presence::PresenceData* getPresenceData() const;
    void setPresenceData(Presence::PresenceData* presence);
    bool isPresenceSubscribed() const { return m_Subscribed; }
    void setPresenceSubscribed(bool subscribed);
    // Asks the server to see (or no longer see) the contact's presence; recorded.
    Q_INVOKABLE void subscribe();
    Q_INVOKABLE void unsubscribe();
    // The answer to this person's request to see the user's presence; recorded.
    Q_INVOKABLE void acceptRequest();
    Q_INVOKABLE void rejectRequest();

    // ---- lists the contact is in
    bool isFavourite() const { return m_Favourite; }
    void setFavourite(bool favourite);
    QList<int> groupIds() const { return m_GroupIds; }
    void setGroupIds(const QList<int>& ids);
    bool isInGroup(int groupId) const { return m_GroupIds.contains(groupId); }
    // Asks the manager to add the contact to a group or take it out; false when refused at once.
    bool addToGroup(int groupId);
    bool removeFromGroup(int groupId);

    // ---- executives
    // Non-zero for an executive the user assists (the executives' order, from 1); 0 for others.
    int executiveValue() const;
    // What a transfer to this executive names: the directory id.
    QString executiveData() const { return directoryId(); }

    // ---- busy lamp
    BlfState blfState() const { return m_BlfState; }
    void setBlfState(BlfState state);

    // Emits `modified` (the manager calls it once after it changed several details).
    void notifyModified() { emit modified(); }

    // ---- as an action source (its offer changes with `modified`)
    QList<Actions::ActionData> getActions() override;
    int getSourceType() override { return ContactSource; }
    // The number a call goes to, else the chat address.
    QString getAddress() const override;

protected:
    void connectNotify(const QMetaMethod& signal) override;

signals:
    void nameChanged();
    void callDisplayNameChanged();
    void modified();
    void blfStateChanged(Zelcor::Contacts::IContact::BlfState state);

private:
    QString m_Key;
    ContactFields m_Fields;
    int m_NumberType = 0;
    QPointer<Presence::PresenceData> m_PresenceData;
    QPointer<QObject> m_Manager; // a Contacts
    int m_Id = 0;
    QString m_DisplayName;
    QString m_CallDisplayName;
    QString m_SortText;
    QString m_SearchText;
    bool m_ReadOnly = false;
    bool m_SearchResult = false;
    bool m_Disposable = false;
    bool m_AddressOnly = false;
    bool m_Subscribed = false;
    bool m_Favourite = false;
    bool m_OfferFollowsChanges = false; // `modified` also emits actionsChanged
    bool m_Stored = false; // in its manager's roster (the manager's constant-time "is it stored")
    QList<int> m_GroupIds;
    BlfState m_BlfState = BlfUnknown;
    // Made on first use; held here, as a sort reads them for every comparison.
    mutable std::optional<ContactSortKeys> m_SortKeys;
};

using ContactPtr = Utils::SharedPointer<IContact>;

} // namespace Contacts
} // namespace Zelcor
