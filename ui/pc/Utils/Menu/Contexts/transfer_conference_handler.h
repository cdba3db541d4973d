#pragma once
// Lists the user's other sessions as targets in a session's "Transfer To" or "Conference With"
// menu: one entry per other session, titled with its tab title, shown while the transfer or
// conference with it is possible, and handing the pair of sessions to the controller when chosen.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
} // namespace Zelcor

namespace Utils {

namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu
class CommunicationsWindowManager;

class TransferConferenceHandler : public QObject
{
    Q_OBJECT
public:
    // The code that merges the other session into the conference being built.
    static constexpr int AddToConferenceId = 40;

    // isTransfer: the Transfer To menu, else Conference With. ownIdentity names the user to the
    // controller's conferencing check.
    TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer, const QString& ownIdentity,
        CommunicationsWindowManager* commsWindowManager,
        Zelcor::Controllers::CommsSessionController* commsSessionController,
        Zelcor::Controllers::CommunicationSession* session, QObject* parent);
    ~TransferConferenceHandler() override;

    // The entry of another session; null when it has none.
    Menu::MenuItem* entryFor(const Zelcor::Controllers::CommunicationSession* other) const;

public slots:
    void onSessionCreated(Zelcor::Controllers::CommunicationSession* sess);
    void onSessionRemoved(Zelcor::Controllers::CommunicationSession* sess);
    void onSessionModified(Zelcor::Controllers::CommunicationSession* sess);
    void onSessionAddingToConference(bool addToConference);

private:
    void connectToSession(Zelcor::Controllers::CommunicationSession* session);
    void createMenuItem(Zelcor::Controllers::CommunicationSession* session);
    void bindTitle(Zelcor::Controllers::CommunicationSession* session, Menu::MenuItem* entry);
    void trigger(Zelcor::Controllers::CommunicationSession* session);
    void checkMenuItemVisibility(Zelcor::Controllers::CommunicationSession* sess);
    bool areSessionsBeingMergedAsConference(const Zelcor::Controllers::CommunicationSession* sess) const;
    int insertionRow() const;

    QHash<Zelcor::Controllers::CommunicationSession*, QPointer<Menu::MenuItem>> m_MenuItems;
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<Zelcor::Controllers::CommunicationSession> m_Session;
    QPointer<Zelcor::Controllers::CommsSessionController> m_CommsSessionController;
    QPointer<CommunicationsWindowManager> m_CommsWindowManager;
    bool m_IsTransfer;
    QString m_OwnIdentity;
    bool m_AddingToConference = false;
};

} // namespace Utils
