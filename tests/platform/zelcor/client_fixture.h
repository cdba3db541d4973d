#pragma once
// A core client in a folder of its own, with every signal of its sign-in road written into one
// ordered list ("state 5", "opened", "error 2", ...), so a test reads what happened in order.

#include "zelcor/client.h"

#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Fixture {

class ClientFixture
{
public:
    // Points the settings and the log at `folder` (a fresh temporary one when empty), writes
    // `serviceData` there and chooses it through the client's setting when not empty.
    explicit ClientFixture(const QByteArray& serviceData = QByteArray(), const QString& folder = QString());
    ~ClientFixture();

    QString folder() const { return m_Folder; }
    Zelcor::Client* client() const { return m_Client.data(); }
    // Initializes the client; waits for the server's data unless told not to.
    bool initialize(bool waitForServer = true);
    // Proxy detection, then the sign-in window's preparation, as the program's start does.
    bool startUp();
    // startUp, then waits for login state 5.
    bool reachSignedOut();
    // Types the credentials and signs in; waits until a session is open or an error came.
    bool signIn(const QString& user, const QString& password, bool remember = false);
    bool signOut();
    // Waits until every sub-session of the open session is connected; false without a session.
    bool waitForSubSessions();

    QStringList events() const { return m_Events; }
    void clearEvents() { m_Events.clear(); }
    // Every file below the folder (the log included) that contains `text`.
    QStringList filesContaining(const QByteArray& text) const;

private:
    void record(Zelcor::Client* client);

    QScopedPointer<QTemporaryDir> m_Temporary;
    QString m_Folder;
    QScopedPointer<Zelcor::Client> m_Client;
    QStringList m_Events;
};

// A data file with an account "ann" whose password "Ann-Secret-4711" appears nowhere else, a
// second account "bob", configuration ids 0, 4, 100 and 161, SIP and XMPP, busy lamps only.
QByteArray smallServiceData();

// A server found by its address, a region or the access code "ORG-42", with two identity
// providers (Google, Microsoft) and branding: a colour and the login background `picture`.
QByteArray discoveryServiceData(const QString& picture);

} // namespace Fixture
