/*
 * Fills a session's UI data with the models of its chat, and announces incoming chats, guests and
 * room invitations by toast, sound or both. Initialize has to run first: it stores the session,
 * contacts and factory and creates the sound player that the other methods use. A toast comes from
 * the notification manager, while the user's answer to a chat toast comes back through signals of
 * the UI data, which drive the session and this helper's own chatAccepted signal. Settings are
 * read from the session's configuration at each use, and hiding toasts and muting sounds are
 * decided separately.
 */
#include "Utils/CommsWindow/window_manager_chat_helper.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Sounds/incoming_message_player.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/shared_screen_state.h"
#include "libqml/components/communication_notification.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_history_links_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

namespace {

using Notification = QML::CommunicationNotification;

// Null if the UI data, its session or the session's chat interface is missing, so callers test one
// pointer instead of three.
Zelcor::Controllers::ChatInterface* chatOf(const CommunicationSessionUiData* uiData)
{
    const Zelcor::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    return session ? session->getChatInterface() : nullptr;
}

// A toast of the session goes when the session's UI is shown or hidden, once the UI data tells
// that (with or without the new visibility).
void closeWhenUiVisibilityChanges(CommunicationSessionUiData* uiData, Notification* toast)
{
    // The signal is looked up by signature at run time, because a typed connect would compile
    // against just one of the two forms. The bool is dropped on the way to close(), so showing and
    // hiding both close the toast. With neither signal present nothing is connected.
    const QMetaObject* meta = uiData->metaObject();
    if (meta->indexOfSignal("uiVisibleChanged(bool)") >= 0)
        CHECKED_CONNECT(uiData, SIGNAL(uiVisibleChanged(bool)), toast, SLOT(close()));
    else if (meta->indexOfSignal("uiVisibleChanged()") >= 0)
        CHECKED_CONNECT(uiData, SIGNAL(uiVisibleChanged()), toast, SLOT(close()));
}

} // namespace

// Only stores the manager; the sound player needs the session and is made in Initialize. The
// manager may be null, in which case no toasts are shown.
WindowManagerChatHelper::WindowManagerChatHelper(NotificationManager* notificationManager, QObject* parent)
    : QObject(parent)
    , m_NotificationManager(notificationManager)
{ }

// Call once: a second call would create another player. A null session is accepted, but then no
// room invitations are connected. The result is true in either case.
bool WindowManagerChatHelper::Initialize(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory)
{
    m_IncomingMessagePlayer = new Sounds::IncomingMessagePlayer(session, this);
    m_Contacts = contacts;
    m_Session = session;
    m_Factory = factory;
    Zelcor::Controllers::XmppChatController* chats = session ? session->xmppChatController() : nullptr;
    if (chats)
        connectRoomFlows(chats);
    if (chats)
        CHECKED_CONNECT(chats, &Zelcor::Controllers::XmppChatController::incomingUCaaSMyRoomInvitation, this,
            &WindowManagerChatHelper::showUCaaSMyRoomNotification);
    return true;
}

// Builds the message model and the links model, wires them to the chat and gives both to the UI
// data, which is also their QObject parent and so deletes them with itself. The return value is
// true even when the session has no XmppChat and nothing was attached, so it does not tell
// success.
bool WindowManagerChatHelper::setChatInComWin(CommunicationSessionUiData* uiData)
{
    Zelcor::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    auto* chat = session ? qobject_cast<Zelcor::Controllers::XmppChat*>(session->getChat()) : nullptr;
    ASSERT_RETURN_VALUE(chat, true);
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    const bool roomTransfers = config && config->value(Zelcor::Configuration::Ids::RoomFileTransferEnabled).toBool();

    Zelcor::Models::FTModel* transfers = nullptr;
    Zelcor::Controllers::FtController* ftController = m_Session ? m_Session->ftController() : nullptr;
    // A one-to-one chat gets a transfer model whenever there is a transfer controller; a room also
    // needs the room transfer setting. Otherwise `transfers` stays null, which the message model
    // receives as null and the links model as context id -1.
    if (ftController && (!chat->isMultiUserRoom() || roomTransfers))
        transfers = ftController->getCreateFTModel(chat->getJid());

    // The UI data keeps one message model: a chat added again replaces the one it had. Taking it,
    // the UI data sets its history age and connects the notice of a peer that takes no files.
    auto* model = new Models::Chat::MessageModel(chat->getChatModel(), transfers,
        Zelcor::Setting::Settings::isUCaaSVariant() ? session : nullptr, m_Contacts, uiData);
    model->setParticipants(session->getParticipants());
    CHECKED_CONNECT(
        chat, &Zelcor::Controllers::ChatInterface::typersChanged, model, &Models::Chat::MessageModel::typersChanged);
    CHECKED_CONNECT(chat, &Zelcor::Controllers::ChatInterface::ftRejectedByExtension, model,
        &Models::Chat::MessageModel::onFtRejectedByExtension);
    CHECKED_CONNECT(chat, &Zelcor::Controllers::XmppChat::messageSendingFailed, this,
        &WindowManagerChatHelper::onMessageSendingFailed);
    // Unique: a refusal only means the chat is connected already.
    UNIQUE_CONNECT(chat, &Zelcor::Controllers::ChatInterface::authorizationFailed, this,
        &WindowManagerChatHelper::handleAuthFailError);

    // Without a configuration the links model is given 0 days.
    const int retentionDays = config ? config->value(Zelcor::Configuration::Ids::MessageRetentionDays).toInt() : 0;
    auto* links
        = new Zelcor::Models::ChatHistoryLinksModel(chat->getContextId(), transfers ? transfers->getContextId() : -1,
            roomTransfers, m_Session ? m_Session->commsDatabase() : nullptr, retentionDays, true, uiData);
    // Handed over last, when the participants are set and the chat's signals are connected, so the
    // UI data does not receive a half-wired model.
    uiData->setMessageModel(model);
    uiData->setHistoryLinksModel(links);
    return true;
}

// The order of the tests is the priority. A file transfer as last entry wins over a share, and a
// share counts only in a one-to-one chat without message text: an active share with the latest
// text "hi" is still a chat notification. Missing UI data also yields the chat type.
int WindowManagerChatHelper::getChatNotificationType(const CommunicationSessionUiData* uiData)
{
    if (!uiData)
        return Notification::ChatNotification;
    const Models::Chat::MessageModel* model = uiData->getMessageModel();
    if (model && model->isLastEntryFileTransfer())
        return Notification::FiletransferNotification;
    const Zelcor::Controllers::CommunicationSession* session = uiData->getSession();
    const Zelcor::Controllers::ChatInterface* chat = chatOf(uiData);
    if (session && (session->webCollabActive() || session->getExternalWebCollab()) && chat && !chat->isMultiUserRoom()
        && chat->getLatestMessageText().isEmpty())
        return Notification::ShareNotification;
    return Notification::ChatNotification;
}

// The chat pointer is tested as well because the type alone is not enough: for missing UI data it
// is also ChatNotification. Rooms, file transfers and shares give false.
bool WindowManagerChatHelper::canShowChatNotification(const CommunicationSessionUiData* uiData)
{
    const Zelcor::Controllers::ChatInterface* chat = chatOf(uiData);
    return getChatNotificationType(uiData) == Notification::ChatNotification && chat && !chat->isMultiUserRoom();
}

// Decides between nothing, sound alone, and toast with sound. The early returns come before any
// connect, so an arrival that shows no toast leaves no new connections on the UI data, the session
// or the chat.
void WindowManagerChatHelper::showChatNotification(
    CommunicationSessionUiData* uiData, bool screenShareOverlaps, bool soundWhileSharing)
{
    Zelcor::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    Zelcor::Controllers::ChatInterface* chat = chatOf(uiData);
    ASSERT_RETURN_LOGGING(session && chat, "session && session->getChat() failed. Returning from failed assertion");
    const QString latest = chat->getLatestMessageText();
    if (Zelcor::Webcollab::WebcollabControllerNew::containsShareTags(latest))
        return; // share invitations are not chat toasts
    const auto kind = Notification::NotificationType(getChatNotificationType(uiData));
    const bool shares = session->webCollabActive() || session->getExternalWebCollab();
    // A one-to-one chat with no text, file or share has nothing to announce. A room passes even
    // with empty text.
    if (!chat->isMultiUserRoom() && latest.isEmpty() && kind != Notification::FiletransferNotification && !shares)
        return;
    // Hidden toasts still sound, unless alerts are muted too, and the chat is not ignored. This
    // test precedes the screen-share one, so with both true the sound plays whatever
    // `soundWhileSharing` says.
    if (isSuppressed(Zelcor::Configuration::Ids::HideNotifications)) {
        playIncomingMessageSound();
        return;
    }
    if (screenShareOverlaps) {
        if (soundWhileSharing)
            playIncomingMessageSound();
        // No toast will offer the user a choice here, so the session is told to ignore the chat at
        // once.
        session->ignoreChat();
        return;
    }
    // Asked for before the sound, so when the manager is missing or returns no toast, the arrival
    // is silent as well.
    Notification* toast = m_NotificationManager ? m_NotificationManager->showNotification(uiData, kind) : nullptr;
    if (!toast)
        return;
    FUNCTION_TRACE();
    playIncomingMessageSound();
    // Qt runs directly connected slots in the order they were connected. On acceptance
    // chatAccepted is therefore emitted first, then the session accepts the chat, then the
    // external share; moving these connects changes that sequence.
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, this,
        &WindowManagerChatHelper::chatNotificationAccepted);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationIgnored, session,
        &Zelcor::Controllers::CommunicationSession::ignoreChat);
    closeWhenUiVisibilityChanges(uiData, toast);
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, session,
        &Zelcor::Controllers::CommunicationSession::acceptChat);
    // A share on another system that came with the chat is joined with it.
    CHECKED_CONNECT(uiData, &CommunicationSessionUiData::chatNotificationAccepted, session,
        &Zelcor::Controllers::CommunicationSession::acceptExternalWebcollabInvitation);
    // A chat that closes takes its toast along, so the user cannot answer for a chat that has
    // ended.
    CHECKED_CONNECT(chat, &Zelcor::Controllers::ChatInterface::closed, toast, &Notification::close);
    // Unique: a refusal only means the chat is connected already.
    UNIQUE_CONNECT(chat, &Zelcor::Controllers::ChatInterface::authorizationFailed, this,
        &WindowManagerChatHelper::handleAuthFailError);
}

// Finds the session through sender(), so it works only as a slot of the UI data's signal; called
// directly it finds no UI data and emits nothing.
void WindowManagerChatHelper::chatNotificationAccepted()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    if (uiData && uiData->getSession())
        emit chatAccepted(uiData->getSession(), false);
}

// The manager is asked first, so its refusal stops the sound as well as the toast. Unlike a chat
// toast, the sound comes before the toast is made and is heard even if none results.
void WindowManagerChatHelper::showGuestNotification(
    CommunicationSessionUiData* uiData, const Zelcor::Contacts::ContactPtr& guest, bool isGuest, bool soundOnly)
{
    const Zelcor::Controllers::CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    if (!m_NotificationManager || !m_NotificationManager->canShowNotification(session, Notification::GuestNotification))
        return;
    playIncomingMessageSound();
    if (soundOnly)
        return;
    Notification* toast = m_NotificationManager->showNotification(uiData, Notification::GuestNotification);
    if (!toast)
        return;
    toast->setGuestContact(guest, isGuest);
    if (Zelcor::Controllers::ChatInterface* chat = chatOf(uiData))
        CHECKED_CONNECT(chat, &Zelcor::Controllers::ChatInterface::closed, toast, &Notification::close);
    closeWhenUiVisibilityChanges(uiData, toast);
}

void WindowManagerChatHelper::showUCaaSMyRoomNotification(const Zelcor::Contacts::ContactPtr& uCaaSMyRoomContact)
{
    // Only a share that covers the main window's screen holds the toast back; any other sharing
    // state lets it through. Both cases here still play the sound.
    if (isSuppressed(Zelcor::Configuration::Ids::HideNotifications)
        || getSharedScreenState(m_Session.data()) == MainWindowScreenShared) {
        playIncomingMessageSound();
        return;
    }
    Notification* toast
        = m_NotificationManager ? m_NotificationManager->showUCaaSMyRoomNotification(uCaaSMyRoomContact) : nullptr;
    if (!toast)
        return;
    playIncomingMessageSound();
    // Toast and sound do without a session, but accepting goes to the session's controller, so
    // there is nothing to connect without one.
    if (!m_Session)
        return;
    CHECKED_CONNECT(toast, &Notification::uCaaSMyRoomNotificationAccepted, m_Session->commsSessionController(),
        &Zelcor::Controllers::CommsSessionController::handleUCaaSMyRoomNotification);
}

void WindowManagerChatHelper::playIncomingMessageSound()
{
    if (isSuppressed(Zelcor::Configuration::Ids::MuteAlerts)) {
        const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
        // `config` cannot be null here: isSuppressed returns true only after reading a value from
        // this same configuration.
        LOG_DEBUG << "muteAlert is " << config->value(Zelcor::Configuration::Ids::MuteAlerts).toString()
                  << " -> not playing sound";
        return;
    }
    if (m_IncomingMessagePlayer)
        m_IncomingMessagePlayer->play();
}

// The setting holds a word, not a flag: "all" and "message" suppress, in exactly this spelling.
// Any other value, an empty one or a missing configuration suppresses nothing. Toasts and sounds
// each pass their own setting id.
bool WindowManagerChatHelper::isSuppressed(int configurationId) const
{
    const Zelcor::Configuration::Config* config = m_Session ? m_Session->config() : nullptr;
    const QString value = config ? config->value(configurationId).toString() : QString();
    return value == QLatin1String("all") || value == QLatin1String("message");
}

// False without a factory, so boxes then open as ordinary windows.
bool WindowManagerChatHelper::isAlwaysOnTop() const
{
    return m_Factory && m_Factory->isWindowAlwaysOnTop();
}

void WindowManagerChatHelper::failedToAddContacts(const QStringList& contactNames)
{
    const QString title = tr("Error adding people",
        "ERROR TITLE for Unable to add the following people to the session because they have no IM address:\n%1");
    // The text is translated with %1 still in it, because that is the look-up key, and the names
    // go in afterwards, one per line: Ann and Bob give "Ann\nBob" after the colon.
    const QString text = tr("Unable to add the following people to the session because they have no IM address:\n%1",
        "ERROR DESCRIPTION Unable to add the following people to the session because they have no IM address:\n%1")
                             .arg(contactNames.join(QLatin1Char('\n')));
    Dialogs::MessageWindow* box
        = Dialogs::MessageWindow::showMessage(title, text, isAlwaysOnTop(), QDialogButtonBox::Ok);
    // The box does not outlive the session.
    CHECKED_CONNECT(this, &QObject::destroyed, box, &Dialogs::MessageWindow::closeMessage);
}

void WindowManagerChatHelper::onMessageSendingFailed()
{
    const QString title = tr("Error Sending Message",
        "ERROR TITLE for Your message could not be sent due to a network issue. Because of this some chat messages "
        "might not be visible in the history.");
    const QString text = tr("Your message could not be sent due to a network issue. Because of this some chat "
                            "messages might not be visible in the history.",
        "ERROR DESCRIPTION Your message could not be sent due to a network issue. Because of this some chat messages "
        "might not be visible in the history.");
    // Every chat set up by setChatInComWin reports here, so several failing chats share one
    // notice. A repeat only raises it instead of stacking boxes; the text names no chat and needs
    // no update.
    if (m_SendingFailedBox) {
        LOG_INFO << "Message sending failed again; the open notice stays";
        m_SendingFailedBox->raise();
        return;
    }
    m_SendingFailedBox = Dialogs::MessageWindow::showMessage(title, text, isAlwaysOnTop(), QDialogButtonBox::Ok);
}

} // namespace Utils
