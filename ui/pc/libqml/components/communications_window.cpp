// Construction, loading, placement and the geometry kept across windows.

#include "libqml/components/communications_window.h"

#include "Models/error_info_model.h"
#include "Models/tabbed_communications_model.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_drag_drop_handler.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/Menu/Bar/keyboard_shortcuts.h"
#include "Utils/app_logging.h"
#include "Utils/presence_helper.h"
#include "Utils/property_notifier_11.h"
#include "Utils/windowmanager.h"
#include "libqml/components/blf_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QGuiApplication>

namespace QML {

namespace {

namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

// The live-meeting variant's window before the user sized it.
constexpr int DefaultLiveMeetingWidth = 532;
constexpr int DefaultLiveMeetingHeight = 436;

// A static inside a function is built at first use, so no QUrl is made at program start. Returning
// a reference lets setSceneUrl() replace the stored value, which later Activate() calls then load.
QUrl& sceneUrlStore()
{
    static QUrl url(QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml"));
    return url;
}

} // namespace

QUrl CommunicationsWindow::sceneUrl()
{
    return sceneUrlStore();
}

void CommunicationsWindow::setSceneUrl(const QUrl& url)
{
    sceneUrlStore() = url;
}

// Prepares everything except the document: context properties first, so they exist when Activate()
// loads the QML, then the wiring to the session's or the creation tab's data, then title and
// starting size.
CommunicationsWindow::CommunicationsWindow(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Utils::CommunicationSessionUiData* commsUiData, Utils::CreationUiData* creationUiData, Providers::Factory* factory,
    bool alwaysOnTop, Utils::CommunicationSessionUiHelper* sessionUiHelper,
    QAbstractItemModel* tabbedCommunicationsModel, QWindow* parent)
    : Window(alwaysOnTop, false, parent)
    , m_CommsUiData(commsUiData)
    , m_CreationUiData(creationUiData)
    , m_SessionManager(sessionManager)
    , m_Factory(factory)
    , m_SessionUiHelper(sessionUiHelper)
    , m_TabbedCommunicationsModel(tabbedCommunicationsModel)
{
    // Without a session manager or its configuration, transfer by dragging stays off.
    const Zelcor::Configuration::Config* config = sessionManager ? sessionManager->config() : nullptr;
    const bool transferEnabled = config && config->value(Zelcor::Configuration::Ids::TransferEnabled).toBool();
    setContextProperty(QStringLiteral("commsDragDropHandler"),
        new Utils::CommunicationsDragDropHandler(sessionManager, transferEnabled, sessionUiHelper, this));
    setContextProperty(QStringLiteral("presenceHelper"), factory ? factory->getPresenceHelper() : nullptr);
    setContextProperty(QStringLiteral("commsSessionUiData"), m_CommsUiData.data());
    setContextProperty(QStringLiteral("creationUiData"), m_CreationUiData.data());
    setContextProperty(QStringLiteral("tabData"), tabData());
    // Without a main window the live-meeting variant shows the session's errors in this window.
    setContextProperty(QStringLiteral("errorInfoModel"),
        Settings::isLiveMeetingVariant() ? new Models::ErrorInfoModel(sessionManager, true, this) : nullptr);
    LOG_INFO << "CommunicationsWindow";

    if (m_CommsUiData) {
        connectCommSessionSignals();
        setTextFieldActionsHandler(m_CommsUiData->getTextFieldActionsHandler());
        addDebugShortcuts();
        m_CommsUiData->connectWindowSpecificSignals(this, true);
        if (Utils::Actions::CommunicationsWindowMenuActions* actions = m_CommsUiData->getMenuActions())
            actions->addAlwaysOnTopAction(this);
    } else if (m_CreationUiData) {
        setTextFieldActionsHandler(m_CreationUiData->getTextFieldActionsHandler());
        m_CreationUiData->connectWindowSpecificSignals(this, true);
        // A creation tab's window has nothing left to show once its data is destroyed, so it
        // closes with it.
        CHECKED_CONNECT(m_CreationUiData.data(), &QObject::destroyed, this, &CommunicationsWindow::close);
    }

    if (Utils::TabData* tab = tabData())
        setTitle(tab->getTitle());
    // The minimum size is the starting size, 603 by 568. The live-meeting variant prefers the
    // stored size and, with none stored, starts at 360 by 436 until Activate() restores the
    // geometry.
    QSize size = minimumWindowSize();
    if (Settings::isLiveMeetingVariant()) {
        const Settings settings(SettingKey::Application);
        size = QSize(settings.value(Keys::CommunicationsWindowWidth, size.width()).toInt(),
            settings.value(Keys::CommunicationsWindowHeight, size.height()).toInt());
    }
    resize(size);
}

// The geometry is saved first, while the window is still intact. Both signals go out from the
// destructor, so a receiver may use the pointer during the call but must not keep it.
CommunicationsWindow::~CommunicationsWindow()
{
    saveGeometry();
    emit aboutToBeDestroyed();
    // The UI data can be gone before the window; then there are no video items to release and no
    // menu action to remove.
    if (m_CommsUiData) {
        m_CommsUiData->releaseVideoItems();
        if (Utils::Actions::CommunicationsWindowMenuActions* actions = m_CommsUiData->getMenuActions())
            actions->removeAlwaysOnTopAction();
    }
    emit windowVisible(false, this);
}

bool CommunicationsWindow::Activate()
{
    LOG_INFO << "CommunicationsWindow::Activate";
    // Placement comes after loading, so a window whose document fails to load is not placed at
    // all.
    if (!loadQML(sceneUrl(), false))
        return false;
    LOG_INFO << "CommunicationsWindow::Activate";
    if (Settings::isLiveMeetingVariant()) {
        const Settings settings(SettingKey::Application);
        Utils::WindowManager::restoreWindowGeometry(this,
            QRect(settings.value(Keys::CommunicationsWindowX, 0).toInt(),
                settings.value(Keys::CommunicationsWindowY, 0).toInt(),
                settings.value(Keys::CommunicationsWindowWidth, DefaultLiveMeetingWidth).toInt(),
                settings.value(Keys::CommunicationsWindowHeight, DefaultLiveMeetingHeight).toInt()));
    } else {
        // Cascading chooses the position first; stepping aside then corrects that position, so the
        // order matters here and in showAndActivate().
        Utils::WindowManager::positionCascadingWindow(this);
        stepAsideFromBusyLamps();
    }
    return true;
}

void CommunicationsWindow::showAndActivate()
{
    // Position (0, 0) is taken to mean not placed yet, so a window at any other position is left
    // where it is. The live-meeting variant is excluded because its position comes from the
    // settings, where 0 is also the default.
    if (position() == QPoint(0, 0) && !Settings::isLiveMeetingVariant()) {
        Utils::WindowManager::positionCascadingWindow(this);
        stepAsideFromBusyLamps();
    }
    Window::showAndActivate();
}

void CommunicationsWindow::stepAsideFromBusyLamps()
{
    // The busy-lamp window stays on top: a call window under it would hide its buttons there.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        // No pointer to the busy-lamp window is kept; it is found by type among the application's
        // top-level windows each time, and when there is none the call window stays put.
        if (qobject_cast<BlfWindow*>(window))
            Utils::WindowManager::stepAsideFrom(this, window);
    }
}

QObject* CommunicationsWindow::configXml() const
{
    return m_Factory ? m_Factory->getConfigXml() : nullptr;
}

Zelcor::Controllers::CommunicationSession* CommunicationsWindow::getSession() const
{
    return m_CommsUiData ? m_CommsUiData->getSession() : nullptr;
}

// Session data comes before creation data. Both pointers are guarded, so the result turns null
// once the data has gone, and callers have to check it.
Utils::TabData* CommunicationsWindow::tabData() const
{
    if (m_CommsUiData)
        return m_CommsUiData.data();
    return m_CreationUiData.data();
}

QSize CommunicationsWindow::minimumWindowSize()
{
    return Settings::isLiveMeetingVariant() ? QSize(360, 436) : QSize(603, 568);
}

void CommunicationsWindow::saveGeometry()
{
    // The normal geometry is kept, not a maximised or full-screen one.
    if (isFullscreen() || isMaximized())
        showNormal();
    // Each window writes the same four keys, so the one destroyed last decides what is kept. Qt's
    // x, y, width and height describe the window without its frame.
    Settings settings(SettingKey::Application);
    settings.setValue(Keys::CommunicationsWindowX, x());
    settings.setValue(Keys::CommunicationsWindowY, y());
    settings.setValue(Keys::CommunicationsWindowWidth, width());
    settings.setValue(Keys::CommunicationsWindowHeight, height());
}

// Needs m_CommsUiData to be set, as the constructor checks before the call: the connections at the
// end use it without a test. The session may be null, and then only its own connections are left
// out.
void CommunicationsWindow::connectCommSessionSignals()
{
    if (Zelcor::Controllers::CommunicationSession* session = getSession()) {
        using Zelcor::Controllers::CommunicationSession;
        CHECKED_CONNECT(
            session, &CommunicationSession::sessionStateChanged, this, &CommunicationsWindow::sessionStateChanged);
        CHECKED_CONNECT(session, &CommunicationSession::backgroundActiveChanged, this,
            &CommunicationsWindow::backgroundActivateWindow);
        CHECKED_CONNECT(
            session, &CommunicationSession::handleShareActivation, this, &CommunicationsWindow::shareActiveInWindow);
        // The cast gives null when the session has no web collaboration object or one of another
        // type; raising the window after a share stops is then not wired.
        if (auto* share = qobject_cast<Zelcor::Webcollab::WebcollabNew*>(session->getWebCollab()))
            CHECKED_CONNECT(share, &Zelcor::Webcollab::WebcollabNew::stoppedForContentDestroyed, this, &QWindow::raise);
    }
    CHECKED_CONNECT(
        m_CommsUiData.data(), &Utils::CommunicationSessionUiData::alertUser, this, &CommunicationsWindow::alertUser);
    CHECKED_CONNECT(m_CommsUiData.data(), &Utils::CommunicationSessionUiData::shareStateChanged, this,
        &CommunicationsWindow::onShareStateChanged);
    CHECKED_CONNECT(m_CommsUiData.data(), &Utils::TabData::titleChanged, this, &CommunicationsWindow::setTitle);
}

// Used only for windows with session data. The shortcuts open nothing themselves: they emit
// signals, and whoever is connected decides what to show.
void CommunicationsWindow::addDebugShortcuts()
{
    using Utils::KeyboardShortcuts;
    addShortcut(KeyboardShortcuts::getShortcut(KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this] { emit showCallDebugInfoWindow(); }, this));
    addShortcut(KeyboardShortcuts::getShortcut(KeyboardShortcuts::sShowLMSessionDebugWindow),
        new Utils::Functor([this] { emit showLMSessionDebugWindow(); }, this));
}

} // namespace QML
