// CommunicationSessionUiData: the panes of the session's UI and the window that shows it.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_model.h"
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
        setOstrelVisible(false, true);
}

void CommunicationSessionUiData::setOstrelEnabled(bool enable)
{
    if (enable == m_OstrelEnabled || (enable && !m_Session))
        return;
    LOG_DEBUG << "Handling change for ostrel enabled state: " << enable;
    m_OstrelEnabled = enable;
    emit ostrelEnabledChanged(enable);
    const bool visible = enable
        && Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
               .value(Zelcor::Setting::Keys::OstrelPanelVisible, true)
               .toBool();
    setOstrelVisible(visible, false);
}

void CommunicationSessionUiData::setOstrelVisible(bool visible, bool modifySettings)
{
    if (!assign(m_OstrelVisible, visible))
        return;
    if (modifySettings)
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::OstrelPanelVisible, visible);
    emit ostrelVisibleChanged(visible);
    if (visible)
        setInfoPaneVisible(false);
}

void CommunicationSessionUiData::setOstrelVisible(bool visible)
{
    setOstrelVisible(visible, true);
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

void CommunicationSessionUiData::emitCallPaneChanged(bool CommunicationSessionUiData::*flag)
{
    if (flag == &CommunicationSessionUiData::m_AddParticipantsVisible)
        emit addParticipantsVisibleChanged();
    else if (flag == &CommunicationSessionUiData::m_CallTransferVisible)
        emit callTransferVisibleChanged();
    else
        emit callParkVisibleChanged();
}

void CommunicationSessionUiData::setCallPaneVisible(bool CommunicationSessionUiData::*flag, bool visible)
{
    if (!assign(this->*flag, visible))
        return;
    emitCallPaneChanged(flag);
    if (!visible)
        return;
    for (bool CommunicationSessionUiData::*other : { &CommunicationSessionUiData::m_AddParticipantsVisible,
             &CommunicationSessionUiData::m_CallTransferVisible, &CommunicationSessionUiData::m_CallParkVisible }) {
        if (other != flag && assign(this->*other, false))
            emitCallPaneChanged(other);
    }
}

void CommunicationSessionUiData::setAddParticipantsVisible(bool visible)
{
    setCallPaneVisible(&CommunicationSessionUiData::m_AddParticipantsVisible, visible);
}

void CommunicationSessionUiData::setCallTransferVisible(bool visible)
{
    setCallPaneVisible(&CommunicationSessionUiData::m_CallTransferVisible, visible);
}

void CommunicationSessionUiData::setCallParkVisible(bool visible)
{
    setCallPaneVisible(&CommunicationSessionUiData::m_CallParkVisible, visible);
}

void CommunicationSessionUiData::setUiVisible(bool visible)
{
    if (assign(m_UiVisible, visible))
        emit uiVisibleChanged(visible);
}

void CommunicationSessionUiData::setDialpadVisible(bool visible)
{
    if (assign(m_DialpadVisible, visible))
        emit dialpadVisibleChanged(visible);
}

void CommunicationSessionUiData::setShareDialogVisible(bool visible)
{
    if (assign(m_ShareDialogVisible, visible))
        emit shareDialogVisibleChanged(visible);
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

void CommunicationSessionUiData::connectWindowSpecificSignals(QML::Window* window, bool ownWindow)
{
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

} // namespace Utils
