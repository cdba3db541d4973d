// CommunicationsWindowManager: the "New..." tab, opened in the main window's communications area,
// and the chat it starts.

#include "Utils/CommsWindow/communications_window_manager.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

CreationUiData* CommunicationsWindowManager::createUiDataForCreationUi(Models::CreationUiModes::Mode mode)
{
    auto* uiData = new CreationUiData(m_ProvidersFactory.data(), m_Session.data(), mode, this);
    CHECKED_CONNECT(uiData, &CreationUiData::startChat, this, &CommunicationsWindowManager::onStartChat);
    CHECKED_CONNECT(uiData, &QObject::destroyed, this, &CommunicationsWindowManager::onCreationUiDataDestroyed);
    CHECKED_CONNECT(uiData, &TabData::detachTab, this, &CommunicationsWindowManager::onDetachTab);
    // A tab leaves the area when it is shown elsewhere and comes back when shown as a tab again.
    CHECKED_CONNECT(uiData, &TabData::uiShowModeChanged, m_TabbedCommsModel,
        &Models::TabbedCommunicationsModel::onUiShowModeChanged);
    m_TabbedCommsModel->addTab(uiData, 0);
    return uiData;
}

void CommunicationsWindowManager::onStartChat(const QString& message)
{
    auto* uiData = qobject_cast<CreationUiData*>(sender());
    Zelcor::Models::ContactSelectionModel* selection = uiData ? uiData->contactSelectionModel() : nullptr;
    if (!selection)
        return;
    Zelcor::Controllers::CommsSessionController* controller = m_Session ? m_Session->commsSessionController() : nullptr;
    Zelcor::Controllers::CommunicationSession* session
        = controller ? controller->createChatSession(selection->getContacts(), true) : nullptr;
    if (!session) {
        LOG_ERROR << "Failed to create chat with contacts: " << selection->getContactJids().join(QStringLiteral(", "));
        return;
    }
    session->sendChatMessage(message);
}

void CommunicationsWindowManager::onCreationUiDataDestroyed(QObject* uiData)
{
    // The tab is half destroyed here, so it is not handed on: the tabbed model drops its row on
    // the same signal.
    Q_UNUSED(uiData)
}

} // namespace Utils
