// The call-centre Queues section: the agent state the server keeps for the user and, per queue,
// whether the agent takes its calls. Each change is uploaded at once; the column waits for the
// server's answer and shows a refusal.

#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/services/call_center_agent_handler.h"
#include "zelcor/services/call_center_agent_queue.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Settings {

namespace {

using Zelcor::Services::CallCenterAgentHandler;
using Zelcor::Services::CallCenterAgentQueue;

// Both items of a queue row carry their queue under this property; addCallCenterAgentItems writes
// it and queueForItem reads it back as the same QPointer type.
const char* const QueueProperty = "queue";
// Must match the colon and space in the state ids built by updateAgentStates and
// addCallCenterAgentItems, because uploadCallCenterDetails splits an id on it to get the reason
// back.
const QString ReasonSeparator = QStringLiteral(": ");

} // namespace

// Adds the column empty and waiting; addCallCenterAgentItems fills it once the handler reports
// that all queue names are in. Without a handler the section gets nothing.
void ServicesPageHandler::populateQueuesSettings(SettingsSection* section, QObject* itemParent)
{
    ASSERT_RETURN(m_SessionManager);
    m_CallCenterAgentHandler = m_SessionManager->callCenterAgentHandler();
    if (!m_CallCenterAgentHandler)
        return;
    m_QueuesColumn = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::ShowQueuesWindow, itemParent);
    if (m_NetworkEnabler) {
        m_QueuesColumn->setEnabled(m_NetworkEnabler->isEnabled());
        m_NetworkEnabler->connect(m_QueuesColumn.data());
    }
    // Connected after the initial setEnabled, so setting the starting state causes no request from
    // here.
    CHECKED_CONNECT(
        m_QueuesColumn, &SettingsItem::enabledChanged, this, &ServicesPageHandler::sendCallCenterAgentDetailsRequest);
    section->addItem(m_QueuesColumn);
    m_QueuesColumn->setWaiting(true);

    // All four signals are connected before the first fetch below, so no answer is missed. The
    // first slot stores the queues, the second fills in their names, and the third builds the rows
    // from both.
    CHECKED_CONNECT(m_CallCenterAgentHandler, &CallCenterAgentHandler::callCenterQueuesParsed, this,
        &ServicesPageHandler::callCenterQueuesReceived);
    CHECKED_CONNECT(m_CallCenterAgentHandler, &CallCenterAgentHandler::callCenterAgentQueueNameReceived, this,
        &ServicesPageHandler::callCenterQueueNameReceived);
    CHECKED_CONNECT(m_CallCenterAgentHandler, &CallCenterAgentHandler::allQueueNamesReceived, this,
        &ServicesPageHandler::addCallCenterAgentItems);
    CHECKED_CONNECT(m_CallCenterAgentHandler, &CallCenterAgentHandler::callCenterAgentDataPublished, this,
        &ServicesPageHandler::callCenterAgentDataPublished);
    // An assignment that is already known is handled by calling the slot directly; otherwise the
    // column stays waiting until the signal comes.
    if (m_CallCenterAgentHandler->isServiceAssigned()) {
        callCenterServiceAssigned(true);
    } else {
        CHECKED_CONNECT(m_CallCenterAgentHandler, &CallCenterAgentHandler::callCenterServiceAssigned, this,
            &ServicesPageHandler::callCenterServiceAssigned);
    }
}

void ServicesPageHandler::callCenterServiceAssigned(bool assigned)
{
    if (assigned && m_CallCenterAgentHandler) {
        m_CallCenterAgentHandler->fetchCallCenterAgentDetails();
        return;
    }
    // Not an agent: the empty section leaves the page.
    if (m_QueuesColumn)
        m_QueuesColumn->deleteLater();
}

void ServicesPageHandler::sendCallCenterAgentDetailsRequest()
{
    // The isEnabled test drops the change to disabled, which arrives by the same signal.
    if (!m_PageActive || !m_QueuesColumn || !m_QueuesColumn->isEnabled() || !m_CallCenterAgentHandler)
        return;
    m_QueuesColumn->setWaiting(true);
    m_CallCenterAgentHandler->fetchCallCenterAgentDetails();
}

void ServicesPageHandler::deleteQueues()
{
    // The page owns the queue objects. Deleting them turns the guarded pointers in the rows null,
    // and clearing the list keeps dangling pointers out of the next upload.
    qDeleteAll(m_Queues);
    m_Queues.clear();
}

void ServicesPageHandler::callCenterQueuesReceived(const QList<CallCenterAgentQueue*>& queues)
{
    // The items hold the old queues by guarded pointer and are rebuilt once the names are in.
    deleteQueues();
    // Takes over the new objects, which the next answer deletes in turn. The list must not hold
    // any of the old queues, as those are already gone.
    m_Queues = queues;
}

void ServicesPageHandler::callCenterQueueNameReceived(const QString& queueServiceId, const QString& queueName)
{
    // The first queue with this service user id gets the name; a name for an unknown id is
    // dropped.
    for (CallCenterAgentQueue* queue : qAsConst(m_Queues)) {
        if (queue->getServiceUserId() == queueServiceId) {
            queue->setQueueName(queueName);
            return;
        }
    }
}

// Rebuilds the states on offer: id is matched with the server's state and uploaded, name is the
// translated text that is picked, description feeds the status label. m_SelectedAgentState is an
// index into this list, so reordering the entries changes what it means.
void ServicesPageHandler::updateAgentStates()
{
    ASSERT_RETURN(m_CallCenterAgentHandler);
    const QString unavailable = QLatin1String(CallCenterAgentHandler::sACDStateUnavailable);
    m_AgentStates.clear();
    m_AgentStates.append({ QLatin1String(CallCenterAgentHandler::sACDStateSignIn), tr("Sign-In"),
        tr("You have signed in, but are not yet ready to receive calls.") });
    m_AgentStates.append({ QLatin1String(CallCenterAgentHandler::sACDStateAvailable), tr("Available"),
        tr("You are ready to receive calls.") });
    // When a reason is required, plain unavailability is left out and only the entries with a
    // reason, added last, remain.
    if (!m_CallCenterAgentHandler->getAgentUnavailableCodesRequired())
        m_AgentStates.append({ unavailable, tr("Unavailable"), tr("You are not available to receive calls.") });
    m_AgentStates.append({ QLatin1String(CallCenterAgentHandler::sACDStateWrapUp), tr("Wrap-Up"),
        tr("You are wrapping up and not available to receive calls.") });
    m_AgentStates.append({ QLatin1String(CallCenterAgentHandler::sACDStateSignOut), tr("Sign-Out"),
        tr("You are signed out and will not receive calls.") });
    for (const QString& reason : m_CallCenterAgentHandler->getACDUnavailableCodes()) {
        // For the reason Lunch the id is the untranslated unavailable state followed by ": Lunch",
        // while name and description use translated words. The id must equal the string
        // addCallCenterAgentItems composes, or the current state is not found.
        m_AgentStates.append(
            { QStringLiteral("%1: %2").arg(unavailable, reason), tr("%1: %2").arg(tr("Unavailable"), reason),
                tr("%1: %2").arg(tr("You are not available to receive calls"), reason) });
    }
}

QString ServicesPageHandler::currentAgentStateDescription() const
{
    if (m_SelectedAgentState < 0 || m_SelectedAgentState >= m_AgentStates.size())
        return QString();
    return m_AgentStates.at(m_SelectedAgentState).description;
}

CallCenterAgentQueue* ServicesPageHandler::queueForItem(const SettingsItem& item)
{
    // Null for an item without the property and for one whose queue has been deleted, so callers
    // must test the result.
    return item.property(QueueProperty).value<QPointer<CallCenterAgentQueue>>().data();
}

QString ServicesPageHandler::queueLineName(const SettingsItem& item)
{
    const CallCenterAgentQueue* queue = queueForItem(item);
    if (!queue)
        return QString();
    // The service user id stands in for a missing name. A queue named Sales with number 1234 gives
    // Sales on the first line and 1234 on the second.
    const QString name = queue->getQueueName().isEmpty() ? queue->getServiceUserId() : queue->getQueueName();
    return name + QLatin1Char('\n') + queue->getPhoneNumber();
}

// Discards the column's content and rebuilds it from m_Queues and the handler's current state, so
// it can run after each fetch. A basic agent gets the queues without the state controls.
void ServicesPageHandler::addCallCenterAgentItems()
{
    ASSERT_RETURN(m_QueuesColumn && m_CallCenterAgentHandler);
    m_QueuesColumn->removeAllChildItems();
    m_QueuesColumn->setErrorTextId(SettingsItemTextId::NoError);
    if (!m_CallCenterAgentHandler->getIsOnlyBasicAgent()) {
        updateAgentStates();
        // The handler gives state and reason code apart. The code is turned into its reason text
        // and joined to the state, which yields the id form of updateAgentStates; a state without
        // a code is compared as it is.
        QString status = m_CallCenterAgentHandler->getCurrentACDStatus();
        const QString code = m_CallCenterAgentHandler->getCurrentACDUnavailableCode();
        if (!code.isEmpty())
            status
                = QStringLiteral("%1: %2").arg(status, m_CallCenterAgentHandler->getACDUnavailableCodes().value(code));
        for (int i = 0; i < m_AgentStates.size(); ++i) {
            if (m_AgentStates.at(i).id == status) {
                m_SelectedAgentState = i;
                break;
            }
        }
        auto* statesDropdown
            = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::QueuesStates, m_QueuesColumn);
        CHECKED_CONNECT(statesDropdown, &SettingsItem::valueChanged, this, &ServicesPageHandler::queuesStateChanged);
        m_QueuesColumn->addChildItem(statesDropdown);
        auto* statusLabel
            = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::QueuesStatusText, m_QueuesColumn);
        // Signal to signal: the text emitted by queuesStateChanged reaches the label as its new
        // description.
        CHECKED_CONNECT(
            this, &ServicesPageHandler::queuesStatusChanged, statusLabel, &SettingsItem::descriptionChanged);
        m_QueuesColumn->addChildItem(statusLabel);
    }
    if (m_Queues.isEmpty()) {
        m_QueuesColumn->addChildItem(
            new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::NoQueuesAssigned, m_QueuesColumn));
    } else {
        auto* queuesColumn = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, m_QueuesColumn);
        for (CallCenterAgentQueue* queue : qAsConst(m_Queues)) {
            // Guarded, because callCenterQueuesReceived deletes the queues while these rows still
            // stand.
            const QVariant queueValue = QVariant::fromValue(QPointer<CallCenterAgentQueue>(queue));
            auto* row
                = new SettingsItem(SettingsItemType::SideBySideItems, this, SettingsItemTextId::None, queuesColumn);
            queuesColumn->addChildItem(row);
            auto* name = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::QueuesLineName, row);
            name->setWidthRatio(0.7);
            name->setProperty(QueueProperty, queueValue);
            row->addChildItem(name);
            auto* availability
                = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::QueuesLineAvailability, row);
            availability->setWidthRatio(0.3);
            // Where logging off is not allowed, the row still shows the availability but the user
            // cannot change it.
            availability->setEnabled(queue->getIsLogOffAllowed());
            availability->setProperty(QueueProperty, queueValue);
            // All rows share one slot, since an upload sends the whole queue list and not just the
            // changed entry.
            CHECKED_CONNECT(
                availability, &SettingsItem::valueChanged, this, &ServicesPageHandler::uploadCallCenterDetails);
            row->addChildItem(availability);
        }
        m_QueuesColumn->addChildItem(queuesColumn);
    }
    m_QueuesColumn->setWaiting(false);
}

// Finds the picked text among the translated names. False means the state was already selected:
// with index 1 selected, the name at 1 returns false, while the name at 0 moves the index to 0.
bool ServicesPageHandler::chooseAgentState(const QString& name)
{
    for (int i = 0; i < m_AgentStates.size(); ++i) {
        if (m_AgentStates.at(i).name == name) {
            if (i == m_SelectedAgentState)
                return false;
            m_SelectedAgentState = i;
            return true;
        }
    }
    return true;
}

// Writes the choice into the queue object that m_Queues also holds, so the next upload carries it.
bool ServicesPageHandler::chooseLineAvailability(const SettingsItem& item, const QString& text)
{
    CallCenterAgentQueue* queue = queueForItem(item);
    if (!queue)
        return true;
    // Compared with the translated word, so any text other than tr("In") counts as out. Picking it
    // for a queue that is already available compares true with true and returns false.
    const bool available = text == tr("In");
    if (available == queue->getAvailable())
        return false;
    queue->setAvailable(available);
    return true;
}

void ServicesPageHandler::queuesStateChanged()
{
    // The label follows the choice at once, before the server has answered.
    emit queuesStatusChanged(currentAgentStateDescription());
    uploadCallCenterDetails();
}

void ServicesPageHandler::uploadCallCenterDetails()
{
    ASSERT_RETURN(m_CallCenterAgentHandler && m_QueuesColumn);
    const bool basicAgent = m_CallCenterAgentHandler->getIsOnlyBasicAgent();
    QString status;
    QString code;
    if (m_SelectedAgentState >= 0 && m_SelectedAgentState < m_AgentStates.size())
        status = m_AgentStates.at(m_SelectedAgentState).id;
    else if (basicAgent)
        status = m_CallCenterAgentHandler->getCurrentACDStatus(); // a basic agent only chooses queues
    if (status.isEmpty()) {
        // An empty status would sign the agent into nothing the server knows.
        LOG_WARNING << "No agent state matched the server's; queue changes are not uploaded";
        // Leaves before setWaiting, as no answer would come to end the wait.
        return;
    }
    // Splits at the first separator, so a reason may contain one itself: "Away: Lunch: late" has
    // it at 4, the reason starts at 4 + 2 = 6 and is "Lunch: late", and the state is "Away". The
    // reason text is then looked up backwards to find its code.
    const int separator = status.indexOf(ReasonSeparator);
    if (separator >= 0) {
        const QString reason = status.mid(separator + ReasonSeparator.size());
        code = m_CallCenterAgentHandler->getACDUnavailableCodes().key(reason);
        status = status.left(separator);
    } else if (status == QLatin1String(CallCenterAgentHandler::sACDStateUnavailable)) {
        code = m_CallCenterAgentHandler->getDefaultUnavailableReason();
    } else if (basicAgent) {
        // A basic agent has no state controls, so the code the handler already holds is sent back.
        code = m_CallCenterAgentHandler->getCurrentACDUnavailableCode();
    }
    m_QueuesColumn->setWaiting(true);
    m_CallCenterAgentHandler->putCallCenterAgentDetails(status, code, m_Queues);
}

void ServicesPageHandler::callCenterAgentDataPublished(bool success)
{
    ASSERT_RETURN(m_QueuesColumn);
    // Ended for either outcome, or a refusal would leave the column waiting. A success also clears
    // the error of an earlier refusal.
    m_QueuesColumn->setWaiting(false);
    m_QueuesColumn->setErrorTextId(success ? SettingsItemTextId::NoError : SettingsItemTextId::QueuesPublishFailed);
}

} // namespace Settings
} // namespace Utils
