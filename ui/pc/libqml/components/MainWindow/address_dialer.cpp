/*
 * Dials bare addresses through two address-only contacts, one for typed addresses and one for the
 * test call. Shortcut, dial pad and search field share the typed contact and offer it to the
 * common contact sources; a shortcut call also triggers an action at once. Until setCallTargets
 * has run there is no typed contact, and these paths offer nothing and call nothing. The test call
 * has its own provider and leaves the common sources alone.
 */
#include "libqml/components/MainWindow/address_dialer.h"

#include "Dialogs/message_window.h"
#include "Utils/Selection/selection_handler_base.h"
#include "Utils/address_contact.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/phone_number_parser.h"

#include <QPushButton>
#include <QRegExp>
#include <QRegularExpression>

namespace QML {

namespace {

using Zelcor::Actions::Action;
using Zelcor::Utils::PhoneNumberParser;

// The configured test-call number for the user's language, else the first one given.
QString testCallAddress(const Zelcor::Configuration::Config* config)
{
    // Each entry is a pair of language and address. Without a configuration the list is empty and
    // so is the result.
    const QVariantList pairs
        = config ? config->value(Zelcor::Configuration::Ids::TestCallNumbers).toList() : QVariantList();
    const QString language = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                 .value(Zelcor::Setting::Keys::Language, QStringLiteral("en"))
                                 .toString();
    QString fallback;
    for (const QVariant& entry : pairs) {
        const QVariantList pair = entry.toList();
        const QString address = pair.value(1).toString();
        // A pair that is too short also ends here, since value(1) then gives an invalid variant
        // and an empty string.
        if (address.isEmpty())
            continue;
        if (pair.value(0).toString() == language)
            return address;
        // With the pairs de/100 and en/200, the language en returns 200 above, while fr matches
        // nothing and gets 100, the first address that is not empty.
        if (fallback.isEmpty())
            fallback = address;
    }
    return fallback;
}

// A SIP address stays whole; anything else keeps only what a dial string holds.
QString shortcutDialString(const QString& address)
{
    QString callable = PhoneNumberParser::getCallableAddress(address);
    // The filter would strip the letters, dots and @ of a SIP address. For other input, "+1 (555)
    // 0100" becomes "+15550100", and text without any dialable character becomes empty, which
    // callShortcutAddress rejects.
    if (!callable.startsWith(QLatin1String("sip:")))
        callable.remove(QRegExp(QStringLiteral("[^0-9+*#,]")));
    return callable;
}

// A number typed into the search field, ready to dial; empty for any other text.
QString callableAddress(const QString& text)
{
    // A plus counts only in front and needs something after it: "+49123" and "*97#" match, "+" and
    // "12a" do not. The comma that the shortcut filter keeps is refused here.
    static const QRegularExpression dialable(QStringLiteral("^\\+?[0-9*#]+$"));
    const QString number = PhoneNumberParser::normalizePhoneNumber(text);
    return dialable.match(number).hasMatch() ? number : QString();
}

} // namespace

AddressDialer::AddressDialer(Zelcor::Sessions::SessionManagerBase* session, Providers::Factory* factory,
    const Zelcor::Configuration::Config* clientConfig, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(clientConfig)
{
    // A missing test number leaves the test contact unset, and updateTestCallAddress only rewrites
    // a contact that exists.
    const QString address = testCallAddress(m_Config);
    if (address.isEmpty() || !factory || !m_Session)
        return;
    m_TestCallContact = Utils::createAddressContact(m_Session->contactsManager(), address);
    m_TestCallActionsProvider = Utils::createCallActionsProvider(factory, this, m_TestCallContact.data());
}

AddressDialer::~AddressDialer()
{
    delete m_TypedAddressContact.data();
    delete m_TestCallContact.data();
}

void AddressDialer::setCallTargets(
    Zelcor::Actions::ContactSourceComposite* sources, Zelcor::Actions::Provider* callActions)
{
    // Must not be null once the typed contact exists: the other methods check only the contact
    // before they use the sources.
    m_ContactSourceComposite = sources;
    m_CallActions = callActions;
    m_TypedAddressContact = Utils::createAddressContact(
        m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(),
        QString());
}

Zelcor::Contacts::IContact* AddressDialer::typedAddressContact() const
{
    return m_TypedAddressContact.data();
}

void AddressDialer::setSelectionsToClear(const QList<Utils::SelectionHandlerBase*>& selections)
{
    // Kept as guarded pointers, so a list deleted later is skipped when callAddress clears the
    // selections.
    m_SelectionsToClear.clear();
    for (Utils::SelectionHandlerBase* selection : selections)
        m_SelectionsToClear.append(selection);
}

bool AddressDialer::callShortcutAddress(const QString& address, bool confirmationRequired)
{
    const QString callable = shortcutDialString(address);
    if (callable.isEmpty()) {
        LOG_WARNING << "Not callable address: " << address;
        return false;
    }
    if (!confirmationRequired) {
        // Queued, so the caller gets its result before the call starts. The lambda holds its own
        // copy of the address, and the call is dropped if this object is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, callable] { callAddress(callable); }, Qt::QueuedConnection);
        return true;
    }
    auto* box = Dialogs::MessageWindow::showMessage(tr("Confirm your call"), tr("Do you want to call %1").arg(callable),
        false, QDialogButtonBox::Cancel, false, false, nullptr);
    // Calling is never the answer an accidental Enter gives.
    box->focusButton(QDialogButtonBox::Cancel);
    QPushButton* call = box->addButton(tr("Call"), QDialogButtonBox::AcceptRole, false);
    CHECKED_CONNECT(call, &QPushButton::clicked, this, [this, callable] { callAddress(callable); });
    // The answer arrives later through the button, so true means only that the address was
    // callable, not that a call was placed.
    return true;
}

void AddressDialer::callAddress(const QString& address)
{
    LOG_INFO << "shortcutCallTriggered to address: " << address;
    if (!m_TypedAddressContact || address.isEmpty())
        return;
    // Only the address takes part, no contact still selected in a list.
    for (const QPointer<Utils::SelectionHandlerBase>& selection : qAsConst(m_SelectionsToClear))
        if (selection)
            selection->clearSelection();
    // Empties the sources first, so that contacts added earlier are not called along with the
    // address. The address is written before the contact is added, so the actions see the finished
    // contact.
    m_ContactSourceComposite->reset();
    Utils::setContactAddress(m_TypedAddressContact.data(), address);
    m_ContactSourceComposite->addSource(m_TypedAddressContact.data(), true);
    if (!m_CallActions)
        return;
    // The provider's default order decides, and one action at most is triggered. If VideoCall
    // comes first but is disabled and Call follows enabled, Call is used; if none is enabled,
    // nothing happens.
    for (Action::Id id : m_CallActions->getDefaultActions()) {
        if (id != Action::Call && id != Action::VideoCall && id != Action::QviCall)
            continue;
        Action* action = m_CallActions->getActionById(id);
        if (action && action->isEnabled()) {
            action->trigger();
            return;
        }
    }
}

void AddressDialer::setDialpadNumber(const QString& number)
{
    LOG_OTHER << "Dialpad text: " << number;
    // Kept as typed and before the contact check, so lastDialedNumber can return it even when
    // there is no typed contact.
    m_DialpadNumber = number;
    if (!m_TypedAddressContact)
        return;
    // A number that is not valid blanks the address, so the digits of an earlier entry cannot be
    // dialled by mistake.
    const QString normalized = PhoneNumberParser::normalizePhoneNumber(number);
    Utils::setContactAddress(
        m_TypedAddressContact.data(), PhoneNumberParser::isValidPhoneNumber(normalized) ? normalized : QString());
    if (!number.isEmpty())
        m_ContactSourceComposite->addSource(m_TypedAddressContact.data(), true);
}

QString AddressDialer::lastDialedNumber() const
{
    // Each source is asked only while the number is still empty: call controller, then QVI
    // history, then dial pad. If the controller gives nothing, the history 200 and the pad 300,
    // the result is 200.
    QString number;
    if (Zelcor::Controllers::CommsSessionController* comms
        = m_Session ? m_Session->commsSessionController() : nullptr) {
        LOG_OTHER << "Get number from internal call controller.";
        number = comms->getLastDialedNumber();
    }
    Zelcor::Controllers::QviCallHistory* qviHistory = m_Session ? m_Session->qviCallHistoryController() : nullptr;
    if (number.isEmpty() && qviHistory) {
        LOG_OTHER << "Get number from qvi call history.";
        number = qviHistory->getLastOutgoingCallNumber();
    }
    if (number.isEmpty()) {
        LOG_OTHER << "Get number from dialed history item.";
        number = m_DialpadNumber;
    }
    LOG_OTHER << "Last dialed: " << number;
    return number;
}

void AddressDialer::setSearchText(const QString& text)
{
    if (!m_TypedAddressContact)
        return;
    const QString address = callableAddress(text);
    m_TypedAddressContact->setFieldValue(Zelcor::Contacts::Properties::WorkPhone, address);
    // A contact without an address must not stay among the sources, where it would take part in
    // the actions beside a selected contact.
    if (address.isEmpty())
        m_ContactSourceComposite->removeSource(m_TypedAddressContact.data(), true);
    else
        m_ContactSourceComposite->addSource(m_TypedAddressContact.data(), true);
}

void AddressDialer::withdrawTypedAddress()
{
    // Only the source is removed; the contact keeps its address.
    if (m_TypedAddressContact)
        m_ContactSourceComposite->removeSource(m_TypedAddressContact.data(), true);
}

void AddressDialer::updateTestCallAddress()
{
    // The configuration is read again here, so it has to outlive this object.
    if (m_TestCallContact)
        Utils::setContactAddress(m_TestCallContact.data(), testCallAddress(m_Config));
}

void AddressDialer::callTestNumber()
{
    Utils::triggerVideoOrAudioCall(m_TestCallActionsProvider);
}

} // namespace QML
