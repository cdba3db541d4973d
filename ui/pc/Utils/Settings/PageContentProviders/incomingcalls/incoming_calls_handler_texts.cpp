// The texts and values of the Incoming Calls page.

#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/app_logging.h"
#include "Utils/string_helper.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace Settings {

using Zelcor::Services::CallSettingsObject;

namespace {

// Answers the page's questions about an item by switching on its text id: its label, its error
// message, its editable text. Error messages come from three sources: the call settings object of
// a service, the error members saved by the simultaneous-ring and anywhere groups, or a fixed
// sentence. The strings are translated on each call and not kept, so asking again after a language
// change gives the new wording. An id that a method does not know goes to textIdAssertion() and
// yields an empty result.
const int ServerRefusalKind = 6;
const int WebpopEditableId = 474;

} // namespace

// Gives the label of an item. A new text id shown on this page needs a case here, or it ends in
// the assertion with an empty label.
QString IncomingCallsHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::DoNotDisturb:
        return tr("Do Not Disturb");
    case SettingsItemTextId::AnonymousCallRejection:
        return tr("Anonymous Call Rejection");
    case SettingsItemTextId::CallForwarding:
        return tr("Call Forwarding");
    case SettingsItemTextId::CallForwardingAlways:
        return tr("Always");
    case SettingsItemTextId::CallForwardingWhenBusy:
        return tr("When Busy");
    case SettingsItemTextId::CallForwardingWhenUnanswered:
        return tr("When No Answer");
    case SettingsItemTextId::CallForwardingWhenUnreachable:
        return tr("When Not Reachable");
    case SettingsItemTextId::SimultaneousRing:
        return tr("Simultaneous Ring");
    case SettingsItemTextId::SimultaneousRingHelpText:
        return tr("Ring multiple devices at the same time for incoming calls.");
    case SettingsItemTextId::SimultaneousRingDontRingWhenOnACall:
        return tr("Do not ring when on a call");
    case SettingsItemTextId::RemoteOffice:
        return tr("Remote Office");
    case SettingsItemTextId::RemoteOfficeHelpText:
        // The two adjacent literals form one source text for translation, joined by the space that
        // ends the first. Any change to the wording, spaces included, makes existing translations
        // miss.
        return tr("Make calls from a remote phone and have it appear from your business line. In addition any "
                  "incoming calls to your business line will ring on this remote phone.");
    case SettingsItemTextId::RemoteOfficeNumber:
        return tr("Set number");
    case SettingsItemTextId::CallWaiting:
        return tr("Call Waiting");
    case SettingsItemTextId::HalvaneAnywhere:
        return tr("Halvane Anywhere");
    case SettingsItemTextId::HalvaneAnywhereHelpText:
        // The escaped curly quotes belong to the source text that translations are looked up by.
        return tr("Use your selected phones (\u201cLocations\u201d) as an extension of your business phone number and "
                  "dial plan.");
    case SettingsItemTextId::HalvaneAnywhereAlertAllLocationsClickToDial:
        return tr("Alert all enabled locations for Click-to-Dial");
    case SettingsItemTextId::WebpopSwitch:
        return tr("More Information");
    case SettingsItemTextId::WebpopURL:
        return tr("Enter URL");
    // These ids have no label by design. Listing them keeps them out of the assertion below.
    case SettingsItemTextId::None:
    case SettingsItemTextId::SimultaneousRingDetail:
        return QString();
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

// Turns a stored error into a message. Only for the refusal kind are the server's own text and
// code shown; for other kinds they are ignored and the kind alone picks the text.
QString IncomingCallsHandler::serverErrorText(int kind, int code, const QString& text) const
{
    // With the text "Not allowed" and code 404 this gives "Not allowed", a line break and "Error
    // Code: 404". Both parts are passed to one arg() call, so a %1 inside the server's text is not
    // taken for a placeholder.
    if (kind == ServerRefusalKind)
        return QStringLiteral("%1\n%2").arg(
            text, tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1").arg(code));
    return StringHelper::qviErrorText(kind);
}

// Finds the service behind an error id and words its last error. Without an object for the id the
// message is empty.
QString IncomingCallsHandler::serviceErrorText(SettingsItemTextId::Value errorTextId) const
{
    CallSettingsObject* object = getCallSettingsObjectForTextId(errorTextId);
    if (!object)
        return QString();
    int code = 0;
    QString text;
    // getError() returns the kind and fills in code and text, so it must run before the three are
    // passed on.
    const int kind = object->getError(code, text);
    return serverErrorText(kind, code, text);
}

QString IncomingCallsHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    using T = SettingsItemTextId;
    // The choice rests on the item's error id, which changes as errors come and go, and not on the
    // text id that names the item.
    const T::Value errorTextId = item.getErrorTextId();
    switch (errorTextId) {
    case T::NoError:
        return QString();
    // Each of these ids must also have a case in getCallSettingsObjectForTextId(), or its message
    // comes out empty.
    case T::DoNotDisturbError:
    case T::AnonymousCallRejectionError:
    case T::CallForwardingAlwaysError:
    case T::CallForwardingWhenBusyError:
    case T::CallForwardingWhenUnansweredError:
    case T::CallForwardingWhenUnreachableError:
    case T::RemoteOfficeError:
    case T::CallWaitingError:
        return serviceErrorText(errorTextId);
    case T::SimultaneousRingError:
        // The members hold the latest failure of the group, written by
        // simultaneousRingOperationFailed() before it sets this id.
        return serverErrorText(m_SimultaneousRingErrorKind, m_SimultaneousRingErrorCode, m_SimultaneousRingErrorText);
    case T::SimultaneousRingNoNumberError:
        // The name is translated on its own, from the same source text as the item's label, so the
        // message and the label agree.
        return tr("Phone number is required to activate %1").arg(tr("Simultaneous Ring"));
    case T::HalvaneAnywhereError:
        return serverErrorText(m_HalvaneAnywhereErrorKind, m_HalvaneAnywhereErrorCode, m_HalvaneAnywhereErrorText);
    case T::HalvaneAnywhereNoActiveLocationError:
        return tr("Location is required to activate %1").arg(tr("Halvane Anywhere"));
    case T::WebpopError:
        return tr("The URL entered is not a valid URL.\nPlease verify the URL with your service provider", "ERROR");
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, errorTextId);
        return QString();
    }
}

// Maps an item's id and its error id to the same service object, so callers can pass either.
// Simultaneous ring and anywhere have no case, as they are run by controllers of their own.
CallSettingsObject* IncomingCallsHandler::getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const
{
    ASSERT_RETURN_VALUE(m_CallSettingsHandler, nullptr);
    using T = SettingsItemTextId;
    switch (textId) {
    case T::DoNotDisturb:
    case T::DoNotDisturbError:
        return callSettingsObject(CallSettingsObject::DoNotDisturb);
    case T::AnonymousCallRejection:
    case T::AnonymousCallRejectionError:
        return callSettingsObject(CallSettingsObject::AnonymousCallRejection);
    case T::CallForwardingAlways:
    case T::CallForwardingAlwaysError:
        return callSettingsObject(CallSettingsObject::CallForwardingAlways);
    case T::CallForwardingWhenBusy:
    case T::CallForwardingWhenBusyError:
        return callSettingsObject(CallSettingsObject::CallForwardingBusy);
    case T::CallForwardingWhenUnanswered:
    case T::CallForwardingWhenUnansweredError:
        return callSettingsObject(CallSettingsObject::CallForwardingNoAnswer);
    case T::CallForwardingWhenUnreachable:
    case T::CallForwardingWhenUnreachableError:
        return callSettingsObject(CallSettingsObject::CallForwardingNotReachable);
    // The number field shares the object of the service it belongs to.
    case T::RemoteOffice:
    case T::RemoteOfficeNumber:
    case T::RemoteOfficeError:
        return callSettingsObject(CallSettingsObject::RemoteOffice);
    case T::CallWaiting:
    case T::CallWaitingError:
        return callSettingsObject(CallSettingsObject::CallWaiting);
    // An id without a service is an ordinary answer here and raises no assertion; callers must
    // check for null.
    default:
        return nullptr;
    }
}

QString IncomingCallsHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::RemoteOfficeNumber: {
        // The object can be absent, and the field is then shown empty.
        CallSettingsObject* remoteOffice = callSettingsObject(CallSettingsObject::RemoteOffice);
        return remoteOffice ? remoteOffice->getRemoteOfficeNumber() : QString();
    }
    case SettingsItemTextId::WebpopURL:
        // With the flag off the field is empty even if an address is stored.
        if (!configurationFlag(WebpopEditableId))
            return QString();
        // Read from the user settings on every call, so a stored change shows the next time the
        // text is asked for. A missing key gives an empty string.
        return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .value(Zelcor::Setting::Keys::WebpopUrl, QString())
            .toString();
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

// The result tells whether the id is one that takes text, not whether the text was stored: a
// remote office number returns true even when there is no object to receive it.
bool IncomingCallsHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::RemoteOfficeNumber:
        if (CallSettingsObject* remoteOffice = callSettingsObject(CallSettingsObject::RemoteOffice))
            remoteOffice->setRemoteOfficeNumber(text);
        return true;
    case SettingsItemTextId::WebpopURL:
        // Storing and any checking of the address are left to this call; its outcome does not
        // affect the result.
        webpopURLChanged(text);
        return true;
    default:
        textIdAssertion(false, __FUNCTION__, item.getTextId());
        return false;
    }
}

// No item handled here offers a list of values, so every call is reported as an unexpected id and
// gets an empty list.
QStringList IncomingCallsHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
