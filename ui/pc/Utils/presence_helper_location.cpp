// PresenceHelper: when the automatically found location is published, offered in the location
// dialog or replaced by the one the user gave.

#include "Dialogs/location_publish.h"
#include "Utils/app_logging.h"
#include "Utils/function_trace.h"
#include "Utils/presence_helper.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace {

namespace Keys = Zelcor::Setting::Keys;

// A time zone the server could not tell.
const QString unknownTimeZone = QStringLiteral("-");

} // namespace

// Null before createLocationPublish has run and again once the dialog is destroyed, because the
// QPointer member clears itself.
Dialogs::LocationPublish* PresenceHelper::locationPublishDialog() const
{
    return m_LocationPublishDialog;
}

// Builds the string by which two automatic locations count as the same place: only city and
// address matter, so a changed time zone alone is no new address. An empty location gives ",",
// which still differs from the empty string read when no key is stored.
QString PresenceHelper::addressKey(const Info& info)
{
    return info.city + QLatin1Char(',') + info.address;
}

void PresenceHelper::createLocationPublish()
{
    m_LocationPublishDialog = new Dialogs::LocationPublish(m_SessionManager);
    CHECKED_CONNECT(m_LocationPublishDialog.data(), &Dialogs::LocationPublish::locationChanged, this,
        &PresenceHelper::cbSetLocation);
    // handleLocations reaches the dialog only through this signal, so the connection has to exist
    // before locations are emitted.
    CHECKED_CONNECT(this, &PresenceHelper::locationsReceived, m_LocationPublishDialog.data(),
        &Dialogs::LocationPublish::locationsReceived);
}

void PresenceHelper::cbSoapActionLocationReceived(const Info& info)
{
    FUNCTION_TRACE();
    if (m_SoapLocation) {
        LOG_DEBUG << "We already had SOAP Action location data.";
        delete m_SoapLocation;
    }
    const QString storedKey = m_UserSettings->value(Keys::LastLocationAddress).toString();
    m_SoapLocation = new Info(info);
    // With super presence the location is only kept here; the first onOwnLocationReceived then
    // handles it.
    if (m_UseSuperPresence && !m_OwnLocationReceived)
        return;
    // Once the first location is handled, a repeat of the stored address stops here, so the same
    // place is not published or offered again.
    if (m_InitialLocationHandled && storedKey == addressKey(info))
        return;
    LOG_DEBUG << "Handle " << (m_InitialLocationHandled ? "" : "initial") << " location data.";
    handleLocations();
}

void PresenceHelper::cbXmppLocationReceived(const Info& info)
{
    FUNCTION_TRACE();
    if (m_XmppLocation) {
        LOG_DEBUG << "We already had XMPP location data.";
        delete m_XmppLocation;
    }
    m_XmppLocation = new Info(info);
    // An entirely empty location also counts as manual: the user's blank choice is stored and
    // later published instead of the automatic location.
    const bool manual = !info.manualLocation.isEmpty() || info.isEmpty();
    m_UserSettings->setValue(Keys::LocationIsManual, manual);
    if (manual) {
        m_UserSettings->setValue(Keys::ManualLocation, info.manualLocation);
        // The placeholder "-" is stored as an empty string, so that handleLocations leaves the
        // time zone of the manual record unset.
        m_UserSettings->setValue(Keys::ManualTimeZone, info.timeZone == unknownTimeZone ? QString() : info.timeZone);
    }
    if (m_SoapLocation && !m_InitialLocationHandled) {
        LOG_DEBUG << "We have SOAP Action data already. Handle initial location data.";
        handleLocations();
    }
}

void PresenceHelper::onOwnLocationReceived(const Info& info)
{
    ASSERT_RETURN(m_UseSuperPresence);
    if (!info.manualLocation.isEmpty()) {
        m_UserSettings->setValue(Keys::ManualLocation, info.manualLocation);
        m_UserSettings->setValue(Keys::ManualTimeZone, info.timeZone);
    }
    // Later calls only refresh the stored manual values; the first one also releases an automatic
    // location that was held back.
    if (m_OwnLocationReceived)
        return;
    m_OwnLocationReceived = true;
    if (m_SoapLocation && !m_InitialLocationHandled) {
        LOG_DEBUG << "We have SOAP Action data already. Handle initial location data.";
        handleLocations();
    }
}

void PresenceHelper::handleLocations()
{
    LOG_DEBUG << "About to publish location";
    ASSERT_RETURN(m_SoapLocation);
    m_InitialLocationHandled = true;
    // A copy, because slots run by the emits below could lead to cbSoapActionLocationReceived,
    // which deletes the object behind the pointer.
    const Info automatic = *m_SoapLocation;
    const bool newAddress = addressKey(automatic) != m_UserSettings->value(Keys::LastLocationAddress).toString();
    if (newAddress)
        LOG_DEBUG << "Found new location address.";

    // At a new address the second argument stays empty, so a location received for the previous
    // place is not passed along as the current one.
    if (!m_XmppLocation || newAddress) {
        LOG_DEBUG << "SOAP Action location available";
        emit locationsReceived(automatic, Info());
    } else {
        LOG_DEBUG << "Combine SOAP Action and XMPP location.";
        emit locationsReceived(automatic, *m_XmppLocation);
    }

    const bool dontAskAgain = m_UserSettings->value(Keys::LocationDontAskAgain, false).toBool();
    // The default here is false, but true in the next check: if the user was never asked, no
    // dialog opens and the location is published directly. This return leaves the stored address
    // unchanged; the answer arrives through cbSetLocation.
    if (newAddress && !dontAskAgain && m_UserSettings->value(Keys::LocationPublishAccepted, false).toBool()) {
        LOG_DEBUG << "Lets publish.";
        showLocationPublish();
        return;
    }
    // Never asked counts as accepted.
    if (!m_UserSettings->value(Keys::LocationPublishAccepted, true).toBool()) {
        // After a refusal an empty location is forced out to clear what was published; with super
        // presence nothing is sent.
        if (!m_UseSuperPresence)
            setLocation(Info(), true);
        return;
    }
    Info record = automatic;
    if (m_UserSettings->value(Keys::LocationIsManual, false).toBool()) {
        LOG_DEBUG << "Has been manually given.";
        // Starts from an empty record so that the automatic city and address do not leak into a
        // manual location.
        record = Info();
        record.manualLocation = m_UserSettings->value(Keys::ManualLocation).toString();
        const QString timeZone = m_UserSettings->value(Keys::ManualTimeZone).toString();
        if (!timeZone.isEmpty())
            record.timeZone = timeZone;
    }
    if (newAddress) {
        LOG_DEBUG << "Updating new location to database";
        m_UserSettings->setValue(Keys::LastLocationAddress, addressKey(automatic));
    }
    LOG_DEBUG << "Setting location: " << !record.isEmpty();
    setLocation(record, false);
}

void PresenceHelper::setLocation(const Info& info, bool force)
{
    LOG_INFO << "Time Zone: " << info.timeZone;
    LOG_INFO << "Country: " << info.country;
    LOG_INFO << "City: " << info.city;
    LOG_INFO << "State: " << info.state;
    LOG_INFO << "Manual Location: " << info.manualLocation;
    ASSERT_RETURN(m_PresenceData);
    const Info current = m_PresenceData->getLocationInfo();
    // Skips only when both the current and the new location are empty. An unchanged non-empty
    // location is set again, and force lets even an empty one through.
    if (!force && current.isEmpty() && current == info)
        return;
    LOG_DEBUG << "Can be used for own location.";
    m_PresenceData->setLocation(info);
    emit ownLocationChanged();
}

void PresenceHelper::cbSetLocation(const Info& info, bool dontAskAgain, bool accepted)
{
    FUNCTION_TRACE();
    m_UserSettings->setValue(Keys::LocationDontAskAgain, dontAskAgain);
    m_UserSettings->setValue(Keys::LocationPublishAccepted, accepted);
    // A refusal forces the update, so an empty location is written even if the current one is
    // empty. Both answers are stored first, so slots of ownLocationChanged already read the new
    // settings.
    setLocation(info, !accepted);
}

} // namespace Utils
