#pragma once
// The contextual web panel beside a session (the Ostrel pane): whether it is offered and shown,
// its page loader, and the document that tells the page what the session is about. The document
// is built when the page first loads, rebuilt when the session's party or the user changes, and
// updated as the chat, call, share or the group's people change.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class JsonBuilder;
}
} // namespace Zelcor

namespace Utils {

class OstrelUrlLoader;

class SessionOstrelPane : public QObject
{
    Q_OBJECT
public:
    SessionOstrelPane(Zelcor::Controllers::CommunicationSession* session,
        Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* parent = nullptr);

    // Null unless the configuration offers the pane.
    OstrelUrlLoader* urlLoader() const { return m_UrlLoader; }
    bool enabled() const { return m_Enabled; }
    bool visible() const { return m_Visible; }
    // Offers the pane to a session with someone to tell the page about, as the user's setting says.
    void enableForSession();
    void setEnabled(bool enable);
    // `modifySettings`: the user chose it, so the choice is kept for the next sessions.
    void setVisible(bool visible, bool modifySettings);

    // The page loaded (notify: for the first time since its address changed): builds the
    // document once, later loads only announce it again.
    void initializeJson(bool notify);
    // Rebuilds the document from the session and its contacts; reload makes the page load anew.
    void jsonModified(bool reload);
    // Updates the document for a change of what runs in the session; true when it changed.
    bool updateFromSessionState(
        Zelcor::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    // A session that is neither a group nor has a contact has nothing to tell the page.
    void releaseJson();
    QString contextualJson() const;
    // The group's chat room, without its domain; empty without a chat.
    QString groupContextId() const;
    // The group's people changed: the document follows without a reload.
    void handleParticipantsChanged();

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);
    void contextualJsonChanged();
    // The page must load again.
    void reloadComponent();

private:
    void createUrlLoader();
    Zelcor::Contacts::IContact* ownContact() const;
    // The group's people into the document; once it reads "initial" it follows their count.
    void writeParticipants(Zelcor::Utils::JsonBuilder& json);

    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    OstrelUrlLoader* m_UrlLoader = nullptr;
    bool m_Enabled = false;
    bool m_Visible = false;
    QVariantMap m_JsonRoot;
    QList<QMetaObject::Connection> m_JsonConnections;
};

} // namespace Utils
