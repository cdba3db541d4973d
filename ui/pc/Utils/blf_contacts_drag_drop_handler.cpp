/*
 * Turns a call dropped on a contact into a transfer in two steps: a question to the user, and the
 * transfer itself once the button is clicked. Between the steps only ids are kept, as text, and
 * each step looks the session up again through sessionOf(), because the call may end or the
 * contact may go while the question is open. An id that no longer leads to a session ends the step
 * without a message. The address comes from transferAddress() both when a drop is judged and when
 * the call is handed over.
 */
#include "Utils/blf_contacts_drag_drop_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPushButton>

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

// Joins the two ids of a pending transfer, and its presence in a dragged id marks a list of
// contacts.
const QChar separator(QLatin1Char(','));

} // namespace

BlfContactsDragDropHandler::BlfContactsDragDropHandler(Zelcor::Sessions::SessionManagerBase* sessionManager,
    bool transferEnabled, CommunicationSessionUiHelper* uiHelper, QObject* parent)
    : QObject(parent)
    , m_CommsSessionController(sessionManager ? sessionManager->commsSessionController() : nullptr)
    , m_Contacts(sessionManager ? sessionManager->contactsManager()
                                : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>())
    , m_UiHelper(uiHelper)
    , m_TransferEnabled(transferEnabled)
{ }

QString BlfContactsDragDropHandler::transferAddress(const Zelcor::Contacts::IContact* contact)
{
    if (!contact)
        return QString();
    const QString line = contact->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString();
    return line.isEmpty() ? contact->callAddress() : line;
}

CommunicationSession* BlfContactsDragDropHandler::sessionOf(const QString& id) const
{
    bool number = false;
    const int sessionId = id.toInt(&number);
    // The flag tells a real id 0 from text that is no number, for which toInt() also returns 0.
    return number && m_CommsSessionController ? m_CommsSessionController->getSession(sessionId) : nullptr;
}

bool BlfContactsDragDropHandler::isTransferable(const CommunicationSession* session)
{
    const CallBasePtr* call = session ? session->getCall() : nullptr;
    // A call that is still being set up or has ended does not qualify; a call the user has put on
    // hold does.
    return call && (call->getCallState() == CallBasePtr::InACall || call->getCallState() == CallBasePtr::LocalHold);
}

bool BlfContactsDragDropHandler::checkDropAllowed(Zelcor::Contacts::IContact* targetContact, const QString& id) const
{
    return !id.contains(separator) && m_TransferEnabled && !transferAddress(targetContact).isEmpty()
        && isTransferable(sessionOf(id));
}

void BlfContactsDragDropHandler::handleDrop(Zelcor::Contacts::IContact* targetContact, const QString& id)
{
    askUserToTransfer(targetContact, id);
}

void BlfContactsDragDropHandler::askUserToTransfer(Zelcor::Contacts::IContact* targetContact, const QString& id)
{
    CommunicationSession* session = sessionOf(id);
    if (!targetContact || !isTransferable(session))
        return;
    const QString targetName = targetContact->name();
    QString draggedName;
    if (session->isMyRoomSession()) {
        // A room session is named by its window title, other sessions by their contact. If either
        // name stays empty, the question is not asked.
        draggedName = m_UiHelper ? m_UiHelper->getFormCommunicationTitle(session) : QString();
    } else if (const Zelcor::Contacts::IContact* contact = session->getContact()) {
        draggedName = contact->name();
    }
    if (targetName.isEmpty() || draggedName.isEmpty())
        return;

    // Both names go into one arg() call, so a "%2" inside the dragged name is not taken for a
    // placeholder.
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::showMessage(tr("Transfer"),
        tr("Do you want to transfer %1 to %2?").arg(draggedName, targetName), false, QDialogButtonBox::Cancel, false,
        false, nullptr);
    dialog->setObjectName(QStringLiteral("blfTransferPrompt"));
    // The question is moot once the dragged call ends.
    if (CallBasePtr* call = session->getCall())
        CHECKED_CONNECT(call, &CallBasePtr::closed, dialog, &QWidget::close);
    QPushButton* transfer = dialog->addButton(tr("Transfer"), QDialogButtonBox::AcceptRole, false);
    // Contact 12 and session 7 become "12,7", which transferButtonClicked() splits again. The
    // lambda holds this text rather than pointers that could dangle by the time of the click.
    const QString text = QString::number(targetContact->id()) + separator + id;
    CHECKED_CONNECT(transfer, &QAbstractButton::clicked, this, [this, text] { transferButtonClicked(text); });
    dialog->focusButton(QDialogButtonBox::Cancel);
}

void BlfContactsDragDropHandler::transferButtonClicked(const QString& text)
{
    const QStringList parts = text.split(separator);
    if (parts.size() < 2)
        return;
    CommunicationSession* session = sessionOf(parts.at(1));
    if (!session || !m_Contacts)
        return;
    // The temporary shared pointer lasts until the end of this statement, which keeps the contact
    // alive while its address is read. An unknown contact gives an empty address and no transfer.
    const QString address = transferAddress(m_Contacts->getContact(parts.at(0).toInt()).data());
    if (!address.isEmpty())
        session->transferCall(address);
}

} // namespace Utils
