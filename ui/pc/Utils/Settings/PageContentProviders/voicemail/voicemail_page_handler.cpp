/*
 * Builds the voicemail page and keeps its items in step with the service's settings object.
 * populateSection obtains that object, chooses between a page with a service switch and one
 * without, and adds the items. Boolean items are wired by bindBool, which sends flips and follows
 * announcements, with m_Requested holding values asked for but not yet announced. Text fields and
 * the ring count keep no copy here: getText reads the object, setText writes to it, and its
 * signals make the items refresh. Labels and errors are looked up by text id.
 */
#include "Utils/Settings/PageContentProviders/voicemail/voicemail_page_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/service_error_text.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/voicemail_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {
namespace Settings {

namespace {

using Zelcor::Services::VoicemailSettingsHandler;
using Id = SettingsItemTextId;
using Handler = VoicemailSettingsHandler;

// Configuration id of how the page shows the service: "hideswitch" has no service switch.
constexpr int VoicemailDisplayId = 141;

using BoolGetter = bool (Handler::*)() const;
using BoolSetter = void (Handler::*)(bool);
using BoolSignal = BoolSetter;
using TextSetter = void (Handler::*)(const QString&);
using TextSignal = void (Handler::*)(const QString&);

// A text field shows the object's value; each accepted edit reaches the server once, through
// setText, and the object's announcements make the field read its value again.
void bindText(SettingsItem* item, Handler* handler, TextSignal changed)
{
    CHECKED_CONNECT(handler, changed, item, &SettingsItem::valueChanged);
}

} // namespace

// Wires an item to one boolean property. With opposite set the item shows the negated value, so a
// second radio button can stand for false: while the property is true it is off, and switching it
// on gives true != true, so false is sent.
void VoicemailPageHandler::bindBool(
    SettingsItem* item, const char* property, BoolGetter getter, BoolSetter setter, BoolSignal changed, bool opposite)
{
    Handler* handler = m_VoicemailSettingsHandler;
    // Set before onChanged is connected below, so showing the current value sends nothing through
    // this item.
    item->setOn((handler->*getter)() != opposite);
    const QString key = QLatin1String(property);
    CHECKED_CONNECT(handler, changed, item, [this, item, key, opposite](bool value) {
        // Removed before setOn, which can raise onChanged. Say true was asked but the server kept
        // false: with the entry gone, false is compared with the held false and nothing is sent;
        // with the entry still there, false would differ from true and go out again.
        m_Requested.remove(key);
        item->setOn(value != opposite);
    });
    // A change is sent only when it differs from what the object holds or was last asked: the
    // two opposite radio buttons of one property ask once, and the object announcing a value
    // the server kept moves the item back without sending that value again.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, this, [this, key, getter, setter, opposite](bool on) {
        Handler* target = m_VoicemailSettingsHandler;
        // Trace for a pair: the plain button going on gives true, which is stored and sent. Its
        // opposite partner then goes off, which gives false != true, again true, and the test
        // below stops it.
        const bool value = on != opposite;
        if (!target || value == m_Requested.value(key, (target->*getter)()))
            return;
        // Stored before the setter runs, so that an announcement made from within the setter finds
        // the entry and removes it. Stored afterwards, the entry would remain and hide the value
        // the object really holds.
        m_Requested.insert(key, value);
        (target->*setter)(value);
    });
}

VoicemailPageHandler::VoicemailPageHandler(QObject* parent)
    : PageContentProvider(parent)
{ }

VoicemailPageHandler::~VoicemailPageHandler() = default;

void VoicemailPageHandler::pageActiveChanged(bool active)
{
    // Asks for fresh values each time the page becomes active; the items pick up changes through
    // the signals they are bound to.
    if (active && m_VoicemailSettingsHandler)
        m_VoicemailSettingsHandler->fetchSettings();
}

void VoicemailPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    ASSERT_RETURN(section && session && section->getType() == SettingsSectionType::Voicemail);
    m_VoicemailSettingsHandler = session->getVoicemailSettingsHandler();
    // A repeated call logs an error and replaces the enabler left by the previous one.
    if (m_NetworkEnabler) {
        LOG_ERROR << "!m_NetworkEnabler"
                  << " failed";
        delete m_NetworkEnabler.data();
    }
    m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EQviSession, this);
    Handler* handler = m_VoicemailSettingsHandler;
    // Without the settings object the section stays empty.
    if (!handler)
        return;

    SettingsItem* root = nullptr;
    // A missing configuration selects no special display, which leads to the page with the service
    // switch.
    const QString display
        = config.configuration() ? config.configuration()->value(VoicemailDisplayId).toString() : QString();
    if (display == QLatin1String("hideswitch")) {
        root = new SettingsItem(SettingsItemType::Column, this, Id::None, itemParent);
        if (handler->getActive()) {
            addVoicemailSettingsToItem(root);
        } else {
            addServiceOffLabel(root);
            // Bound to root, so the connection ends with the column. The children are cleared
            // first, so the settings replace the label, or the label the settings, instead of
            // piling up.
            CHECKED_CONNECT(handler, &Handler::activeChanged, root, [this, root](bool active) {
                root->removeAllChildItems();
                if (active)
                    addVoicemailSettingsToItem(root);
                else
                    addServiceOffLabel(root);
            });
        }
    } else {
        root = new SettingsItem(SettingsItemType::SwitchWithColumn, this, Id::VoicemailService, itemParent);
        // The root is itself the service switch, and the settings lie in its column.
        bindBool(root, "active", &Handler::getActive, &Handler::setActive, &Handler::activeChanged, false);
        CHECKED_CONNECT(handler, &Handler::doneChanged, root, [root](bool done) { root->setWaiting(!done); });
        // Only the error id is set here; getErrorText asks the object for the details when the
        // text is needed. Zero clears the message.
        CHECKED_CONNECT(handler, &Handler::errorChanged, root,
            [root](int error) { root->setErrorTextId(error != 0 ? Id::VoicemailServiceError : Id::NoError); });
        addVoicemailSettingsToItem(root);
    }
    root->setEnabled(m_NetworkEnabler->isEnabled());
    m_NetworkEnabler->connect(root);
    section->addItem(root);
}

void VoicemailPageHandler::addServiceOffLabel(SettingsItem* parent)
{
    parent->addChildItem(new SettingsItem(SettingsItemType::Label, this, Id::VoicemailServiceOff, parent));
}

// Creates a new set of items and connections at each call, in the order they are shown. Whoever
// calls it again for the same root must clear the children first, as the activeChanged lambda
// does.
void VoicemailPageHandler::addVoicemailSettingsToItem(SettingsItem* root)
{
    Handler* handler = m_VoicemailSettingsHandler;
    ASSERT_RETURN(handler && root);
    // boolItem leaves adding the item to its caller, so that the item can be given children first.
    // textItem below adds its field to the parent itself, so its result must not be added again.
    const auto boolItem
        = [this](SettingsItemType::Value type, Id::Value textId, SettingsItem* parent, const char* property,
              BoolGetter getter, BoolSetter setter, BoolSignal changed, bool opposite = false) {
              auto* item = new SettingsItem(type, this, textId, parent);
              bindBool(item, property, getter, setter, changed, opposite);
              return item;
          };
    const auto textItem = [this, handler](Id::Value textId, SettingsItem* parent, TextSignal changed) {
        auto* item = new SettingsItem(SettingsItemType::InputField, this, textId, parent);
        bindText(item, handler, changed);
        parent->addChildItem(item);
        return item;
    };

    // This checkbox and the next two have a property each, so any combination of them can be on.
    root->addChildItem(boolItem(SettingsItemType::Checkbox, Id::SendAllCallsToVoicemail, root,
        "alwaysRedirectToVoiceMail", &Handler::getAlwaysRedirectToVoiceMail, &Handler::setAlwaysRedirectToVoiceMail,
        &Handler::alwaysRedirectToVoiceMailChanged));
    root->addChildItem(boolItem(SettingsItemType::Checkbox, Id::SendBusyCallsToVoicemail, root,
        "busyRedirectToVoiceMail", &Handler::getBusyRedirectToVoiceMail, &Handler::setBusyRedirectToVoiceMail,
        &Handler::busyRedirectToVoiceMailChanged));
    root->addChildItem(boolItem(SettingsItemType::Checkbox, Id::SendUnansweredCallsToVoicemail, root,
        "noAnswerRedirectToVoiceMail", &Handler::getNoAnswerRedirectToVoiceMail,
        &Handler::setNoAnswerRedirectToVoiceMail, &Handler::noAnswerRedirectToVoiceMailChanged));

    // The two buttons of this group share one property, the second with opposite set. A value of
    // false shows unified messaging off and forwarding on, and an announced change moves both,
    // since each has its own connection.
    auto* arrives = new SettingsItem(SettingsItemType::RadioButtonGroup, this, Id::WhenAMessageArrives, root);
    SettingsItem* unified = boolItem(SettingsItemType::RadioButtonWithCheckBox, Id::UseUnifiedMessaging, arrives,
        "useUnifiedVoiceAndEmailMessaging", &Handler::getUseUnifiedVoiceAndEmailMessaging,
        &Handler::setUseUnifiedVoiceAndEmailMessaging, &Handler::useUnifiedVoiceAndEmailMessagingChanged);
    // Sits below the unified button but has its own property; nothing here resets it when the
    // other button is chosen.
    unified->addChildItem(boolItem(SettingsItemType::Checkbox, Id::UsePhoneMessageWaitingIndicator, unified,
        "usePhoneMessageWaitingIndicator", &Handler::getUsePhoneMessageWaitingIndicator,
        &Handler::setUsePhoneMessageWaitingIndicator, &Handler::usePhoneMessageWaitingIndicatorChanged));
    arrives->addChildItem(unified);
    SettingsItem* forwardEmail
        = boolItem(SettingsItemType::RadioButtonWithEditOnSeparateLine, Id::ForwardItToThisEmailAddress, arrives,
            "useUnifiedVoiceAndEmailMessaging", &Handler::getUseUnifiedVoiceAndEmailMessaging,
            &Handler::setUseUnifiedVoiceAndEmailMessaging, &Handler::useUnifiedVoiceAndEmailMessagingChanged, true);
    // setText sends only the address, so editing it does not choose the button above it.
    textItem(Id::ForwardItToThisEmailAddressInput, forwardEmail, &Handler::deliveryEmailAddressChanged);
    arrives->addChildItem(forwardEmail);
    root->addChildItem(arrives);

    // This switch and the next two follow one pattern: the switch is a boolean property, and the
    // field in its column is a text property sent separately. Turning the switch off does not
    // clear the text here.
    SettingsItem* notify
        = boolItem(SettingsItemType::SwitchWithColumn, Id::NotifyOfAnyNewMessages, root, "sendNotifyEmail",
            &Handler::getSendNotifyEmail, &Handler::setSendNotifyEmail, &Handler::sendNotifyEmailChanged);
    textItem(Id::NotifyOfAnyNewMessagesEmailAddress, notify, &Handler::notifyEmailAddressChanged);
    root->addChildItem(notify);
    SettingsItem* carbonCopy = boolItem(SettingsItemType::SwitchWithColumn, Id::EmailACarbonCopyOfMessageTo, root,
        "sendCarbonCopy", &Handler::getSendCarbonCopy, &Handler::setSendCarbonCopy, &Handler::sendCarbonCopyChanged);
    textItem(Id::EmailACarbonCopyOfMessageToEmailAddress, carbonCopy, &Handler::carbonCopyEmailAddressChanged);
    root->addChildItem(carbonCopy);
    SettingsItem* transfer
        = boolItem(SettingsItemType::SwitchWithColumn, Id::PressZeroToTransferTo, root, "useTransferOnZero",
            &Handler::getUseTransferOnZero, &Handler::setUseTransferOnZero, &Handler::useTransferOnZeroChanged);
    textItem(Id::PressZeroToTransferToNumber, transfer, &Handler::transferPhoneNumberChanged);
    root->addChildItem(transfer);

    auto* rings
        = new SettingsItem(SettingsItemType::NumberOfRingsDropDown, this, Id::NumberOfRingsBeforeGreeting, root);
    // The object announces a number while the item's signal carries text, so bindText does not
    // fit. A count of 4 goes out as "4", the same form getText returns.
    CHECKED_CONNECT(handler, &Handler::noAnswerNumberOfRingsChanged, rings,
        [rings](int count) { emit rings->valueChanged(QString::number(count)); });
    root->addChildItem(rings);

    // The property is itself negative, so the switch is on when messages are refused and needs no
    // opposite flag.
    SettingsItem* noMessage = boolItem(SettingsItemType::SwitchWithColumn, Id::DoNotAllowCallerToLeaveMessage, root,
        "disableMessageDeposit", &Handler::getDisableMessageDeposit, &Handler::setDisableMessageDeposit,
        &Handler::disableMessageDepositChanged);
    auto* afterGreeting = new SettingsItem(SettingsItemType::RadioButtonGroup, this, Id::None, noMessage);
    afterGreeting->addChildItem(boolItem(SettingsItemType::RadioButton, Id::DisconnectCallAfterGreeting, afterGreeting,
        "disconnectAfterGreeting", &Handler::getDisconnectAfterGreeting, &Handler::setDisconnectAfterGreeting,
        &Handler::disconnectAfterGreetingChanged));
    // Opposite partner of the button above: while disconnectAfterGreeting is true this one is off,
    // and choosing it asks for false.
    SettingsItem* forwardCall = boolItem(SettingsItemType::RadioButtonWithEditOnSeparateLine,
        Id::ForwardCallAfterGreetingTo, afterGreeting, "disconnectAfterGreeting", &Handler::getDisconnectAfterGreeting,
        &Handler::setDisconnectAfterGreeting, &Handler::disconnectAfterGreetingChanged, true);
    textItem(Id::ForwardCallAfterGreetingToNumber, forwardCall, &Handler::greetingOnlyForwardNumberChanged);
    afterGreeting->addChildItem(forwardCall);
    noMessage->addChildItem(afterGreeting);
    root->addChildItem(noMessage);
}

// tr runs at each call and nothing is cached, so a call after a language change returns the new
// wording. An item with a new text id needs a case here, or it falls through to the default
// branch.
QString VoicemailPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case Id::None:
    // Containers without words of their own, such as the inner radio group, are expected here and
    // must not reach the assertion.
    case Id::NoError:
        return QString();
    case Id::VoicemailService:
        return tr("Voicemail Service");
    case Id::VoicemailServiceOff:
        return tr("Voicemail can be enabled from the web portal or by contacting your service provider.");
    case Id::SendAllCallsToVoicemail:
        return tr("Send all calls to voicemail");
    case Id::SendBusyCallsToVoicemail:
        return tr("Send busy calls to voicemail");
    case Id::SendUnansweredCallsToVoicemail:
        return tr("Send unanswered calls to voicemail");
    case Id::WhenAMessageArrives:
        return tr("When a message arrives:");
    case Id::UseUnifiedMessaging:
        return tr("Use unified messaging");
    case Id::UsePhoneMessageWaitingIndicator:
        return tr("Use phone message waiting indicator");
    case Id::ForwardItToThisEmailAddress:
        return tr("Forward it to this e-mail address");
    // One prompt serves all three address fields; the switch or button above each field tells
    // which address is meant.
    case Id::ForwardItToThisEmailAddressInput:
    case Id::NotifyOfAnyNewMessagesEmailAddress:
    case Id::EmailACarbonCopyOfMessageToEmailAddress:
        return tr("set e-mail address");
    case Id::NotifyOfAnyNewMessages:
        return tr("Notify of any new messages");
    case Id::EmailACarbonCopyOfMessageTo:
        return tr("E-mail a carbon copy of message to");
    case Id::PressZeroToTransferTo:
        return tr("Press '0' to transfer to");
    case Id::PressZeroToTransferToNumber:
    case Id::ForwardCallAfterGreetingToNumber:
        return tr("Add number");
    case Id::NumberOfRingsBeforeGreeting:
        return tr("Number of rings before greeting");
    case Id::DoNotAllowCallerToLeaveMessage:
        return tr("Do not allow caller to leave message");
    case Id::DisconnectCallAfterGreeting:
        return tr("Disconnect call after greeting");
    case Id::ForwardCallAfterGreetingTo:
        return tr("Forward call after greeting to");
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString VoicemailPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    // The service error is the one error id with words on this page.
    if (item.getErrorTextId() != Id::VoicemailServiceError) {
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
    if (!m_VoicemailSettingsHandler)
        return QString();
    int code = 0;
    QString text;
    // getError returns the kind and fills code and text by reference. It needs its own statement:
    // nested among the arguments below, it could run after code and text had been read.
    const int kind = m_VoicemailSettingsHandler->getError(code, text);
    return serviceErrorText(kind, code, text);
}

// Reads the object at each call, which is why a bare valueChanged is enough to refresh a field.
// Without the object these fields are empty.
QString VoicemailPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    const Handler* handler = m_VoicemailSettingsHandler;
    switch (item.getTextId()) {
    case Id::ForwardItToThisEmailAddressInput:
        return handler ? handler->getDeliveryEmailAddress() : QString();
    case Id::NotifyOfAnyNewMessagesEmailAddress:
        return handler ? handler->getNotifyEmailAddress() : QString();
    case Id::EmailACarbonCopyOfMessageToEmailAddress:
        return handler ? handler->getCarbonCopyEmailAddress() : QString();
    case Id::PressZeroToTransferToNumber:
        return handler ? handler->getTransferPhoneNumber() : QString();
    case Id::ForwardCallAfterGreetingToNumber:
        return handler ? handler->getGreetingOnlyForwardNumber() : QString();
    case Id::NumberOfRingsBeforeGreeting:
        return handler ? QString::number(handler->getNoAnswerNumberOfRings()) : QString();
    default:
        textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// The result tells whether the text was accepted as input, not whether the server took it; a
// refusal comes later through the object's signals. False is kept for an unreadable ring count and
// an unknown text id.
bool VoicemailPageHandler::setText(const SettingsItem& item, const QString& text)
{
    Handler* handler = m_VoicemailSettingsHandler;
    switch (item.getTextId()) {
    case Id::ForwardItToThisEmailAddressInput:
        if (handler)
            handler->setDeliveryEmailAddress(text);
        return true;
    case Id::NotifyOfAnyNewMessagesEmailAddress:
        if (handler)
            handler->setNotifyEmailAddress(text);
        return true;
    case Id::EmailACarbonCopyOfMessageToEmailAddress:
        if (handler)
            handler->setCarbonCopyEmailAddress(text);
        return true;
    case Id::PressZeroToTransferToNumber:
        if (handler)
            handler->setTransferPhoneNumber(text);
        return true;
    case Id::ForwardCallAfterGreetingToNumber:
        if (handler)
            handler->setGreetingOnlyForwardNumber(text);
        return true;
    case Id::NumberOfRingsBeforeGreeting: {
        bool ok = false;
        // ok tells a real 0 from a failed conversion, which also yields 0. "4" gives 4, while "4
        // rings" fails and the count held by the object is left alone.
        const int count = text.toInt(&ok, 10);
        if (!ok) {
            LOG_ERROR << "not able to convert " << text << " to integer";
            return false;
        }
        if (handler)
            handler->setNoAnswerNumberOfRings(count);
        return true;
    }
    default:
        // An edit is not a language refresh, so the flag is a fixed false.
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

// No item of this page gets its choices from here, the rings dropdown included, so each call ends
// in the assertion helper and an empty list.
QStringList VoicemailPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    textIdAssertion(languageRefresh, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
