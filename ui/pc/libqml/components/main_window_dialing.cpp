// MainWindow: calling a bare address. A dialling shortcut of another program, the dial pad and the
// test call each put the address on an address-only contact and trigger a call action of a
// provider whose source it is.

#include "libqml/components/main_window.h"

#include "Dialogs/message_window.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/address_contact.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/phone_number_parser.h"

#include <QPushButton>
#include <QRegExp>

namespace QML {

namespace {

using Zelcor::Actions::Action;
using Zelcor::Utils::PhoneNumberParser;

// The window's own record of the last number the dial pad called.
const char* const dialpadTextProperty = "dialpadText";

// The configured test-call number for the user's language, else the first one given.
QString testCallAddress(const Zelcor::Configuration::Config* config)
{
    const QVariantList pairs
        = config ? config->value(Zelcor::Configuration::Ids::TestCallNumbers).toList() : QVariantList();
    const QString language = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                 .value(Zelcor::Setting::Keys::Language, QStringLiteral("en"))
                                 .toString();
    QString fallback;
    for (const QVariant& entry : pairs) {
        const QVariantList pair = entry.toList();
        const QString address = pair.value(1).toString();
        if (address.isEmpty())
            continue;
        if (pair.value(0).toString() == language)
            return address;
        if (fallback.isEmpty())
            fallback = address;
    }
    return fallback;
}

// A SIP address stays whole; anything else keeps only what a dial string holds.
QString shortcutDialString(const QString& address)
{
    QString callable = PhoneNumberParser::getCallableAddress(address);
    if (!callable.startsWith(QLatin1String("sip:")))
        callable.remove(QRegExp(QStringLiteral("[^0-9+*#,]")));
    return callable;
}

} // namespace

void MainWindow::onShortcutCallTriggered(const QString& addr, bool& accepted, bool confirmationRequired)
{
    const QString callable = shortcutDialString(addr);
    // An address the window refuses is not reported as taken.
    accepted = !callable.isEmpty();
    if (!accepted) {
        LOG_WARNING << "Not callable address: " << addr;
        return;
    }
    if (!confirmationRequired) {
        if (!QMetaObject::invokeMethod(
                this, "onShortcutCallTriggeredDelayed", Qt::QueuedConnection, Q_ARG(QString, callable)))
            LOG_ERROR << "QMetaObject::invokeMethod( this, \"onShortcutCallTriggeredDelayed\", Qt::QueuedConnection, "
                         "Q_ARG( QString, modified) )"
                      << " failed";
        return;
    }
    auto* box = Dialogs::MessageWindow::showMessage(tr("Confirm your call"), tr("Do you want to call %1").arg(callable),
        false, QDialogButtonBox::Cancel, false, false, nullptr);
    // Calling is never the answer an accidental Enter gives.
    box->focusButton(QDialogButtonBox::Cancel);
    QPushButton* call = box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(call, &QPushButton::clicked, this, [this, callable] { onShortcutCallTriggeredDelayed(callable); });
}

void MainWindow::onShortcutCallTriggeredDelayed(const QString& addr)
{
    LOG_INFO << "shortcutCallTriggered to address: " << addr;
    if (!m_TypedAddressContact || addr.isEmpty())
        return;
    // Only the address takes part, no contact still selected in a list.
    if (m_ContactSelectionHandler)
        m_ContactSelectionHandler->clearSelection();
    if (m_TimelineSelectionHandler)
        m_TimelineSelectionHandler->clearSelection();
    m_ContactSourceComposite->reset();
    Utils::setContactAddress(m_TypedAddressContact.data(), addr);
    m_ContactSourceComposite->addSource(m_TypedAddressContact.data(), true);
    if (!m_StatusBarActionsProvider)
        return;
    for (Action::Id id : m_StatusBarActionsProvider->getDefaultActions()) {
        if (id != Action::Call && id != Action::VideoCall && id != Action::QviCall)
            continue;
        Action* action = m_StatusBarActionsProvider->getActionById(id);
        if (action && action->isEnabled()) {
            action->trigger();
            return;
        }
    }
}

void MainWindow::setDialpadLastDialedNumber(const QString& number)
{
    LOG_OTHER << "Dialpad text: " << number;
    setProperty(dialpadTextProperty, number);
    if (!m_TypedAddressContact)
        return;
    const QString normalized = PhoneNumberParser::normalizePhoneNumber(number);
    Utils::setContactAddress(
        m_TypedAddressContact.data(), PhoneNumberParser::isValidPhoneNumber(normalized) ? normalized : QString());
    if (!number.isEmpty())
        m_ContactSourceComposite->addSource(m_TypedAddressContact.data(), true);
}

QString MainWindow::lastDialedNumber() const
{
    Zelcor::Sessions::SessionManagerBase* current = session();
    QString number;
    if (Zelcor::Controllers::CommsSessionController* comms = current ? current->commsSessionController() : nullptr) {
        LOG_OTHER << "Get number from internal call controller.";
        number = comms->getLastDialedNumber();
    }
    Zelcor::Controllers::QviCallHistory* qviHistory = current ? current->qviCallHistoryController() : nullptr;
    if (number.isEmpty() && qviHistory) {
        LOG_OTHER << "Get number from qvi call history.";
        number = qviHistory->getLastOutgoingCallNumber();
    }
    if (number.isEmpty()) {
        LOG_OTHER << "Get number from dialed history item.";
        number = property(dialpadTextProperty).toString();
    }
    LOG_OTHER << "Last dialed: " << number;
    return number;
}

void MainWindow::createTestCallActions()
{
    const QString address = testCallAddress(clientConfig());
    if (address.isEmpty() || !m_ProvidersFactory || !session())
        return;
    m_TestCallContact = Utils::createAddressContact(session()->contactsManager(), address);
    m_TestCallActionsProvider = Utils::createCallActionsProvider(m_ProvidersFactory, this, m_TestCallContact.data());
}

void MainWindow::updateTestCallAddress()
{
    // The number depends on the user's language.
    if (m_TestCallContact)
        Utils::setContactAddress(m_TestCallContact.data(), testCallAddress(clientConfig()));
}

void MainWindow::testCallTriggered()
{
    Utils::triggerVideoOrAudioCall(m_TestCallActionsProvider);
}

} // namespace QML
