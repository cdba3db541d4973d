// The simultaneous-ring group of the Incoming Calls page: the switch, the do-not-ring-when-busy
// choice and up to ten numbers with a line for a new one, kept in step with the controller.

#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/simultaneous_ring_detail_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"

namespace Utils {
namespace Settings {

using Zelcor::Controllers::SimultaneousRingController;
using Zelcor::Controllers::SimultaneousRingDetail;
using Zelcor::Controllers::SimultaneousRingDetailList;

namespace {

// Configuration id: listed numbers offer answer confirmation.
const int AnswerConfirmationId = 237;

QList<SimultaneousRingDetail*> detailsOf(SimultaneousRingController* controller)
{
    QList<SimultaneousRingDetail*> details;
    auto* list = controller ? qobject_cast<SimultaneousRingDetailList*>(controller->getLocations()) : nullptr;
    if (!list)
        return details;
    for (QObject* object : list->objects()) {
        if (auto* detail = qobject_cast<SimultaneousRingDetail*>(object))
            details << detail;
    }
    return details;
}

} // namespace

void IncomingCallsHandler::addSimultaneuosRingItems()
{
    ASSERT_RETURN(m_SimultaneousRingColumn && m_SimultaneousRingController);
    using T = SettingsItemTextId;
    m_SimultaneousRingSwitch
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, T::SimultaneousRing, m_SimultaneousRingColumn);
    m_SimultaneousRingSwitch->setOn(m_SimultaneousRingController->getActive());
    CHECKED_CONNECT(m_SimultaneousRingSwitch.data(), &SettingsItem::onChanged, this,
        &IncomingCallsHandler::simultaneousRingSwitchChanged);
    CHECKED_CONNECT(m_SimultaneousRingController.data(), &SimultaneousRingController::activeChanged,
        m_SimultaneousRingSwitch.data(), [this](bool active) { simultaneousRingNumberActiveChanged(active); });

    m_SimultaneousRingSwitch->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, T::SimultaneousRingHelpText, m_SimultaneousRingSwitch));

    auto* doNotRing = new SettingsItem(
        SettingsItemType::Checkbox, this, T::SimultaneousRingDontRingWhenOnACall, m_SimultaneousRingSwitch);
    doNotRing->setOn(m_SimultaneousRingController->getDoNotRing());
    CHECKED_CONNECT(doNotRing, &SettingsItem::onChanged, m_SimultaneousRingController.data(),
        &SimultaneousRingController::setDoNotRing);
    CHECKED_CONNECT(m_SimultaneousRingController.data(), &SimultaneousRingController::doNotRingChanged, doNotRing,
        &SettingsItem::setOn);
    m_SimultaneousRingSwitch->addChildItem(doNotRing);

    m_SimultaneousRingNumbersColumn
        = new SettingsItem(SettingsItemType::Column, this, T::None, m_SimultaneousRingSwitch);
    m_SimultaneousRingSwitch->addChildItem(m_SimultaneousRingNumbersColumn);
    addSimultaneousRingDetails();
    m_SimultaneousRingColumn->addChildItem(m_SimultaneousRingSwitch);
}

void IncomingCallsHandler::addSimultaneousRingDetails()
{
    ASSERT_RETURN(m_SimultaneousRingController && m_SimultaneousRingNumbersColumn);
    m_SimultaneousRingNumbersColumn->removeAllChildItems();
    const bool answerConfirmation = configurationFlag(AnswerConfirmationId);
    for (SimultaneousRingDetail* detail : detailsOf(m_SimultaneousRingController)) {
        if (detail->getPhoneNumber().isEmpty())
            continue;
        m_SimultaneousRingNumbersColumn->addChildItem(new SimultaneousRingDetailItem(detail, answerConfirmation, this,
            SettingsItemTextId::SimultaneousRingDetail, m_SimultaneousRingNumbersColumn));
    }
    updateSimultaneousRingNumberError();
    if (m_AddingSimultaneousRingNumber
        || m_SimultaneousRingNumbersColumn->getChildItems().size() >= MaxSimultaneousRingLines)
        return;
    auto* newLine = new SimultaneousRingDetailItem(
        nullptr, answerConfirmation, this, SettingsItemTextId::SimultaneousRingDetail, m_SimultaneousRingNumbersColumn);
    // A number the server refused stays on the line for the user to correct; set before the
    // line listens, so that showing it sends nothing.
    newLine->setPhoneNumber(m_SimultaneousRingNumberBeingAdded);
    CHECKED_CONNECT(newLine, &SimultaneousRingDetailItem::phoneNumberChanged, this,
        &IncomingCallsHandler::addNewSimultaneousRingDetail);
    m_SimultaneousRingNumbersColumn->addChildItem(newLine);
}

bool IncomingCallsHandler::hasSimultaneousRingNumber() const
{
    for (SimultaneousRingDetail* detail : detailsOf(m_SimultaneousRingController)) {
        if (!detail->getPhoneNumber().isEmpty())
            return true;
    }
    return false;
}

void IncomingCallsHandler::updateSimultaneousRingNumberError()
{
    if (m_SimultaneousRingSwitch)
        m_SimultaneousRingSwitch->setErrorTextId(hasSimultaneousRingNumber()
                ? SettingsItemTextId::NoError
                : SettingsItemTextId::SimultaneousRingNoNumberError);
}

void IncomingCallsHandler::addNewSimultaneousRingDetail(const QString& phoneNumber)
{
    m_SimultaneousRingNumberBeingAdded = phoneNumber;
    if (phoneNumber.isEmpty() || !m_SimultaneousRingController)
        return;
    const bool on = m_SimultaneousRingSwitch && m_SimultaneousRingSwitch->isOn();
    m_AddingSimultaneousRingNumber = true;
    // Sent from the event loop: an answer rebuilds the lines, the typing one among them, which
    // must not go while its own write is still running.
    QPointer<SimultaneousRingController> controller = m_SimultaneousRingController;
    QMetaObject::invokeMethod(
        this,
        [controller, phoneNumber, on] {
            if (!controller)
                return;
            controller->addNewLocation(phoneNumber, true);
            // Only a change of state is sent: a repeat would answer over a refused addition.
            if (on != controller->getActive())
                controller->setActive(on);
        },
        Qt::QueuedConnection);
}

void IncomingCallsHandler::simultaneousRingOperationSucceeded()
{
    // A status fetch answers too: the typed number is kept until its own addition is answered.
    if (m_AddingSimultaneousRingNumber)
        m_SimultaneousRingNumberBeingAdded.clear();
    m_AddingSimultaneousRingNumber = false;
    addSimultaneousRingDetails();
    if (m_SimultaneousRingColumn)
        m_SimultaneousRingColumn->setErrorTextId(SettingsItemTextId::NoError);
}

void IncomingCallsHandler::simultaneousRingOperationFailed(
    Zelcor::Qvi::QviCallback::Error error, const Zelcor::Qvi::QviErrorInfo& info)
{
    m_SimultaneousRingErrorKind = error;
    m_SimultaneousRingErrorCode = info.code();
    m_SimultaneousRingErrorText = info.text();
    // The new-number line comes back with the refused number on it, so nothing typed is lost.
    m_AddingSimultaneousRingNumber = false;
    addSimultaneousRingDetails();
    if (m_SimultaneousRingColumn)
        m_SimultaneousRingColumn->setErrorTextId(SettingsItemTextId::SimultaneousRingError);
}

void IncomingCallsHandler::simultaneousRingNumberActiveChanged(bool isActive)
{
    if (!m_SimultaneousRingSwitch)
        return;
    if (isActive) {
        m_SimultaneousRingSwitch->setOn(true);
    } else if (hasSimultaneousRingNumber()) {
        m_SimultaneousRingSwitch->setOn(false);
    } else {
        m_SimultaneousRingSwitchOffPending = true;
    }
}

void IncomingCallsHandler::simultaneousRingSwitchChanged(bool on)
{
    if (!m_SimultaneousRingController)
        return;
    if (!on) {
        m_SimultaneousRingController->setActive(false);
        return;
    }
    // Without a number the switch stays on with its missing-number error, and nothing is sent.
    if (m_SimultaneousRingNumbersColumn && m_SimultaneousRingNumbersColumn->getChildItems().size() > 1)
        m_SimultaneousRingController->setActive(true);
}

} // namespace Settings
} // namespace Utils
