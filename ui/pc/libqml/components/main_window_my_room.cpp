// MainWindow: the entry points of the user's own meeting room and its guest link, the user's own
// contact card, and the executive an assistant calls on behalf of.

#include "libqml/components/main_window.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "Utils/my_room_helper.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QPushButton>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// The program's own helper; tests install others.
MainWindow::MyRoomHelperCalls myRoomHelperOfTheProgram()
{
    auto helper = [](QObject* object) { return static_cast<Utils::MyRoomHelper*>(object); };
    MainWindow::MyRoomHelperCalls calls;
    calls.create = [](Zelcor::Sessions::SessionManagerBase* session, QObject* parent) -> QObject* {
        return new Utils::MyRoomHelper(session, parent);
    };
    calls.copyInvitation = [helper](QObject* object) { helper(object)->copyInvitation(); };
    calls.emailGuestLink = [helper](QObject* object) { helper(object)->emailGuestLink(); };
    calls.getInvitation = [helper](QObject* object) { helper(object)->getInvitation(); };
    calls.detailsText = [](Zelcor::Contacts::IContact* own, bool emptyWithoutRoom, bool omitModeratorPin) {
        return Utils::MyRoomHelper::getMyRoomDetailsText(
            Zelcor::Contacts::ContactPtr(own), emptyWithoutRoom, omitModeratorPin);
    };
    return calls;
}

MainWindow::MyRoomHelperCalls& myRoomHelperCalls()
{
    static MainWindow::MyRoomHelperCalls calls = myRoomHelperOfTheProgram();
    return calls;
}

void runOnHelper(QObject* helper, const std::function<void(QObject*)>& operation)
{
    if (helper && operation)
        operation(helper);
}

const char* const nullReceiverText = " failed. \"Signal receiver must not be NULL because it causes a crash.\"";

} // namespace

void MainWindow::setMyRoomHelperCalls(const MyRoomHelperCalls& calls)
{
    myRoomHelperCalls() = calls;
}

void MainWindow::connectMyRoomMenuActions(Providers::MenuActionProvider* menuActions)
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    if (!menuActions || !current || !current->guestHandler() || !current->myroomController())
        return;
    using Providers::MenuActionId;
    const QList<QPair<MenuActionId, void (MainWindow::*)()>> entries {
        { MenuActionId::ActionNewMyRoomInvitation, &MainWindow::onNewMyRoomInvitationTriggered },
        { MenuActionId::ActionCopyGuestLink, &MainWindow::copyGuestLink },
        { MenuActionId::ActionEmailGuestLink, &MainWindow::emailGuestLink },
        { MenuActionId::ActionResetGuestLink, &MainWindow::resetGuestLink },
    };
    for (const auto& entry : entries)
        if (QAction* action = menuActions->getAction(entry.first))
            CHECKED_CONNECT(action, &QAction::triggered, this, entry.second);
}

void MainWindow::emitStartMyRoom()
{
    emit startMyRoom(QString());
}

QString MainWindow::getMyRoomToolTip()
{
    const MyRoomHelperCalls& calls = myRoomHelperCalls();
    auto* own = qobject_cast<Zelcor::Contacts::IContact*>(ownContact());
    if (!calls.detailsText || !own)
        return QString();
    return calls.detailsText(own, configFlag(Ids::ProjectRoomsEnabled), configFlag(Ids::RoomsUseVindel));
}

void MainWindow::ensureMyRoomHelperExists()
{
    if (m_MyRoomHelper)
        return;
    const MyRoomHelperCalls& calls = myRoomHelperCalls();
    if (!calls.create) {
        LOG_ERROR << "No My Room helper installed; guest-link request ignored";
        return;
    }
    m_MyRoomHelper = calls.create(session(), this);
    if (!m_MyRoomHelper)
        return;
    if (!m_Session) {
        LOG_ERROR << "(m_Session)" << nullReceiverText;
        return;
    }
    // The helper's type is its builder's; its signal is found by name.
    if (!connect(m_MyRoomHelper.data(), SIGNAL(guestInvitationCopied()), m_Session.data(), SLOT(guestLinkCopied())))
        LOG_ERROR << "QObject::connect( (m_MyRoomHelper), (&Utils::MyRoomHelper::guestInvitationCopied), (m_Session), "
                     "(&Zelcor::Sessions::SessionManagerBase::guestLinkCopied) ) failed";
}

void MainWindow::copyGuestLink()
{
    ensureMyRoomHelperExists();
    runOnHelper(m_MyRoomHelper, myRoomHelperCalls().copyInvitation);
}

void MainWindow::emailGuestLink()
{
    ensureMyRoomHelperExists();
    runOnHelper(m_MyRoomHelper, myRoomHelperCalls().emailGuestLink);
}

void MainWindow::getInvitation()
{
    ensureMyRoomHelperExists();
    runOnHelper(m_MyRoomHelper, myRoomHelperCalls().getInvitation);
}

void MainWindow::resetGuestLink()
{
    const QString text = Zelcor::Setting::Settings::isUCaaSVariant()
        ? tr("A new Meeting ID will be created. Future meetings in your Room will not be able to be reached using "
             "the existing Guest Links or Meeting ID. Please be sure to update any future meetings with the new link "
             "and Meeting ID.")
        : tr("The current meeting link will be replaced. New guests will not be able to access your Room using the "
             "previous link.");
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(
        tr("Generate New Meeting Link"), text, false, QDialogButtonBox::Cancel, false, false, nullptr);
    box->focusButton(QDialogButtonBox::Cancel);
    QPushButton* generate = box->addButton(tr("Generate New Link"), QDialogButtonBox::AcceptRole, false);
    Zelcor::MyRoom::Controller* room = session() ? session()->myroomController() : nullptr;
    if (!room) {
        LOG_ERROR << "(m_Session->myroomController())" << nullReceiverText;
        return;
    }
    CHECKED_CONNECT(generate, &QPushButton::clicked, room, &Zelcor::MyRoom::Controller::resetGuestLink);
}

void MainWindow::showOwnContactCard()
{
    ASSERT_RETURN(m_Session);
    Zelcor::Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    ASSERT_RETURN(comms);
    comms->showContactCard(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()), false);
}

QObject* MainWindow::executiveCallContact() const
{
    const Zelcor::Controllers::ExecutiveHandler* handler = session() ? session()->getExecutiveHandler() : nullptr;
    return handler ? handler->getExecutiveCallContact() : nullptr;
}

void MainWindow::setExecutiveCallContact(QObject* contact)
{
    Zelcor::Controllers::ExecutiveHandler* handler = session() ? session()->getExecutiveHandler() : nullptr;
    if (!handler)
        return;
    handler->setExecutiveCallContact(qobject_cast<Zelcor::Contacts::IContact*>(contact));
    emit executiveCallContactChanged();
}

void MainWindow::callAsExecutiveMenuTriggered(Utils::Menu::MenuItem* item)
{
    ASSERT_RETURN(m_Session);
    ASSERT_RETURN(m_Session->getExecutiveHandler());
    bool isId = false;
    const int id = item ? item->data().toInt(&isId) : 0;
    if (!isId)
        return;
    const auto contacts = m_Session->contactsManager();
    const Zelcor::Contacts::ContactPtr contact = contacts ? contacts->getContact(id) : Zelcor::Contacts::ContactPtr();
    if (!contact) {
        LOG_ERROR << "no contact found with id: " << id;
        return;
    }
    setExecutiveCallContact(contact.data());
}

} // namespace QML
