// CommunicationSessionUiData: the panes of the session's UI and the window that shows it.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/CommsSession/session_ostrel_pane.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "libqml/window/qml_window.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QMenu>

namespace Utils {

namespace {

// Stores the value and reports whether it changed.
template <typename T> bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

void CommunicationSessionUiData::setHistoryLinksModel(QObject* model)
{
    if (m_HistoryLinksModel == model)
        return;
    // A model given as this object's child goes with its replacement, as the message model does.
    if (m_HistoryLinksModel && m_HistoryLinksModel->parent() == this)
        m_HistoryLinksModel->deleteLater();
    m_HistoryLinksModel = model;
    emit historyLinksModelChanged(qobject_cast<QAbstractItemModel*>(model));
}

void CommunicationSessionUiData::setMessageModel(Models::Chat::MessageModel* model)
{
    if (m_MessageModel == model)
        return;
    delete m_SortedMessageModel;
    if (m_MessageModel && m_MessageModel->parent() == this)
        delete m_MessageModel;
    m_MessageModel = model;
    if (model) {
        model->setParent(this);
        connectMessageModel(model);
        m_SortedMessageModel = new Models::Chat::SortedMessageModel(this);
        m_SortedMessageModel->setSourceModel(model);
        m_SortedMessageModel->sort(0, Qt::AscendingOrder);
    }
    emit messageModelChanged(m_SortedMessageModel);
}

QAbstractItemModel* CommunicationSessionUiData::sortedMessageModel() const
{
    return m_SortedMessageModel;
}

void CommunicationSessionUiData::setRightPaneWidth(int width)
{
    if (!assign(m_RightPaneWidth, width))
        return;
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .setValue(Zelcor::Setting::Keys::RightPaneWidth, width);
    emit rightPaneWidthChanged(width);
}

// The info pane and the contextual web panel share the right pane: one hides the other.
void CommunicationSessionUiData::setInfoPaneVisible(bool visible)
{
    if (!assign(m_InfoPaneVisible, visible))
        return;
    emit infoPaneVisibleChanged(visible);
    if (visible)
        m_OstrelPane->setVisible(false, true);
}

void CommunicationSessionUiData::setShowOwnVideo(bool show)
{
    if (show == m_ShowOwnVideo)
        return;
    // Without the own video the local-video view has nothing to show: the remote one takes over.
    if (!show && m_CommsUIState == CommsUIDefs::CommsLocalVideo)
        setCommsUIState(CommsUIDefs::CommsRemoteVideo);
    m_ShowOwnVideo = show;
    emit showOwnVideoChanged();
}

void CommunicationSessionUiData::setPreviewing(bool previewing)
{
    if (assign(m_Previewing, previewing))
        emit previewingChanged(previewing);
}

void CommunicationSessionUiData::setUiVisible(bool visible)
{
    if (assign(m_UiVisible, visible))
        emit uiVisibleChanged(visible);
}

void CommunicationSessionUiData::setCommsUIState(CommsUIDefs::CommsUIState state)
{
    if (assign(m_CommsUIState, state))
        emit commsUIStateChanged();
}

void CommunicationSessionUiData::handleShareChanged(bool shareStarted)
{
    emit shareStateChanged(shareStarted);
}

void CommunicationSessionUiData::connectWindowSpecificSignals(QObject* windowObject, bool ownWindow)
{
    // The tab's windows are the program's QML windows; another object counts as none.
    auto* window = qobject_cast<QML::Window*>(windowObject);
    disconnectWindowSpecificSignals();
    TabData::connectWindowSpecificSignals(window, ownWindow);
    if (m_MenuBarHandler)
        m_MenuBarHandler->setWindow(window);
    else
        LOG_ERROR << "m_MenuBarHandler failed";
    if (!window) {
        Logging::logConnectFailure(__FILE__, __LINE__, __PRETTY_FUNCTION__,
            "QObject::connect( (this), (alertWindow), (window), (alert) )", true);
        return;
    }
    // The participant menus open in the window that shows the tab.
    m_WindowConnections.append(
        CHECKED_CONNECT(this, &CommunicationSessionUiData::aboutToOpenMenu, window, &QML::Window::aboutToOpenMenu));
    m_WindowConnections.append(
        CHECKED_CONNECT(this, &CommunicationSessionUiData::openMenu, window, &QML::Window::openMenu));
    if (ownWindow)
        m_WindowConnections.append(
            CHECKED_CONNECT(this, &CommunicationSessionUiData::hideWindow, window, &QWindow::hide));
    m_WindowConnections.append(
        CHECKED_CONNECT(this, &CommunicationSessionUiData::alertWindow, window, &QWindow::alert));
    m_WindowConnections.append(
        CHECKED_CONNECT(window, &QWindow::visibleChanged, this, &CommunicationSessionUiData::setUiVisible));
    connectCallDebugShortcut(window);
}

void CommunicationSessionUiData::disconnectWindowSpecificSignals()
{
    TabData::disconnectWindowSpecificSignals();
    for (const QMetaObject::Connection& connection : qAsConst(m_WindowConnections))
        disconnect(connection);
    m_WindowConnections.clear();
}

void CommunicationSessionUiData::connectCallDebugShortcut(QML::Window* window)
{
    // The main and the communications windows both offer the shortcut's signal.
    if (window->metaObject()->indexOfSignal("showCallDebugInfoWindow()") < 0)
        return;
    m_WindowConnections.append(
        connect(window, SIGNAL(showCallDebugInfoWindow()), this, SLOT(showCallDebugInfoWindow())));
}

} // namespace Utils
