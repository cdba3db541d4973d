// What the scene reads of the session through the window (the own contact and its room, chat
// history, models, web buttons) and the slots the session and the application drive.

#include "libqml/components/main_window.h"

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"

#include "Models/dialpad_buttons_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "Utils/web_button_ui_helper.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "libqml/components/MainWindow/address_dialer.h"
#include "libqml/components/MainWindow/blf_window_holder.h"
#include "libqml/components/MainWindow/history_section.h"
#include "libqml/components/MainWindow/left_pane.h"
#include "libqml/components/MainWindow/ostrel_section.h"
#include "zelcor/actions/provider.h"
#include "zelcor/client.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/models/active_comms_filter.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"

#include <QFileInfo>
#include <QQuickItem>

namespace QML {

// The own contact is the one with id 0. The result is a plain pointer that does not keep the
// contact alive, so callers should use it at once and ask again later; it is null without a
// session or its contacts.
QObject* MainWindow::ownContact() const
{
    const auto contacts
        = session() ? session()->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    return contacts ? contacts->getContact(0).data() : nullptr;
}

QString MainWindow::getMyRoomToolTip()
{
    // The contact may be null here, when there is no session or its contacts are not there, and is
    // passed on as such.
    return m_MyRoomEntries->toolTip(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

void MainWindow::showOwnContactCard()
{
    m_MyRoomEntries->showOwnContactCard(qobject_cast<Zelcor::Contacts::IContact*>(ownContact()));
}

// Empty without a session, so the scene can bind to it at any time.
QString MainWindow::displayName() const
{
    return session() ? session()->displayName() : QString();
}

QAbstractItemModel* MainWindow::activeCommsFilter() const
{
    return m_ActiveComms->communications().filter;
}

QAbstractItemModel* MainWindow::leftPaneButtonsSorted() const
{
    return m_LeftPane->sortedButtons();
}

QAbstractItemModel* MainWindow::leftPaneButtonsModel() const
{
    return m_LeftPane->buttons();
}

QAbstractItemModel* MainWindow::dialpadButtonsModel() const
{
    return m_DialpadButtonsModel;
}

// Null while there is no communications window manager, so readers must accept a missing model.
QAbstractItemModel* MainWindow::communicationsModel() const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getModel() : nullptr;
}

// maximumWindowSize treats null like a model without rows and then caps the window at
// MaxWidthExcludingTabs.
QAbstractItemModel* MainWindow::tabbedCommunicationsModel() const
{
    return m_CommsWindowManager ? m_CommsWindowManager->getTabbedCommunicationsModel() : nullptr;
}

QObject* MainWindow::callSettingsToolbarHelperObject() const
{
    return m_CallSettingsToolbarHelper;
}

// The helper belongs to the providers' side and is looked up at each call, so the scene gets null
// until the factory is set.
QObject* MainWindow::commsSessionUiHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
}

QObject* MainWindow::configXml() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->configXml() : nullptr;
}

QObject* MainWindow::ostrelUrlLoader() const
{
    return m_Ostrel->urlLoader();
}

// Replaces the file name of the user's settings with WebCache: settings in C:/Data/user.ini give
// C:/Data/WebCache. The folder is only named, not created, and without a session the path is
// empty.
QString MainWindow::webCachePath() const
{
    ASSERT_RETURN_VALUE(m_Session, QString());
    // Beside the user's settings, which are the signed-in user's own.
    const QFileInfo settings(Zelcor::Setting::Settings::filePath(Zelcor::Setting::SettingKey::User));
    return settings.absolutePath() + QStringLiteral("/WebCache");
}

QDateTime MainWindow::chatHistoryLastUpdated() const
{
    const Zelcor::Communications::ImSyncHandler* sync = session() ? session()->imSyncHandler() : nullptr;
    // A timestamp of 0 or less means no fetch so far. It yields an invalid date, since converting
    // 0 would show the start of 1970 as the last update.
    if (!sync || sync->getFetchTimestamp() <= 0)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(sync->getFetchTimestamp());
}

QObject* MainWindow::getWebButtonHandler(int index) const
{
    return m_WebButtons->handler(index);
}

QObject* MainWindow::getWebButtonUiHelper(int index) const
{
    return m_WebButtons->uiHelper(index);
}

// Call logs are asked for only when the history is filtered to calls. Under another filter the
// signal is not emitted, and this slot does not make up for it later.
void MainWindow::onCallSettingsServicesReady()
{
    if (m_History->filter() == Zelcor::Models::TimelineFilter::Call)
        emit fetchCallLogs();
}

void MainWindow::onCallContactSynchronized(Zelcor::Contacts::IContact* contact)
{
    if (contact)
        emit formCommunicationTitleChangePropertyChanged();
}

void MainWindow::onOpenLinkInTab(const QString& url)
{
    if (m_CommsWindowManager)
        m_CommsWindowManager->openTabWebView(url);
}

// Only emits the request; showing the page is up to whoever is connected to the signal, and
// without a receiver nothing opens.
void MainWindow::openPresenceRules()
{
    emit openSettingsPage(
        Utils::Settings::SettingsPageType::Services, Utils::Settings::SettingsSectionType::PresenceRules);
}

void MainWindow::openCallCenterQueuesSettings()
{
    emit openSettingsPage(Utils::Settings::SettingsPageType::Services, Utils::Settings::SettingsSectionType::Queues);
}

// The slot is not told which preference changed, so everything that depends on one is redone. The
// language is read afresh from the application settings, with "en" when none was stored.
void MainWindow::preferencesChanged()
{
    const QString language = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                 .value(Zelcor::Setting::Keys::Language, QStringLiteral("en"))
                                 .toString();
    m_WebButtons->setActiveLanguage(language);
    m_AddressDialer->updateTestCallAddress();
    m_BlfWindowHolder->place();
}

// Works one way: the first call sets the flag and announces it, and later calls are ignored, so
// the scene hears of it once. Nothing here sets it back.
void MainWindow::myRoomReady()
{
    if (m_MyRoomReady)
        return;
    m_MyRoomReady = true;
    emit myRoomReadyChanged();
}

// Both counts are kept even before the scene is loaded, but only the voice count is pushed to the
// root item, and only if there is one.
void MainWindow::onMessages(const QVariant& voice, const QVariant& video)
{
    m_VoiceMessages = voice;
    m_VideoMessages = video;
    if (rootObject())
        rootObject()->setProperty("voiceMailMessagesCount", voice);
}

// The user's choice is remembered as given, NoAction included, while the status bar provider gets
// a usable action. So NoAction is kept here but arrives there as Call. The choice is remembered
// even when there is no provider yet.
void MainWindow::setDefaultCallAction(int actionId)
{
    m_DefaultCallAction = actionId;
    // Without a choice of the user's, calls use the core's default call action.
    const auto id = actionId == Zelcor::Actions::Action::NoAction ? Zelcor::Actions::Action::Call
                                                                  : Zelcor::Actions::Action::Id(actionId);
    if (m_StatusBarActionsProvider)
        m_StatusBarActionsProvider->setDefaultCallAction(id);
}

// Unlike the default call action, the id is neither remembered nor mapped: without a provider the
// choice is dropped, and NoAction is passed on unchanged.
void MainWindow::setDefaultAction(int actionId)
{
    if (m_StatusBarActionsProvider)
        m_StatusBarActionsProvider->setDefaultAction(Zelcor::Actions::Action::Id(actionId));
}

} // namespace QML
