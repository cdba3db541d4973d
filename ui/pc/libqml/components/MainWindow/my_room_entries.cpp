/*
 * Carries out the My Room entries of the main window: tooltip, guest-link requests, link reset and
 * the user's own contact card. Guest-link requests go through a helper object that is built on the
 * first request and kept, and is reached only through a replaceable set of functions shared by the
 * whole process. The tooltip uses that set without a helper object, while the reset and the
 * contact card go to the session's controllers.
 */
#include "libqml/components/MainWindow/my_room_entries.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/my_room_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QPushButton>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;

// The program's own helper; tests install others.
MyRoomEntries::HelperCalls myRoomHelperOfTheProgram()
{
    // The cast is unchecked and holds only for objects made by the create function of this same
    // set. A helper built by another set must not reach these operations.
    auto helper = [](QObject* object) { return static_cast<Utils::MyRoomHelper*>(object); };
    MyRoomEntries::HelperCalls calls;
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

// The set is built on first use and returned by reference, so setHelperCalls can overwrite it for
// every MyRoomEntries object at once.
MyRoomEntries::HelperCalls& helperCalls()
{
    static MyRoomEntries::HelperCalls calls = myRoomHelperOfTheProgram();
    return calls;
}

// A missing helper or an operation left empty is skipped silently: with no copyInvitation
// installed, copyGuestLink still builds the helper and then does nothing.
void runOnHelper(QObject* helper, const std::function<void(QObject*)>& operation)
{
    if (helper && operation)
        operation(helper);
}

const char* const nullReceiverText = " failed. \"Signal receiver must not be NULL because it causes a crash.\"";

} // namespace

// The whole set is replaced, and functions left empty are not filled from the defaults. Install it
// before the first guest-link request, because a helper already built is kept and would be handed
// to the new functions.
void MyRoomEntries::setHelperCalls(const HelperCalls& calls)
{
    helperCalls() = calls;
}

MyRoomEntries::MyRoomEntries(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(clientConfig)
{ }

bool MyRoomEntries::hasMyRoom() const
{
    return m_Session && m_Session->myroomController();
}

bool MyRoomEntries::configFlag(int id) const
{
    return m_Config && m_Config->value(id).toBool();
}

QString MyRoomEntries::toolTip(Zelcor::Contacts::IContact* own) const
{
    const HelperCalls& calls = helperCalls();
    if (!calls.detailsText || !own)
        return QString();
    // ProjectRoomsEnabled decides whether the text is empty without a room, RoomsUseVindel whether
    // the moderator PIN is left out. Without a configuration both are false.
    return calls.detailsText(own, configFlag(Ids::ProjectRoomsEnabled), configFlag(Ids::RoomsUseVindel));
}

// Leaves at once when the helper exists, so the copied signal is connected to the session only
// once. If building fails, the pointer stays null and the next request tries again.
void MyRoomEntries::ensureHelperExists()
{
    if (m_MyRoomHelper)
        return;
    const HelperCalls& calls = helperCalls();
    if (!calls.create) {
        LOG_ERROR << "No My Room helper installed; guest-link request ignored";
        return;
    }
    m_MyRoomHelper = calls.create(m_Session.data(), this);
    if (!m_MyRoomHelper)
        return;
    // Without a session the helper is still kept and used; only the notice that an invitation was
    // copied has no receiver.
    if (!m_Session) {
        LOG_ERROR << "(m_Session)" << nullReceiverText;
        return;
    }
    // The helper's type is its builder's; its signal is found by name.
    if (!connect(m_MyRoomHelper.data(), SIGNAL(guestInvitationCopied()), m_Session.data(), SLOT(guestLinkCopied())))
        LOG_ERROR << "QObject::connect( (m_MyRoomHelper), (&Utils::MyRoomHelper::guestInvitationCopied), (m_Session), "
                     "(&Zelcor::Sessions::SessionManagerBase::guestLinkCopied) ) failed";
}

void MyRoomEntries::copyGuestLink()
{
    ensureHelperExists();
    runOnHelper(m_MyRoomHelper, helperCalls().copyInvitation);
}

void MyRoomEntries::emailGuestLink()
{
    ensureHelperExists();
    runOnHelper(m_MyRoomHelper, helperCalls().emailGuestLink);
}

void MyRoomEntries::getInvitation()
{
    ensureHelperExists();
    runOnHelper(m_MyRoomHelper, helperCalls().getInvitation);
}

// Only asks; the link is replaced when the added button is clicked. The UCaaS text also warns
// about the Meeting ID, which changes along with the link there.
void MyRoomEntries::resetGuestLink()
{
    const QString text = Zelcor::Setting::Settings::isUCaaSVariant()
        ? tr("A new Meeting ID will be created. Future meetings in your Room will not be able to be reached using "
             "the existing Guest Links or Meeting ID. Please be sure to update any future meetings with the new link "
             "and Meeting ID.")
        : tr("The current meeting link will be replaced. New guests will not be able to access your Room using the "
             "previous link.");
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::showMessage(
        tr("Generate New Meeting Link"), text, false, QDialogButtonBox::Cancel, false, false, nullptr);
    // Cancel gets the focus, so the choice that invalidates the existing link is not the
    // preselected one.
    box->focusButton(QDialogButtonBox::Cancel);
    QPushButton* generate = box->addButton(tr("Generate New Link"), QDialogButtonBox::AcceptRole, false);
    Zelcor::MyRoom::Controller* room = m_Session ? m_Session->myroomController() : nullptr;
    if (!room) {
        LOG_ERROR << "(m_Session->myroomController())" << nullReceiverText;
        return;
    }
    // The room controller is the receiver, so the click goes to it directly and the connection
    // ends if the controller is destroyed while the box is open.
    CHECKED_CONNECT(generate, &QPushButton::clicked, room, &Zelcor::MyRoom::Controller::resetGuestLink);
}

// Needs a session with a communications controller. The controller is fetched on each call and not
// stored, so a changed one is picked up.
void MyRoomEntries::showOwnContactCard(Zelcor::Contacts::IContact* own)
{
    ASSERT_RETURN(m_Session);
    Zelcor::Controllers::CommsSessionController* comms = m_Session->commsSessionController();
    ASSERT_RETURN(comms);
    comms->showContactCard(own, false);
}

} // namespace QML
