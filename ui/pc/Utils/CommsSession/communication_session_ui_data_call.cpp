// CommunicationSessionUiData: the call side of a session's UI: activating the call, the side panes,
// the call menu with its sub-menus and recording icons, adding a participant and the text of a
// failed conference control request.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "zelcor/setting/settings.h"

#include "Providers/branded_image_provider.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/app_logging.h"
#include "libqml/components/contact_mouse_over.h"
#include "qor/core/logging/trace_scope.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QMenu>

namespace Utils {

namespace {

using MenuActions = Actions::CommunicationsWindowMenuActions;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

QString advancedCallIcon(const char* name)
{
    return Providers::BrandedImageProvider::instance()->pathPrefix()
        + QStringLiteral("windows/CommunicationsWindow/advanced_call/") + QLatin1String(name);
}

} // namespace

bool CommunicationSessionUiData::activateCall()
{
    if ((Zelcor::Setting::Settings::isDesktopCollaborateMode() || Zelcor::Setting::Settings::isUCaaSVariant())
        && !isContactSearchInitialized())
        initializeContactSearch();
    if (m_MenuActions)
        m_MenuActions->activateCall();
    LOG_DEBUG << "";
    return true;
}

void CommunicationSessionUiData::callChanged()
{
    setCallTransferButtonVisibility();
    if (m_Session && !m_Session->getCall())
        setDialpadVisible(false);
    emit iconPathChanged();
}

void CommunicationSessionUiData::addParticipantsTriggered()
{
    setAddParticipantsVisible(true);
}

void CommunicationSessionUiData::transferCallTriggered()
{
    setCallTransferVisible(true);
}

void CommunicationSessionUiData::callParkTriggered()
{
    setCallParkVisible(true);
    emit showAndActivateWindow(false);
}

void CommunicationSessionUiData::closeContactList()
{
    setCallTransferVisible(false);
    setCallParkVisible(false);
    setAddParticipantsVisible(false);
}

QObject* CommunicationSessionUiData::getCallMenuAction(int actionId) const
{
    ASSERT_RETURN_VALUE(m_MenuActions, nullptr);
    if (actionId == MenuActions::ActionCallRecordStart
        && m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu))
        return nullptr;
    return m_MenuActions->getAction(static_cast<MenuActions::ActionType>(actionId));
}

QString CommunicationSessionUiData::getCallActionIcon(QObject* action) const
{
    if (!action || !m_MenuActions)
        return QString();
    if (action == m_MenuActions->getAction(MenuActions::ActionCallRecordStop))
        return advancedCallIcon("stop_recording.png");
    if (action != m_MenuActions->getAction(MenuActions::ActionCallRecordStart))
        return QString();
    const CallBasePtr* call = m_Session ? m_Session->getCall() : nullptr;
    if (!call)
        return advancedCallIcon("record_call.png");
    switch (call->getCallRecordingState()) {
    case CallBasePtr::Recording:
        return advancedCallIcon("pause_recording.png");
    case CallBasePtr::RecordingPaused:
        return advancedCallIcon("resume_recording.png");
    case CallBasePtr::RecordingUnavailable:
    case CallBasePtr::RecordingStopped:
        // Every call is recorded in mode 3: the entry can only pause.
        if (m_Session->getCallRecordMode() == CallBasePtr::RecordAlways)
            return advancedCallIcon("pause_recording.png");
        return advancedCallIcon("record_call.png");
    default:
        return advancedCallIcon("record_call.png");
    }
}

QList<QObject*> CommunicationSessionUiData::getCallSubMenu(int actionId) const
{
    QList<QObject*> entries;
    if (!m_MenuActions)
        return entries;
    if (actionId == MenuActions::ActionTransferCall || actionId == MenuActions::ActionAddParticipants) {
        const QList<QAction*> others = m_MenuActions->createCommunicationActions(
            m_Session.data(), static_cast<MenuActions::ActionType>(actionId), getCallMenuAction(actionId));
        if (others.isEmpty())
            return entries;
        const MenuActions::ActionType newEntry = actionId == MenuActions::ActionTransferCall
            ? MenuActions::ActionTransferCallNew
            : MenuActions::ActionAddParticipantsNew;
        if (QAction* action = m_MenuActions->getAction(newEntry))
            entries.append(action);
        for (QAction* action : others)
            entries.append(action);
        return entries;
    }
    if (actionId == MenuActions::ActionCallRecordSubmenu) {
        const QAction* holder = m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu);
        if (holder && holder->menu()) {
            for (QAction* action : holder->menu()->actions())
                entries.append(action);
        }
    }
    return entries;
}

void CommunicationSessionUiData::addParticipant(const QString& uri, int contactId)
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    if (contactId == -1) {
        Zelcor::Contacts::Contacts* contacts = m_SessionManager ? m_SessionManager->contactsManager().data() : nullptr;
        if (!contacts)
            return;
        Zelcor::Contacts::ContactPtr contact = contacts->getCreateContact(uri, true, false);
        if (!contact)
            return;
        // The session's party and the user stay as they are: a copy of them carries the address.
        if (contact.data() == session->getContact() || contact->id() == 0) {
            Zelcor::Contacts::ContactPtr copy = contacts->createContact(-1);
            copy->setProperties(contact->getProperties(), {}, true);
            contact = copy;
        }
        LOG_DEBUG << "Adding participant " << contact->logText();
        if (contact->isTemporary())
            contact->setProperty(Zelcor::Contacts::Properties::WorkPhone, uri);
        contactId = contact->id();
        if (contactId == -1)
            return;
    }
    session->addParticipants(QString::number(contactId), uri);
}

void CommunicationSessionUiData::onSovraMeErrorReceived(int type)
{
    m_SovraMeError = type;
    emit sovraMeErrorChanged();
}

QString CommunicationSessionUiData::sovraMeError() const
{
    if (!m_SovraMeError.isValid())
        return QString();
    switch (m_SovraMeError.toInt()) {
    case 0:
        return tr("Dismiss participant failed", "ERROR");
    case 1:
        return tr("Lock conference failed", "ERROR");
    case 2:
        return tr("Unlock conference failed", "ERROR");
    case 3:
        return tr("Mute participant failed", "ERROR");
    case 4:
        return tr("Unmute participant failed", "ERROR");
    default:
        return QString();
    }
}

} // namespace Utils
