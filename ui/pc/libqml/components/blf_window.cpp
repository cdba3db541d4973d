/*
 * Hosts the monitored contacts in a window of their own: a model supplied from outside is sorted,
 * given a selection layer and handed to a QML scene. Ringing changes and alerts come in from the
 * session's controller and an alert handler, while pickups go out as call actions triggered on a
 * provider. Closing normally hides the window, possibly after a question, and really closes it
 * only when the session is gone or shutting down. Methods that call into the session manager test
 * it for null first.
 */
#include "libqml/components/blf_window.h"

#include "Dialogs/team_telephony_close_dialog.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/blf_selection_handler.h"
#include "Utils/app_logging.h"
#include "Utils/blf_call_alert_handler.h"
#include "Utils/blf_contacts_drag_drop_handler.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/blf_controller.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/search/contact_sync_result.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/models/blf_contacts_sort.h"
#include "zelcor/models/helper.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QQuickItem>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Contacts::IContact;

constexpr int ContactItemType = 1;
// Actions of the menu handler's line menu.
constexpr int PickupActionId = 1;
constexpr int PickupFromPhoneActionId = 2;
// The provider's call actions: from the program, and from the desk phone.
constexpr int CallActionId = 4;
constexpr int CallFromPhoneActionId = 6;

} // namespace

const char* const BlfWindow::sceneUrl = "qrc:/windows/MainWindow/Blf/BlfContainer.qml";

// The order of construction matters: the models exist before they are published to the scene, and
// the scene is loaded before the settings objects are connected. The helper objects are given this
// window as parent.
BlfWindow::BlfWindow(QAbstractItemModel* blfContactsModel, Zelcor::Sessions::SessionManagerBase* sessionManager,
    Utils::MenuHandler* menuHandler, Providers::Factory* factory, Utils::CommunicationsWindowManager* commsWin,
    bool alwaysOnTop, bool transferEnabled, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_SessionMgr(sessionManager)
    , m_MenuHandler(menuHandler)
{
    setObjectName(QStringLiteral("blfWindow"));
    // Without a factory there is no provider, and pickupBlfCall() then returns without calling.
    if (factory) {
        m_ActionsProvider = factory->createActionsProvider(this, true);
        // A pickup is a call: from the program or from the desk phone.
        m_ActionsProvider->setAcceptedActions(
            { Zelcor::Actions::Action::Id(CallActionId), Zelcor::Actions::Action::Id(CallFromPhoneActionId) }, false);
    }
    m_AllowPickup = configFlag(Ids::BusyLampPickup);
    updateTitle();

    connectController();
    buildModels(blfContactsModel, factory, transferEnabled);
    connectAlerts(blfContactsModel, commsWin);
    connectScreens();
    // The menu handler's line menu offers the pickups.
    if (m_MenuHandler)
        CHECKED_CONNECT(
            m_MenuHandler.data(), &Utils::MenuHandler::menuActionTriggered, this, &BlfWindow::onActionTriggered);

    // These names are set before loadQML(), since bindings evaluated during loading would
    // otherwise find them undefined.
    setContextProperty(QStringLiteral("blfSelectionModel"), m_BlfSelectionModel);
    setContextProperty(QStringLiteral("blfSelectionHandler"), m_BlfSelectionHandler);
    setContextProperty(QStringLiteral("blfContactsDragDropHandler"), m_DragDropHandler);
    // A scene that fails to load is logged and construction goes on; minimumWindowSize() allows
    // for the missing root object.
    if (!loadQML(QString::fromLatin1(sceneUrl), true))
        LOG_ERROR << "The team telephony window's scene did not load";

    m_ShowWindowSetting = new Zelcor::Utils::SettingsValueBool(
        Keys::ShowTeamTelephonyWindow, Utils::teamTelephonySetting(Keys::ShowTeamTelephonyWindow), this);
    m_AlwaysOnTopSetting = new Zelcor::Utils::SettingsValueBool(
        Keys::TeamTelephonyWindowAlwaysOnTop, Utils::teamTelephonySetting(Keys::TeamTelephonyWindowAlwaysOnTop), this);
    CHECKED_CONNECT(m_ShowWindowSetting, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
        &BlfWindow::showWindowSettingChanged);
    // setAlwaysOnTop has several overloads, so the bool one is picked explicitly to match the
    // signal's argument.
    CHECKED_CONNECT(m_AlwaysOnTopSetting, &Zelcor::Utils::SettingsValueBool::valueChanged, this,
        qOverload<bool>(&Window::setAlwaysOnTop));
    // The direct connection runs close() inside the emission, so the window has handled it before
    // the session manager continues its shutdown.
    if (m_SessionMgr)
        CHECKED_CONNECT(m_SessionMgr.data(), &Zelcor::Sessions::SessionManagerBase::aboutToShutdown, this,
            &QWindow::close, Qt::DirectConnection);
}

Dialogs::TeamTelephonyCloseDialog* BlfWindow::closeDialog() const
{
    return m_CloseWindowDialog.data();
}

BlfWindow::~BlfWindow()
{
    // The dialog is created without a parent, so it is deleted here. If none was made the pointer
    // is null, and deleting null does nothing.
    delete m_CloseWindowDialog.data();
}

void BlfWindow::connectController()
{
    Zelcor::Contacts::BlfController* controller = m_SessionMgr ? m_SessionMgr->getBlfController() : nullptr;
    CHECKED_CONNECT(
        controller, &Zelcor::Contacts::BlfController::remoteCallerMapChanged, this, &BlfWindow::ringingStateChanged);
    CHECKED_CONNECT(
        controller, &Zelcor::Contacts::BlfController::syncRequestedForContact, this, &BlfWindow::syncContact);
}

// Builds a chain: the supplied model feeds the sort model, the selection handler wraps the sort
// model, and the item selection model works on the handler. Indexes used for selection therefore
// belong to the handler and not to the supplied model.
void BlfWindow::buildModels(QAbstractItemModel* blfContactsModel, Providers::Factory* factory, bool transferEnabled)
{
    m_BlfContactsSort
        = new Zelcor::Models::BlfContactsSort(Zelcor::Models::Helper::getPrimarySortField(m_SessionMgr), this);
    m_BlfContactsSort->setSourceModel(blfContactsModel);
    m_BlfContactsSort->sort(0, Qt::AscendingOrder);
    m_BlfSelectionModel = new Zelcor::Models::SelectionHandler(m_BlfContactsSort, ContactItemType, this);
    // The two refer to each other: the selection model needs the handler at construction, and the
    // handler is given the selection model afterwards.
    m_ItemSelectionModel = new QItemSelectionModel(m_BlfSelectionModel, this);
    m_BlfSelectionModel->setSelectionModel(m_ItemSelectionModel);
    m_BlfSelectionHandler = new Utils::BlfSelectionHandler(m_BlfSelectionModel, m_ItemSelectionModel, this);
    // The drag and drop handler gets a null call helper when there is no factory.
    m_DragDropHandler = new Utils::BlfContactsDragDropHandler(
        m_SessionMgr, transferEnabled, factory ? factory->getCommunicationSessionUiHelper() : nullptr, this);
}

void BlfWindow::connectAlerts(QAbstractItemModel* blfContactsModel, Utils::CommunicationsWindowManager* commsWin)
{
    // The alert handler watches the supplied model directly, so changing the sort field does not
    // affect it.
    m_BlfCallAlertHandler = new Utils::BlfCallAlertHandler(m_SessionMgr, blfContactsModel, this);
    m_BlfCallAlertHandler->initialize();
    // The ringer's start and stop are passed on so the alert handler knows when an ordinary
    // incoming call is sounding. Without a communications window manager these two links are left
    // out, and the alerts below are still connected.
    if (Utils::WindowManagerCallHelper* calls = commsWin ? commsWin->getCallHelper() : nullptr) {
        CHECKED_CONNECT(calls, &Utils::WindowManagerCallHelper::playingIncomingCallAlert, m_BlfCallAlertHandler,
            &Utils::BlfCallAlertHandler::incomingCallRingerPlaying);
        CHECKED_CONNECT(calls, &Utils::WindowManagerCallHelper::stoppingIncomingCallAlert, m_BlfCallAlertHandler,
            &Utils::BlfCallAlertHandler::incomingCallRingerStopped);
    }
    CHECKED_CONNECT(m_BlfCallAlertHandler, &Utils::BlfCallAlertHandler::blfAlert, this, &BlfWindow::onAlertWindow);
    if (blfContactsModel)
        CHECKED_CONNECT(blfContactsModel, &QAbstractItemModel::rowsInserted, this, &BlfWindow::onRowsInserted);
}

bool BlfWindow::configFlag(int id) const
{
    const Zelcor::Configuration::Config* config = m_SessionMgr ? m_SessionMgr->config() : nullptr;
    // A missing session manager or configuration reads as false, so the features that depend on a
    // flag are then off.
    return config && config->value(id).toBool();
}

void BlfWindow::updateTitle()
{
    setTitle(tr("Team Telephony"));
}

bool BlfWindow::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateTitle();
    return Window::event(event);
}

bool BlfWindow::bringToFrontWhenLineRings() const
{
    return Utils::teamTelephonySetting(Keys::TeamTelephonyToFrontOnRing);
}

void BlfWindow::changePrimarySortField(const QString& field)
{
    m_BlfContactsSort->changePrimarySortField(field);
}

void BlfWindow::moveSelection(bool up)
{
    m_BlfSelectionHandler->moveCurrentIndex(up);
}

// Picks up a ringing line by calling its address, with the session's pickup code in front, through
// the provider's call actions. It serves the menu handler's two pickup entries, with sipCall
// telling whether the program or the desk phone should make the call.
void BlfWindow::pickupBlfCall(QObject* contactObject, bool sipCall)
{
    // The cast gives null both for a null object and for one that is not a contact, so either ends
    // the pickup here.
    const auto* contact = qobject_cast<IContact*>(contactObject);
    if (!contact || !m_SessionMgr)
        return;
    QString address = contact->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString();
    const QString pickupCode = m_SessionMgr->getCallPickupCode();
    // With a code of *55 and an address of 1234 the number called is *551234; with an empty code
    // the address is called as it is.
    if (!pickupCode.isEmpty())
        address.prepend(pickupCode);
    const auto contacts = m_SessionMgr->contactsManager();
    // The call goes to a contact object for the composed address, not to the contact passed in.
    // The shared pointer is held until after trigger(), because the provider is given just the
    // bare pointer.
    const Zelcor::Utils::SharedPointer<IContact> target
        = contacts ? contacts->getCreateContact(address, true, false) : Zelcor::Utils::SharedPointer<IContact>();
    if (!target || !m_ActionsProvider)
        return;
    m_ActionsProvider->setActionSource(target.data());
    // For sipCall the program's action, 4, is taken if it exists and is enabled. If it is missing
    // or disabled, or sipCall is false, the desk phone's action, 6, is used instead, so a pickup
    // from the program can fall back to the phone.
    Zelcor::Actions::Action* action = sipCall ? m_ActionsProvider->getActionById(CallActionId) : nullptr;
    if (!action || (action->getId() != CallFromPhoneActionId && !action->isEnabled()))
        action = m_ActionsProvider->getActionById(CallFromPhoneActionId);
    if (action)
        action->trigger();
}

void BlfWindow::onActionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source)
{
    // These ids, 1 and 2, are the menu's own numbering, separate from the provider's 4 and 6.
    // Other menu actions also arrive here and are ignored. The source is passed as a plain object,
    // and pickupBlfCall() checks that it is a contact.
    if (data.getId() == PickupActionId)
        pickupBlfCall(&source, true);
    else if (data.getId() == PickupFromPhoneActionId)
        pickupBlfCall(&source, false);
}

QObject* BlfWindow::menuHandler() const
{
    return m_MenuHandler.data();
}

QString BlfWindow::ringingAccessibleText() const
{
    const Zelcor::Contacts::BlfController* controller = m_SessionMgr ? m_SessionMgr->getBlfController() : nullptr;
    // The callers are revealed only when the configuration flag allows it;
    // getBlfAlertedContactTooltip() follows the same rule.
    if (!controller || !configFlag(Ids::BusyLampShowsCaller))
        return QString();
    const auto contacts = m_SessionMgr->contactsManager();
    QString text;
    const QMap<int, QString> callers = controller->getRemoteCallerMap();
    // The map is keyed by contact id with the caller's name as value, and QMap iterates in
    // ascending key order. Entries 7 and 3 are thus read out as 3, then 7. An id whose contact is
    // not found is skipped.
    for (auto it = callers.constBegin(); it != callers.constEnd(); ++it) {
        const Zelcor::Utils::SharedPointer<IContact> contact
            = contacts ? contacts->getContact(it.key()) : Zelcor::Utils::SharedPointer<IContact>();
        if (contact)
            text += tr("%1 is calling to %2 ").arg(it.value(), contact->name());
    }
    return text;
}

QString BlfWindow::getBlfAlertedContactTooltip(int blfContactId) const
{
    const Zelcor::Contacts::BlfController* controller = m_SessionMgr ? m_SessionMgr->getBlfController() : nullptr;
    return controller && configFlag(Ids::BusyLampShowsCaller) ? controller->getBlfRemoteCallerName(blfContactId)
                                                              : QString();
}

// Returning true lets the window close. While the session is running the answer is false in every
// case, and the window is hidden instead: at once if no question is wanted, otherwise when the
// dialog is accepted.
bool BlfWindow::canClose()
{
    LOG_OTHER << "Window closing.";
    if (!m_SessionMgr || m_SessionMgr->isShuttingDown())
        return true;
    LOG_DEBUG << "Handle preferences";
    if (!Utils::teamTelephonySetting(Keys::AskBeforeClosingTeamTelephony)) {
        hideWindow();
        return false;
    }
    // A second attempt to close brings the existing dialog forward, so two are not open together.
    if (m_CloseWindowDialog) {
        m_CloseWindowDialog->showAndActivate();
        return false;
    }
    // No parent is given, which is why the destructor deletes the dialog. The pointer is kept so
    // that later attempts to close find it.
    m_CloseWindowDialog = new Dialogs::TeamTelephonyCloseDialog(
        m_SessionMgr, Utils::teamTelephonySetting(Keys::TeamTelephonyWindowAlwaysOnTop), nullptr);
    CHECKED_CONNECT(
        m_CloseWindowDialog.data(), &Dialogs::TeamTelephonyCloseDialog::accepted, this, &BlfWindow::hideWindow);
    m_CloseWindowDialog->show();
    return false;
}

// Asks the search controller to look the contact up again. The answer arrives through syncDone,
// and onSyncDone() then writes the names into the contact.
void BlfWindow::syncContact(IContact* contact)
{
    if (!contact)
        return;
    Zelcor::Controllers::Search::SearchController* search = m_SessionMgr ? m_SessionMgr->searchController() : nullptr;
    if (!search) {
        LOG_ERROR << "SearchController not available!";
        return;
    }
    Zelcor::Controllers::Search::ContactSyncResult* result = search->sync(contact, {});
    LOG_INFO << "Called Sync for : " << contact->name();
    // A null result means there is nothing to wait for, and the contact keeps its present name.
    if (result)
        CHECKED_CONNECT(
            result, &Zelcor::Controllers::Search::ContactSyncResult::syncDone, this, &BlfWindow::onSyncDone);
}

void BlfWindow::onSyncDone()
{
    // sender() is set only while a signal is being delivered to this slot. Called directly, the
    // method finds no result and stops at the error below.
    const auto* result = qobject_cast<Zelcor::Controllers::Search::ContactSyncResult*>(sender());
    IContact* contact = result ? result->getContact() : nullptr;
    if (!contact) {
        LOG_ERROR << "Could not find contact from sync result to update name.";
        return;
    }
    LOG_INFO << "Updating contact: " << contact->name();
    const QMap<int, QVariant> properties = result->getProperties();
    // A name missing from the map becomes an empty string, and that is what gets written.
    contact->setFirstName(properties.value(Zelcor::Contacts::Properties::FirstName).toString());
    contact->setLastName(properties.value(Zelcor::Contacts::Properties::LastName).toString());
    LOG_INFO << "with new name: " << contact->name();
}

QSize BlfWindow::minimumWindowSize()
{
    // Before the scene has a root object the result is an invalid QSize, meaning no size is given.
    // Afterwards the width is the fixed constant and the height comes from the scene's
    // minimumHeight property, which counts as 0 if it is not defined.
    const QObject* root = rootObject();
    if (!root)
        return QSize();
    return QSize(WindowWidth, root->property("minimumHeight").toInt());
}

} // namespace QML
