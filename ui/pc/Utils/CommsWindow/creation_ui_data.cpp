// CreationUiData: set-up, what the pages read, the work that closes the tab and the close
// confirmation. Searching is in creation_ui_data_search.cpp, the chat preview in
// creation_ui_data_preview.cpp.

#include "Utils/CommsWindow/creation_ui_data.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Providers/branded_image_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/text_selection_helper.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/group_impl.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/chat_history_links_model.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QEvent>
#include <QPushButton>

namespace Utils {

using Mode = Models::CreationUiModes::Mode;

// Sets up the tab's models and helpers, hands them to the pages as properties, and carries out the
// action that ends the tab. The constructor builds the helpers first, then connects the selection
// and mode signals, and finally applies the starting mode and the texts by direct calls. The
// session and the factory are held by QPointer and may be missing, so the accessors fall back to
// null or false. Each closing action does its work first and then calls deleteLater, while closeUi
// leaves the decision to a dialog.
CreationUiData::CreationUiData(
    Providers::Factory* factory, Zelcor::Sessions::SessionManagerBase* sessionManager, Mode mode, QObject* parent)
    : TabData(parent)
    , m_SessionManager(sessionManager)
{
    const Zelcor::Configuration::Config* config = sessionConfig();
    const auto contacts = contactsStore();
    m_TextSelectionHelper = new TextSelectionHelper(this);
    m_CreationUiModes = new Models::CreationUiModes(mode, config, this);
    m_ContactSelectionModel = new Zelcor::Models::ContactSelectionModel(contacts.data(), this);
    // Must be set before initContactCard, which passes the factory on to the card.
    m_Factory = factory;
    m_TextFieldActionsHandler = new TextFieldActionsHandler(this);
    initContactSearch();
    initContactCard();
    QObjectLanguageChange::Subscribe(this);
    CHECKED_CONNECT(m_ContactSelectionModel, &Zelcor::Models::ContactSelectionModel::selectedContactsChanged, this,
        &CreationUiData::onSelectedContactsChanged);
    CHECKED_CONNECT(
        m_CreationUiModes, &Models::CreationUiModes::selectedModeChanged, this, &CreationUiData::onSelectedModeChanged);
    if (isGroupMessagingAvailable())
        initGroupChats();
    // The starting mode was given to m_CreationUiModes before the signal was connected, so the
    // slot is called by hand for it.
    onSelectedModeChanged(mode);
    // Comes after initGroupChats so that a group chats group that exists by now gets its name too.
    retranslate();
}

// The QPointer is null once the dialog has deleted itself, and deleting null does nothing.
CreationUiData::~CreationUiData()
{
    // The question is about this tab: it goes with it.
    delete m_CloseConfirmationDialog.data();
}

// Reads m_Factory and the session, so it runs after both are set. The card starts in AddMode
// without a contact of its own, and its close signal removes the whole tab. Without a main window
// the card still works, but no contact list is brought up after an add.
void CreationUiData::initContactCard()
{
    const auto contacts = contactsStore();
    m_ContactCardData = new ContactCardData(m_SessionManager.data(), contacts, nullptr, sessionConfig(),
        m_Factory.data(), m_SessionManager ? m_SessionManager->searchController() : nullptr, this);
    m_ContactCardData->setMode(Zelcor::Utils::ContactCardModes::AddMode);
    CHECKED_CONNECT(m_ContactCardData, &ContactCardData::close, this, &CreationUiData::deleteLater);
    const auto* application = Utils::ApplicationServices::current();
    if (MainWindowInterface* mainWin = application ? application->getMainWindowInterface() : nullptr) {
        // The window's handle is the context of the connection, so the lambda, which holds a plain
        // pointer, no longer runs once the handle is destroyed.
        CHECKED_CONNECT(m_ContactCardData, &ContactCardData::contactAdded, mainWin->mainWindowHandle(),
            [mainWin] { mainWin->showContactList(); });
    }
}

// The base class gets the event in either case.
bool CreationUiData::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return TabData::event(event);
}

void CreationUiData::retranslate()
{
    setTitle(tr("New..."));
    // The group is null when it has not been set up, for example where group messaging is not
    // available.
    if (m_GroupChatsGroup)
        m_GroupChatsGroup->setName(tr("Group Chats"));
}

bool CreationUiData::isGroupMessagingAvailable() const
{
    return Models::CreationUiModes::isGroupMessagingAvailable(sessionConfig());
}

const Zelcor::Configuration::Config* CreationUiData::sessionConfig() const
{
    return m_SessionManager ? m_SessionManager->config() : nullptr;
}

Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> CreationUiData::contactsStore() const
{
    return m_SessionManager ? m_SessionManager->contactsManager()
                            : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
}

// Reads as false without a session, and also for an id whose value is not set.
bool CreationUiData::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = sessionConfig();
    return config && config->value(id).toBool();
}

QString CreationUiData::getIconPath() const
{
    return Providers::BrandedImageProvider::instance()->pathPrefix()
        + QStringLiteral("windows/MainWindow/new_tab_small.png");
}

QAbstractItemModel* CreationUiData::contactModel() const
{
    return m_ContactModel;
}

QAbstractItemModel* CreationUiData::contactSelectionModelItems() const
{
    return m_ContactSelectionModel;
}

QObject* CreationUiData::selectionHandler() const
{
    return m_ContactSelectionHandler;
}

// The sorted model is made at the first selection with an address and then kept; later selections
// change just its source. It is null until then.
QAbstractItemModel* CreationUiData::messageModel() const
{
    return m_SortedMessageModel;
}

// The pointer belongs to the current chat model, which each selection change deletes, so callers
// must read it again on smileyModelChanged.
QAbstractItemModel* CreationUiData::smileyModel() const
{
    return m_ChatModel ? m_ChatModel->getSmileysModel() : nullptr;
}

QObject* CreationUiData::historyLinksModel() const
{
    return m_HistoryLinksModel;
}

QObject* CreationUiData::profilePictureHelper() const
{
    return m_Factory ? m_Factory->getProfilePictureHelper() : nullptr;
}

QObject* CreationUiData::textSelectionHelper() const
{
    return m_TextSelectionHelper;
}

QObject* CreationUiData::contactCardData() const
{
    return m_ContactCardData;
}

QObject* CreationUiData::creationUiModes() const
{
    return m_CreationUiModes;
}

QObject* CreationUiData::configXml() const
{
    return m_Factory ? m_Factory->getConfigXml() : nullptr;
}

// The signal goes out while the tab and its selection still exist, so directly connected receivers
// can read the people picked. deleteLater waits for the event loop, so the page that made this
// call is not destroyed during it.
void CreationUiData::startChatAndCloseUi(const QString& message)
{
    emit startChat(message);
    deleteLater();
}

// The new group gets the ids of the people picked. Without a contacts store no group is made, but
// the tab still closes.
void CreationUiData::createGroupAndCloseUi(const QString& groupName)
{
    const auto contacts = contactsStore();
    if (contacts)
        contacts->addGroup(groupName, -1, 0, m_ContactSelectionModel->getContactIds());
    deleteLater();
}

// Without a session or its controller no invitation is sent, and the tab closes all the same.
void CreationUiData::sendMyRoomInviteAndCloseUi()
{
    if (Zelcor::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr)
        controller->inviteToMyRoom(m_ContactSelectionModel->getContacts());
    deleteLater();
}

// The room address must not be empty.
void CreationUiData::joinRoomAndCloseUi(const QString& roomJid)
{
    ASSERT_RETURN(!roomJid.isEmpty());
    if (Zelcor::Controllers::CommsSessionController* controller
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr)
        controller->createGroupChat(roomJid, Zelcor::Controllers::ChatType::JoinRoom);
    deleteLater();
}

// Null when no question is open, since the pointer clears itself when the dialog is deleted.
Dialogs::MessageWindow* CreationUiData::closeConfirmation() const
{
    return m_CloseConfirmationDialog.data();
}

// Asks at most one question at a time: a second call while the dialog is open brings that dialog
// to the front instead of adding another.
bool CreationUiData::closeUi()
{
    if (m_CloseConfirmationDialog) {
        m_CloseConfirmationDialog->raise();
        m_CloseConfirmationDialog->activateWindow();
        return false;
    }
    // Passed to the dialog so that it is not hidden behind a window that stays on top; false
    // without a factory.
    const bool onTop = m_Factory && m_Factory->isWindowAlwaysOnTop();
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::showMessage(tr("Close Tab"),
        tr("The information you've entered will not be saved. Do you want to continue?"), onTop,
        QDialogButtonBox::Cancel);
    dialog->addButton(tr("Close Tab"), QDialogButtonBox::AcceptRole, true);
    m_CloseConfirmationDialog = dialog;
    // Accepting deletes the tab from the event loop, and the destructor then takes the dialog
    // along.
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageAccepted, this, &CreationUiData::deleteLater);
    // Cancelling deletes just the dialog. That clears m_CloseConfirmationDialog, so the next
    // closeUi asks afresh.
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageRejected, dialog, &Dialogs::MessageWindow::deleteLater);
    return false;
}

} // namespace Utils
