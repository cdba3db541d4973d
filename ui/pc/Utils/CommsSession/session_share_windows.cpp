// Utils::SessionShareWindows: the share source selector and the share control panel of a session.

#include "Utils/CommsSession/session_share_windows.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/function_trace.h"
#include "libqml/components/main_window.h"
#include "libqml/components/orsk_share_selector.h"
#include "libqml/components/share_control_panel.h"
#include "libqml/window/qml_window.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QScreen>

namespace Utils {

namespace {
const char SelectorDocument[] = "qrc:/windows/CommunicationsWindow/WebCollab/OrskShareSelector.qml";

// Stands in as the selector's reference when the tab has no window. Null without application
// services, in which case placeSelector uses the position (0, 0).
QWindow* mainWindow()
{
    const auto* application = Utils::ApplicationServices::current();
    return application ? application->getMainWindow().data() : nullptr;
}

// The selector at the centre of the reference window, on that window's screen.
void placeSelector(QWindow* selector, QWindow* reference)
{
    if (!reference) {
        selector->setPosition(0, 0);
        return;
    }
    // For a reference at (200, 100) sized 1000x800 the centre is (699, 499), so a 400x300 selector
    // goes to (499, 349).
    QPoint topLeft = reference->geometry().center() - QPoint(selector->width() / 2, selector->height() / 2);
    if (QScreen* screen = reference->screen()) {
        selector->setScreen(screen);
        // A result of exactly (0, 0) is not taken as a real place: the selector is centred on the
        // screen's available area instead.
        if (topLeft.isNull())
            topLeft = screen->availableGeometry().center() - QPoint(selector->width() / 2, selector->height() / 2);
    }
    selector->setPosition(topLeft);
}
} // namespace

SessionShareWindows::SessionShareWindows(TabData* tab, Zelcor::Controllers::CommunicationSession* session,
    Zelcor::Sessions::SessionManagerBase* sessionManager, Providers::Factory* factory)
    : QObject(tab)
    , m_Tab(tab)
    , m_Session(session)
    , m_SessionManager(sessionManager)
    , m_ProvidersFactory(factory)
{ }

// The panel's destroyed signal normally leads to shareControlPanelClosed, which stops a running
// share. It is disconnected before the delete so that closing the session's UI leaves the share
// alone. The selector keeps its connections, so its destruction still ends the preparing state.
SessionShareWindows::~SessionShareWindows()
{
    delete m_ShareSelectorWindow.data();
    if (m_ShareControlPanel) {
        disconnect(m_ShareControlPanel, &QObject::destroyed, this, nullptr);
        delete m_ShareControlPanel.data();
    }
}

// Null for a null session and also for a web collaboration of another type, as the cast fails
// then. Callers have to check the result.
Zelcor::Webcollab::WebcollabNew* SessionShareWindows::webcollabOf(
    const Zelcor::Controllers::CommunicationSession* session)
{
    return session ? qobject_cast<Zelcor::Webcollab::WebcollabNew*>(session->getWebCollab()) : nullptr;
}

void SessionShareWindows::setShareDialogVisible(bool visible)
{
    if (visible == m_ShareDialogVisible)
        return;
    m_ShareDialogVisible = visible;
    emit shareDialogVisibleChanged(visible);
}

// Makes sure there is a share room, marks it as preparing, then creates or reuses the selector.
// From there the selector's signals lead on: accepted opens the control panel, cancelled resumes a
// share paused here.
void SessionShareWindows::openOrskTargetSelector()
{
    FUNCTION_TRACE();
    // Choosing what to share takes the user into the session's share room (a new one the user
    // owns when the session has none).
    if ((!webcollab() || !webcollab()->isInUse()) && m_Session && m_SessionManager
        && m_SessionManager->commsSessionController())
        m_SessionManager->commsSessionController()->startWebcollab(m_Session);
    // Asked for again because startWebcollab may just have given the session its room.
    Zelcor::Webcollab::WebcollabNew* webcollab = this->webcollab();
    ASSERT_RETURN(webcollab);
    webcollab->updateScrapers();
    // Each way out has to take this back. The failed load below does it by hand; otherwise the
    // selector's destroyed signal does.
    webcollab->setPreparingShare();

    // One selector serves repeated calls, so its connections are made once, when it is created.
    if (!m_ShareSelectorWindow) {
        auto* tabWindow = qobject_cast<QML::Window*>(m_Tab->getWindow());
        auto* window = new QML::OrskShareSelector(m_Session, tabWindow && tabWindow->isAlwaysOnTop(), nullptr);
        if (!window->loadQML(QUrl(QString::fromLatin1(SelectorDocument)), false)) {
            LOG_ERROR << "window->loadQML(\"" << SelectorDocument << "\") failed. Returning from failed assertion";
            // Nothing is being prepared without a selector.
            delete window;
            webcollab->unsetPreparingShare();
            return;
        }
        // Remembered only after the document has loaded. After a failed load the pointer is still
        // null, and the next call tries afresh.
        m_ShareSelectorWindow = window;
        setShareDialogVisible(true);
        // Of the three signals, closed only reports the dialog as gone, while cancelled and
        // accepted also delete the window. The deletion is queued so that the signal's other slots
        // can run while the window still exists.
        CHECKED_CONNECT(window, &QML::OrskShareSelector::closed, this, &SessionShareWindows::onShareDialogCancelled);
        CHECKED_CONNECT(window, &QML::OrskShareSelector::cancelled, this, &SessionShareWindows::onShareDialogCancelled);
        CHECKED_CONNECT(
            window, &QML::OrskShareSelector::cancelled, window, &QObject::deleteLater, Qt::QueuedConnection);
        CHECKED_CONNECT(window, &QML::OrskShareSelector::accepted, window, &QObject::deleteLater, Qt::QueuedConnection);
        CHECKED_CONNECT(window, &QML::OrskShareSelector::accepted, this, &SessionShareWindows::openShareControlPanel);
        CHECKED_CONNECT(window, &QObject::destroyed, webcollab, &Zelcor::Webcollab::WebcollabNew::unsetPreparingShare);
        // Joining a share while still choosing makes the choice pointless, so the selector goes,
        // and with it the preparing state.
        CHECKED_CONNECT(
            webcollab, &Zelcor::Webcollab::WebcollabNew::joinedShareWhilePreparing, window, &QObject::deleteLater);
    }
    // A selector already on screen is not moved, so it stays where the user put it.
    if (!m_ShareSelectorWindow->isVisible())
        placeSelector(m_ShareSelectorWindow, m_Tab->getWindow() ? m_Tab->getWindow() : mainWindow());
    m_ShareSelectorWindow->showAndActivate();

    // Choosing again during a share pauses it. Only cancelling brings the old share back, through
    // shareSelectorCancelled. The connection is a unique one because the same selector can pass
    // here more than once.
    if (webcollab->getState() == Zelcor::Webcollab::WebcollabNew::Sharing) {
        webcollab->pauseShare();
        UNIQUE_CONNECT(m_ShareSelectorWindow.data(), &QML::OrskShareSelector::cancelled, this,
            &SessionShareWindows::shareSelectorCancelled);
    }
}

// The window is deleted later, from the event loop; its destroyed signal then ends the preparing
// state.
void SessionShareWindows::closeOrskTargetSelector()
{
    FUNCTION_TRACE();
    if (m_ShareSelectorWindow)
        m_ShareSelectorWindow->deleteLater();
}

// Reached from the accepted selector and from followShareState, in either order. The first call
// builds the panel, a later one only shows it again.
void SessionShareWindows::openShareControlPanel()
{
    Zelcor::Webcollab::WebcollabNew* webcollab = this->webcollab();
    if (!m_ShareControlPanel) {
        auto* panel = new QML::ShareControlPanel(m_Session,
            m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr, m_SessionManager);
        m_ShareControlPanel = panel;
        // An error of the share, its regular stop and an error of its handler all end in
        // onShareStopped. The connections outlive the panel, so building the next panel for the
        // same room must not double them.
        if (webcollab) {
            UNIQUE_CONNECT(
                webcollab, &Zelcor::Webcollab::WebcollabNew::orskError, this, &SessionShareWindows::onShareStopped);
            UNIQUE_CONNECT(
                webcollab, &Zelcor::Webcollab::WebcollabNew::shareStopped, this, &SessionShareWindows::onShareStopped);
            UNIQUE_CONNECT(webcollab->getShareHandler(), &Zelcor::Controllers::ShareHandler::stoppedOnError, this,
                &SessionShareWindows::onShareStopped);
        }
        // Queued, so the panel's own signal handling is finished before the selector opens.
        CHECKED_CONNECT(panel, &QML::ShareControlPanel::showShareSelector, this,
            &SessionShareWindows::openOrskTargetSelector, Qt::QueuedConnection);
        // The panel's destruction counts as the user's wish to stop sharing. Code that removes the
        // panel for another reason has to disconnect this first, as onShareStopped and the
        // destructor do.
        CHECKED_CONNECT(panel, &QObject::destroyed, this, &SessionShareWindows::shareControlPanelClosed);
        if (m_Tab->getWindow() && m_Tab->getWindow()->screen())
            panel->placeAtTopRight(m_Tab->getWindow()->screen()->availableGeometry());
    }
    m_ShareControlPanel->show();
    if (m_Tab->getWindow() && !(m_Tab->getWindow()->windowStates() & Qt::WindowMinimized))
        emit showWindowRequested();
}

// The share has already ended, so the panel is disconnected before it closes; otherwise its
// destruction could ask for another stop. Clearing the pointer makes a second report harmless and
// lets the next share build a new panel.
void SessionShareWindows::onShareStopped()
{
    if (!m_ShareControlPanel)
        return;
    disconnect(m_ShareControlPanel, &QObject::destroyed, this, nullptr);
    m_ShareControlPanel->close();
    m_ShareControlPanel = nullptr;
}

// Stops the share only in the Sharing state. A share paused for a new choice is not stopped from
// here.
void SessionShareWindows::shareControlPanelClosed()
{
    Zelcor::Webcollab::WebcollabNew* webcollab = this->webcollab();
    ASSERT_RETURN(webcollab && webcollab->getShareHandler());
    if (webcollab->getState() == Zelcor::Webcollab::WebcollabNew::Sharing)
        webcollab->getShareHandler()->stopShare();
}

// Resumes only what is still paused. If the share ended while the selector was open, the state is
// no longer SharePaused and nothing starts.
void SessionShareWindows::shareSelectorCancelled()
{
    Zelcor::Webcollab::WebcollabNew* webcollab = this->webcollab();
    ASSERT_RETURN_LOGGING(webcollab && webcollab->getShareHandler(), "handler failed. Returning from failed assertion");
    if (webcollab->getState() == Zelcor::Webcollab::WebcollabNew::SharePaused)
        webcollab->getShareHandler()->startShare();
}

// Only Sharing and ViewingShare move the windows; any other state, a pause included, leaves both
// as they are. A repeated Sharing report shows the existing panel again.
void SessionShareWindows::followShareState()
{
    Zelcor::Webcollab::WebcollabNew* webcollab = this->webcollab();
    if (!webcollab)
        return;
    if (webcollab->getState() == Zelcor::Webcollab::WebcollabNew::Sharing)
        openShareControlPanel();
    else if (webcollab->getState() == Zelcor::Webcollab::WebcollabNew::ViewingShare)
        closeOrskTargetSelector();
}

} // namespace Utils
