#pragma once
// The session's presence: the user's own presence data and its publications (each recorded),
// offline mode (presence without a chat server), the presence of people followed
// outside the contacts, and the location handler.

#include "zelcor/utils/location.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Presence {
class PresenceData;
}
namespace Services {
namespace Xmpp {
class ChatPresence;
class XmppContactDataService;
} // namespace Xmpp
} // namespace Services
namespace Sessions {
class SubSession;
}
namespace Simulation {
class Server;
}
namespace Controllers {

class IPresenceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offlineMode READ getOfflineMode NOTIFY offlineModeChanged)
public:
    // `chat` is the chat sub-session; without one, or with it switched off, presence runs in
    // offline mode. A chat connection that drops is no offline mode: chat is unavailable then.
    IPresenceController(
        Simulation::Server* server, const QString& account, Sessions::SubSession* chat, QObject* parent = nullptr);
    ~IPresenceController() override;

    static bool isAdvancedPresenceState(int state);

    bool getOfflineMode() const { return m_OfflineMode; }
    Presence::PresenceData* getOwnPresence() const { return m_Own; }
    QString ownDirectoryId() const { return m_OwnId; }
    // The own location comes back from the server as published (super presence) only where the
    // server offers it; this one does not.
    bool useSuperPresence() const { return false; }
    Utils::Location::Handler* getLocationHandler() const { return m_Location; }
    // Where the contacts' presence and the requests to see the user's come from when chat runs
    // over XMPP; null when they come from the directory.
    virtual Services::Xmpp::ChatPresence* chatPresence() const { return nullptr; }
    // The chat server's vCards, while it is connected; null otherwise and without XMPP.
    virtual Services::Xmpp::XmppContactDataService* chatCards() const { return nullptr; }

    // Follows the presence of someone who is not among the contacts (a search result, a
    // participant); the contact gets presence data when it has none.
    void addContactPresence(Contacts::IContact* contact);
    void removeContactPresence(Contacts::IContact* contact);
    bool isFollowing(const Contacts::IContact* contact) const;

    // ---- publications of the own presence data (PresenceData calls them)
    void publishPresence(
        int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert);
    void publishStatusText(const QString& text);
    void publishLocation(const Utils::Location::Info& info);
    void publishAvatarCleared();
    void publishAvatar(const QString& url);

public slots:
    // The session closed: no more pushes reach the own presence or the people followed.
    void uninitialize();

signals:
    void offlineModeChanged(bool offline);
    void ownLocationReceived(const Zelcor::Utils::Location::Info& info);

protected:
    Simulation::Server* server() const;
    Sessions::SubSession* chatSession() const;

private:
    void onPresenceChanged(const QString& directoryId);
    void onChatStateChanged();
    void record(const QString& kind, const QVariantMap& details) const;

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QString m_OwnId;
    QPointer<Sessions::SubSession> m_Chat;
    Presence::PresenceData* m_Own = nullptr;
    Utils::Location::Handler* m_Location = nullptr;
    bool m_OfflineMode = true;
    bool m_ChatConnected = false;
    QHash<QString, QPointer<Contacts::IContact>> m_Followed; // directory id -> contact
};

} // namespace Controllers
} // namespace Zelcor
