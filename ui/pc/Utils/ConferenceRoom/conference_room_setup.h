#pragma once
// Runs the meeting-room setup wizard in place of the console (command-line option --room-setup
// in run modes 2 and 3): the wizard's sign-in goes to the core client with the account typed
// into the wizard, and the outcome of that sign-in goes back to the wizard.

#include "zelcor/sessions/session_manager_base.h"

#include <QObject>
#include <QPointer>

namespace QML {
namespace ConferenceRoom {
class ConferenceRoomAdminUi;
}
} // namespace QML
namespace Zelcor {
class Client;
namespace Utils {
class ConferenceRoomHelper;
}
} // namespace Zelcor

namespace Utils {

class ConferenceRoomSetup : public QObject
{
    Q_OBJECT
public:
    static const char* const CommandLineOption;
    static bool isRequested(const QStringList& arguments);

    ConferenceRoomSetup(Zelcor::Client* client, Zelcor::Utils::ConferenceRoomHelper* helper, QObject* parent = nullptr);
    ~ConferenceRoomSetup() override;

    // Creates and shows the wizard; false when its document cannot be loaded.
    bool show();
    QML::ConferenceRoom::ConferenceRoomAdminUi* window() const;
    Zelcor::Utils::ConferenceRoomHelper* helper() const;

public slots:
    void onSessionOpened(Zelcor::Sessions::SessionManagerBase* session);
    void onSessionError(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Sessions::SessionManagerBase::State state, Zelcor::Sessions::SessionManagerBase::Error error);

signals:
    // The wizard's window went away.
    void closed();

private:
    void signIn();

    QPointer<Zelcor::Client> m_Client;
    QPointer<Zelcor::Utils::ConferenceRoomHelper> m_Helper;
    QPointer<QML::ConferenceRoom::ConferenceRoomAdminUi> m_Window;
};

} // namespace Utils
