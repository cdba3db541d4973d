// Publishing the window's objects to its scene, loading the scene, and switching its views.

#include "libqml/components/main_window.h"

#include "Models/error_info_model.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_drag_drop_handler.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/badge_handler.h"
#include "Utils/presence_helper.h"
#include "libqml/components/MainWindow/active_comms_lists.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "libqml/components/MainWindow/history_section.h"
#include "libqml/components/MainWindow/left_pane.h"
#include "libqml/components/MainWindow/list_selections.h"
#include "libqml/items/focus_helper.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QQuickItem>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
// Holds the one scene address that sceneUrl() and setSceneUrl() share. The static is built on
// first use with the default address and returned by reference, so a write through it lasts for
// the rest of the process and applies to each window activated later.
QUrl& sceneUrlStore()
{
    static QUrl url(QStringLiteral("qrc:/windows/MainWindow/MainWindow.qml"));
    return url;
}

// Compares the exact, case-sensitive state names of the scene, so a view renamed in the QML has to
// be renamed here too. Any other name, the empty one included, counts as not a history view.
bool isHistoryView(const QString& view)
{
    return view == QLatin1String("callHistoryView") || view == QLatin1String("chatHistoryView");
}

} // namespace

QUrl MainWindow::sceneUrl()
{
    return sceneUrlStore();
}

// Takes effect at the next activate(), which reads the address when it loads the scene. A scene
// that is already loaded stays as it is.
void MainWindow::setSceneUrl(const QUrl& url)
{
    sceneUrlStore() = url;
}

// Publishes the objects first and loads the scene after, because the bindings in the QML look
// these names up while it loads. The list, search, history and left pane helpers are used without
// a check and must exist by now; only the provider factory and the session may be missing. Returns
// true only if the scene loaded and the connection to its view, where one was tried, succeeded.
bool MainWindow::activate()
{
    Providers::Factory* factory = m_ProvidersFactory;
    setContextProperty(QStringLiteral("activeModel"), m_ActiveComms->communications().model);
    setContextProperty(QStringLiteral("activeSelectionHandler"), m_ActiveComms->communications().handler);
    setContextProperty(QStringLiteral("activeMeetingsModel"), m_ActiveComms->meetings().model);
    setContextProperty(QStringLiteral("activeMeetingsSelectionHandler"), m_ActiveComms->meetings().handler);
    setContextProperty(QStringLiteral("mainWindowContactModel"), m_ContactSearch->contactModel());
    setContextProperty(QStringLiteral("mainWindowSelectionHandler"), m_ContactSelectionHandler);
    setContextProperty(QStringLiteral("searchContactModel"), m_ContactSearch->searchContactModel());
    setContextProperty(QStringLiteral("actionsProvider"), m_StatusBarActionsProvider);
    setContextProperty(QStringLiteral("timelineSelectionHandler"), m_History->selectionHandler());
    setContextProperty(QStringLiteral("timelineModel"), m_History->timeline());
    setContextProperty(QStringLiteral("proxyTimelineModel"), m_History->listModel());
    setContextProperty(QStringLiteral("badgeHandler"), m_BadgeHandler);
    setContextProperty(QStringLiteral("errorInfoModel"), m_LeftPane->errors());
    setContextProperty(QStringLiteral("chatRoomsFilter"), m_ChatRoomsFilter.data());
    setContextProperty(QStringLiteral("menuHandler"), m_MenuHandler);
    // Without a factory the name is still published, as null, so the scene can test it instead of
    // meeting an undefined name.
    setContextProperty(QStringLiteral("profilePictureHelper"), factory ? factory->getProfilePictureHelper() : nullptr);
    setContextProperty(QStringLiteral("mediaAudioHelper"), factory ? factory->getMediaAudioHelper() : nullptr);
    // Needs both a session and its comms controller; if either is missing, the scene gets null.
    // The value is read once here, so a helper that appears later is not picked up by this
    // property.
    setContextProperty(QStringLiteral("guestHelper"),
        session() && session()->commsSessionController() ? session()->commsSessionController()->guestHelper()
                                                         : nullptr);
    setContextProperty(QStringLiteral("commsDragDropHandler"),
        new Utils::CommunicationsDragDropHandler(session(), configFlag(Ids::TransferEnabled),
            factory ? factory->getCommunicationSessionUiHelper() : nullptr, this));
    setContextProperty(QStringLiteral("presenceHelper"), factory ? factory->getPresenceHelper() : nullptr);
    setContextProperty(QStringLiteral("focusHelper"), new FocusHelper(this));

    // The engine owns the provider once added; the window removes it again when it goes.
    addImageProvider(QStringLiteral("badge"), m_BadgeHandler);

    // The geometry is copied before the load and applied after it, so whatever the scene does to
    // the window's size while loading cannot change the values that are restored.
    const QRect saved = m_Geometry->restoredGeometry();
    const bool loaded = loadQML(sceneUrl(), false);
    bool bound = true;
    if (QQuickItem* view = m_Views->readSceneView(); view && loaded)
        bound = bool(CHECKED_CONNECT(view, &QQuickItem::stateChanged, this, &MainWindow::activeViewChanged));
    if (!loaded)
        LOG_ERROR << "The main window's scene " << sceneUrl().toString() << " did not load; its views stay unbound";

    // Runs even when the load failed, so the window gets its place and size in either case.
    m_Geometry->restore(saved, maximumWindowSize(), minimumWindowSize());
    return loaded && bound;
}

// Switches the view first and then sets the filter. The filter changes only if a signal brought
// the call here and its sender has a timelineFilterType property; a direct call has no sender,
// which leaves the QVariant invalid and the current filter in place.
void MainWindow::showCallHistory()
{
    m_Views->show(ViewSwitcher::CallHistory);
    // A history tab that asked for the view names its filter.
    const QVariant filter = sender() ? sender()->property("timelineFilterType") : QVariant();
    if (filter.isValid())
        setTimelineFilter(filter.toInt());
}

// Unlike showCallHistory(), it sets the same filter on each call. Focus moves last, once the view
// and its filter are in place.
void MainWindow::showChatHistory()
{
    m_Views->show(ViewSwitcher::ChatHistory);
    setTimelineFilter(Zelcor::Models::TimelineFilter::Chat);
    invokeSceneFunction("moveFocusToHistoryContainerItem");
}

// Handles the state change of the scene's view that activate() connected. The parameter is the
// view just entered; the one just left comes from follow(), which therefore has to run before the
// test on the previous view.
void MainWindow::activeViewChanged(const QString& view)
{
    m_Selections->viewChanged();

    const QString previous = m_Views->follow(view);

    // Entering a history view leaves the contact search alone. Other views get their sort field,
    // and the text still in the search field is applied again.
    if (!isHistoryView(view)) {
        m_ContactSearch->updatePrimarySortField(view);
        searchTextChanged(m_SearchField->text(), false);
    }
    // Calls count as seen on leaving the list, not on opening it. Going from callHistoryView to
    // settingsView with the Call filter set marks them; with another filter, or coming from
    // chatHistoryView, nothing is marked.
    if (previous == QLatin1String("callHistoryView") && m_History->filter() == Zelcor::Models::TimelineFilter::Call)
        m_History->markCallsSeen();
    if (view == QLatin1String("settingsView"))
        Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("settings"));

    emit selectActiveSession();
    disableAutoMinimize();
}

// The settings page's own context wins while the settings view is active. If another view is
// active, the model is missing or of another type, or the page names no context, the name of the
// active view is returned.
QString MainWindow::getHelpContext()
{
    const auto* settings = qobject_cast<const Utils::Settings::SettingsModel*>(m_SettingsModel.data());
    const QString context
        = m_Views->isActive(ViewSwitcher::Settings) && settings ? settings->activePageHelpContext() : QString();
    return context.isEmpty() ? activeView() : context;
}

// Calls a function of the scene's root item by name, without arguments. A missing root, as before
// the scene is loaded, or a name the root does not have is logged and gives false.
bool MainWindow::invokeSceneFunction(const char* name)
{
    if (rootObject() && QMetaObject::invokeMethod(rootObject(), name))
        return true;
    LOG_ERROR << "QMetaObject::invokeMethod( rootObject(), \"" << name << "\" )"
              << " failed";
    return false;
}

} // namespace QML
