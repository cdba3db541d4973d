// CommunicationSessionUiData: the session's chat in its tab, and sending files from it.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/chooser_folder.h"
#include "Utils/qml_window_traits.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

using Zelcor::Controllers::ChatInterface;

// Ties a session's chat to its tab: it connects the chat's signals, sends a text to the session's
// contact and hands chosen or dropped files on for transfer. File selection outside a group
// depends on activateChat having run first, because sendFile only asks the chat to check for
// support and the connection made here opens the dialog on the confirmation. Dropped files skip
// that check and pass through acceptedFilesToTransfer before the session transfers them.
void CommunicationSessionUiData::activateChat()
{
    ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    if (!chat)
        return;
    // A room returns before the file connection is made; for a group session sendFile emits
    // openFileSelectionDialog itself.
    if (chat->isMultiUserRoom()) {
        // A room is titled by its subject.
        UNIQUE_CONNECT(chat, &ChatInterface::subjectChanged, this, &CommunicationSessionUiData::contactNameChanged);
        return;
    }
    UNIQUE_CONNECT(
        chat, &ChatInterface::fileTransferSupportConfirmed, this, &CommunicationSessionUiData::openFileSelectionDialog);
    if (m_Session->getContact())
        setSessionContactToPresenceController(true);
}

// Returns true only if the chat took the message. Blank text is refused, but the trimming is just
// for that test: " hi " is sent with its spaces.
bool CommunicationSessionUiData::startChatWith(const QString& text)
{
    Zelcor::Controllers::CommunicationSession* session = m_Session.data();
    Zelcor::Contacts::IContact* contact = session ? session->getContact() : nullptr;
    Zelcor::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
    // The order matters: a contact can only come from a session, so once contact is known to be
    // set, session->isGroup() cannot be reached with a null session.
    if (!contact || contact->jid().isEmpty() || !controller || text.trimmed().isEmpty() || session->isGroup())
        return false;
    // The cast gives null both for no chat and for a chat of another kind; either way a new chat
    // is created below.
    if (auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChat()))
        return chat->sendMessage(text);
    // The peer's new chat joins the session that has the call with them.
    if (!controller->createChatSession({ contact }, false))
        return false;
    // The chat has to be read again, since the earlier lookup found none that could send. If the
    // session still has no such chat, the result is false.
    auto* chat = qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChat());
    return chat && chat->sendMessage(text);
}

void CommunicationSessionUiData::sendFile()
{
    if (!m_Session)
        return;
    if (m_Session->isGroup()) {
        emit openFileSelectionDialog();
        return;
    }
    // The dialog opens once the contact is known to take files (fileTransferSupportConfirmed).
    if (ChatInterface* chat = m_Session->getChatInterface())
        chat->checkFileTransferSupport();
}

// Keeps the order of the input and may return an empty list. Without a session manager or its
// transfer controller no file can be checked, so all are refused.
QList<QUrl> CommunicationSessionUiData::acceptedFilesToTransfer(const QList<QUrl>& urls) const
{
    const Zelcor::Controllers::FtController* transfers = m_SessionManager ? m_SessionManager->ftController() : nullptr;
    QList<QUrl> accepted;
    for (const QUrl& url : urls) {
        // Only local files: anything else would reach the transfer without the type check.
        if (url.isLocalFile() && transfers && transfers->isAcceptedFile(url.toLocalFile()))
            accepted.append(url);
        else
            LOG_INFO << "Rejected sending of the file " << url.toString(QUrl::PreferLocalFile)
                     << " because of a forbidden extension";
    }
    return accepted;
}

void CommunicationSessionUiData::handleDroppedFiles(const QList<QUrl>& urls)
{
    // With three files dropped and one refused, two go to transferFile, and 2 < 3 then brings the
    // info line.
    const QList<QUrl> accepted = acceptedFilesToTransfer(urls);
    for (const QUrl& url : accepted) {
        LOG_INFO << "File URL Path: " << url.toString(QUrl::PreferLocalFile);
        if (m_Session)
            m_Session->transferFile(url);
    }
    // One info line for the whole drop, however many were refused.
    if (accepted.size() < urls.size() && m_MessageModel)
        m_MessageModel->onFtRejectedByExtension();
}

// The list comes from the configuration, so "abc" and "xyz" show as "abc, xyz". Without a
// configuration the box still opens, with no extensions named.
void CommunicationSessionUiData::showProhibitedExtensionsClicked()
{
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    const QStringList extensions
        = config ? config->value(Zelcor::Configuration::Ids::ForbiddenFileExtensions).toStringList() : QStringList();
    Dialogs::MessageWindow::showMessage(tr("File Type Not Allowed"),
        tr("Following file types are not allowed\n\n%1").arg(extensions.join(QStringLiteral(", "))),
        isQmlWindowAlwaysOnTop(getWindow()), QDialogButtonBox::Ok);
}

QUrl CommunicationSessionUiData::getHomePath() const
{
    return ChooserFolder::startFolder(ChooserFolder::FilesToSend);
}

// Uses the same FilesToSend key as getHomePath, so the two must be changed together.
void CommunicationSessionUiData::rememberSendFileFolder(const QUrl& folder)
{
    ChooserFolder::setLastUsed(ChooserFolder::FilesToSend, folder);
}

void CommunicationSessionUiData::clearFileTransfers()
{
    if (m_MessageModel)
        m_MessageModel->disconnectFTModel();
}

} // namespace Utils
