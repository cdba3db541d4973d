// WindowManagerCallHelper: the name a call shows for its caller, worked out from the call's
// addresses and the user's contacts, and written onto the call and a temporary contact.

#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/phone_number_parser.h"
#include "zelcor/utils/sip_uri_parser.h"

namespace Utils {

namespace {

using Zelcor::MediaEngine::CallBasePtr;

// The user part of an address; a bare number ("sip:+15550100") carries it where the host is.
QString userPartOf(const Qor::Sip::UriPtr& uri)
{
    if (!uri.get())
        return QString();
    if (!uri.Username().isEmpty())
        return uri.Username().toQString();
    // An address with '@' but no user name gives an empty result, so its host is not taken for a
    // number.
    return uri->Address().toByteArray().contains('@') ? QString() : uri->Host().toQString();
}

// The address alone, without the display name.
QString uriText(const Qor::Sip::UriPtr& uri)
{
    return uri.get() ? uri->Address().toQString() : QString();
}

// Both the English word and its translation are compared, since the server's text need not be in
// the user's language.
bool isTransferName(const Qor::Bytes& displayName)
{
    //: The display name a server gives the party of a transferred call.
    const QString translated = WindowManagerCallHelper::tr("Transfer");
    return displayName.caseInsensitiveAsciiCompare(Qor::Bytes("Transfer"))
        || displayName.caseInsensitiveAsciiCompare(Qor::Bytes::fromQString(translated));
}

} // namespace

// The call keeps the name it has when its remote address contains the session's pickup code;
// otherwise a name is written onto it.
void WindowManagerCallHelper::setCallerName(Zelcor::Controllers::CommunicationSession* session)
{
    CallBasePtr* call = session ? session->getCall() : nullptr;
    if (!call)
        return;
    Zelcor::Contacts::IContact* contact = session->getContact();
    const bool temporaryContact = contact && contact->isTemporary();

    // Tested before the addresses are looked at, so a number or contact they might yield is not
    // shown for this caller. A temporary contact gets its call display name here, not its display
    // name.
    if (call->isRealAnonymous()) {
        const QString name = tr("Unknown");
        LOG_DEBUG << "Call is real anonymous using name: " << name;
        call->setCallerName(name);
        if (temporaryContact)
            contact->setCallDisplayName(name);
        return;
    }
    const QString pickupCode = m_Session ? m_Session->getCallPickupCode() : QString();
    if (!pickupCode.isEmpty() && uriText(call->getRemoteUri()).contains(pickupCode))
        return;

    bool anonymous = false;
    const QString name = getDisplayName(call, anonymous);
    call->setCallerName(name);
    // A contact that is not temporary keeps its name. A temporary one displayed as +15550100
    // becomes Anna when the call yields Anna, but stays when the call yields another valid number;
    // an anonymous result replaces it with the "Unknown" text.
    if (!temporaryContact)
        return;
    // A contact made for the caller's address takes the network's name when it has none better.
    if (anonymous || contact->name().isEmpty()
        || (Zelcor::Utils::PhoneNumberParser::isValidPhoneNumber(contact->displayName())
            && !Zelcor::Utils::PhoneNumberParser::isValidPhoneNumber(name)))
        contact->setDisplayName(name);
}

// Sources are tried in turn while the name is empty: executive name, contact, then the conference
// address or, for other calls, the transferred or remote one. A null call returns before
// `anonymous` is set, so callers must initialise it.
QString WindowManagerCallHelper::getDisplayName(CallBasePtr* call, bool& anonymous)
{
    if (!call) {
        LOG_ERROR << "Call is NULL.";
        return QString();
    }
    QString name;
    const Qor::Sip::UriPtr remote = call->getRemoteUri();
    if (call->isExecutiveCall()) {
        // Only a null display name falls back to the user part. If the name is still empty after
        // the executive form, the later sources are tried.
        name = remote.DisplayName().isNull() ? userPartOf(remote) : remote.DisplayName().toQString();
        formExecutiveCallName(name, call);
    }
    const Zelcor::Contacts::ContactPtr contact = getContact(call);
    if (contact && name.isEmpty())
        name = contact->name();

    if (call->isConferenceCall()) {
        if (name.isEmpty() && m_SipUriParser)
            name = m_SipUriParser->displayNameFromUri(m_SipUriParser->matchableUri(call->getConferenceUri()));
    } else if (name.isEmpty() && m_SipUriParser) {
        const Qor::Sip::UriPtr transferred = call->getTransferredUri();
        const Qor::Sip::UriPtr used = !transferred.DisplayName().isEmpty() ? transferred : remote;
        // "Transfer" as the remote display name does not tell who is calling, so it is skipped;
        // the transferred address is not filtered this way.
        if (!used.DisplayName().isEmpty() && (used.get() == transferred.get() || !isTransferName(used.DisplayName()))) {
            name = m_SipUriParser->displayNameFromUri(used);
            // A name that merely repeats the user part, such as 2001 for sip:2001@host, is dropped
            // so that the next step forms it from the user part alone.
            if (name == userPartOf(used))
                name.clear();
        }
        if (name.isEmpty() && !userPartOf(used).isEmpty())
            name = m_SipUriParser->displayNameFromUri(userPartOf(used));
    }
    LOG_INFO << "Caller name: " << name;
    anonymous = isAnonymousName(name);
    return name;
}

// Rewrites its argument, so the result must be kept from the first call: "Anonymous" gives true
// and becomes "Unknown", and asking again about "Unknown" gives false.
bool WindowManagerCallHelper::isAnonymousName(QString& name) const
{
    if (name.isEmpty() || name.compare(QLatin1String("unavailable"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("anonymous"), Qt::CaseInsensitive) == 0) {
        name = tr("Unknown");
        return true;
    }
    return false;
}

// A conference call is looked up by its conference address alone. Other calls try the transferred
// and remote addresses as they stand, and decode and normalise the addresses only after both miss.
// The result is null when nothing matches.
Zelcor::Contacts::ContactPtr WindowManagerCallHelper::getContact(CallBasePtr* call)
{
    if (!m_Contacts || !call)
        return Zelcor::Contacts::ContactPtr();
    if (call->isConferenceCall() && m_SipUriParser)
        return m_Contacts->getContactWithExtension(m_SipUriParser->matchableUri(call->getConferenceUri()), false, true);

    const QString transferred = uriText(call->getTransferredUri());
    if (Zelcor::Contacts::ContactPtr found = m_Contacts->getContactWithExtension(transferred, false, true)) {
        LOG_INFO << "Found contact!";
        return found;
    }
    LOG_INFO << "No transferred URI lookup with normal from URI.";
    const QString remote = uriText(call->getRemoteUri());
    if (Zelcor::Contacts::ContactPtr found = m_Contacts->getContactWithExtension(remote, false, true)) {
        LOG_INFO << "Found contact!";
        return found;
    }

    QStringList candidates = call->getCallerUris();
    // The two prepends leave the order transferred, remote, caller addresses. The first match
    // wins, so the order decides between contacts.
    candidates.prepend(remote);
    if (!transferred.isEmpty())
        candidates.prepend(transferred);
    for (const QString& candidate : qAsConst(candidates)) {
        // Percent escapes are undone before matching: %2B15550100 becomes +15550100.
        const QString decoded = Qor::Sip::UrlDecode(Qor::Bytes::fromQString(candidate)).toQString();
        const QString matchable = m_SipUriParser ? m_SipUriParser->matchableUri(decoded) : decoded;
        if (Zelcor::Contacts::ContactPtr found = m_Contacts->getContactWithExtension(matchable, true, true))
            return found;
    }
    return Zelcor::Contacts::ContactPtr();
}

// Without a factory or UI helper the name stays as it was passed in.
void WindowManagerCallHelper::formExecutiveCallName(QString& name, CallBasePtr* call)
{
    if (Utils::CommunicationSessionUiHelper* uiHelper
        = m_Factory ? m_Factory->getCommunicationSessionUiHelper() : nullptr)
        uiHelper->formExecutiveCallName(name, call);
}

} // namespace Utils
