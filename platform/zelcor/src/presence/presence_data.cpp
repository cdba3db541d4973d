/*
 * Holds one person's presence: state, status text, expiry, location and avatar, with a signal for
 * changes. With a controller set, the object stands for the user's own presence, and most setters
 * publish through the controller instead of changing the fields. Without one they change the
 * fields directly. The apply methods write values to the fields in both cases, and the first
 * server presence or publication also marks the initial presence as received. Rarely used details
 * sit in Extras, which is created on first need.
 */
#include "zelcor/presence/presence_data.h"

#include "presence/avatar_painter.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Presence {

PresenceData::PresenceData(QObject* parent)
    : QObject(parent)
{ }

void PresenceData::setController(Controllers::IPresenceController* controller)
{
    m_Controller = controller;
}

// Creates the block on demand, so call it only to write. Readers test m_Extras first, which keeps
// a presence without such details small.
PresenceData::Extras& PresenceData::extras()
{
    if (!m_Extras)
        m_Extras = std::make_unique<Extras>();
    return *m_Extras;
}

void PresenceData::publishInternalPresence(
    int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert)
{
    // The state is checked before the controller, so a bad number is reported as such for any
    // presence.
    if (!PresenceState::isValid(state)) {
        ZELCOR_LOG_WARNING << "Not published: presence state " << state << " is not 0 to 30";
        return;
    }
    if (!m_Controller) {
        ZELCOR_LOG_WARNING << "Not published: this is not the user's own presence";
        return;
    }
    m_Controller->publishPresence(state, manual, expiration, transferNumber, silentAlert);
}

void PresenceData::setExpirationTime(const QDateTime& expiration)
{
    if (expiration == expirationTime())
        return;
    extras().expiration = expiration;
    emit expirationTimeChanged();
}

void PresenceData::deleteCustomPresenceDetails()
{
    // For the user's own presence the current state is published again without its details; the
    // local fields are not touched here.
    if (m_Controller) {
        m_Controller->publishPresence(m_State, false, QDateTime(), QString(), false);
        return;
    }
    setExpirationTime(QDateTime());
    // The expiry has its own signal, already sent above if needed. internalPresenceChanged is
    // emitted only if one of the other details was set.
    if (transferNumber().isEmpty() && !m_SilentAlert && !m_Manual)
        return;
    if (m_Extras)
        m_Extras->transferNumber.clear();
    m_SilentAlert = false;
    m_Manual = false;
    emit internalPresenceChanged(m_State);
}

void PresenceData::setStatusText(const QString& text)
{
    if (text == m_StatusText)
        return;
    // The text is only sent, not kept: m_StatusText stays as it was until applyServerPresence
    // brings the new one, and statusTextChanged comes then.
    if (m_Controller) {
        m_Controller->publishStatusText(text);
        return;
    }
    m_StatusText = text;
    emit statusTextChanged(text);
}

void PresenceData::setInternalPresence(int state)
{
    // Does not publish, even with a controller. Invalid and unchanged states are dropped silently.
    if (!PresenceState::isValid(state) || state == m_State)
        return;
    m_State = state;
    emit internalPresenceChanged(state);
}

void PresenceData::setLocation(const Utils::Location::Info& info)
{
    if (m_Controller)
        m_Controller->publishLocation(info);
    else
        applyLocation(info);
}

QString PresenceData::location() const
{
    if (!m_Extras)
        return QString();
    const Utils::Location::Info& held = m_Extras->location;
    // A location typed by hand replaces city and country altogether. Otherwise the filled parts
    // are joined: "Oslo" and "Norway" give "Oslo, Norway", and a missing city gives just "Norway".
    if (!held.manualLocation.isEmpty())
        return held.manualLocation;
    QStringList parts;
    for (const QString& part : { held.city, held.country }) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

// Takes the first that exists: the avatar set on this object, the picture at m_AvatarPicture, then
// drawn initials. Without an avatar id the result may be null.
QPixmap PresenceData::getAvatar() const
{
    if (m_Extras && !m_Extras->avatar.isNull())
        return m_Extras->avatar;
    const QPixmap picture = AvatarPainter::picture(m_AvatarPicture);
    if (!picture.isNull() || m_AvatarId.isEmpty())
        return picture;
    return AvatarPainter::avatar(m_AvatarId, m_AvatarName);
}

void PresenceData::setAvatar(const QPixmap& avatar)
{
    // Clearing an avatar that was never set does not create Extras just to hold a null pixmap. The
    // signal below is sent in either case.
    if (m_Extras || !avatar.isNull())
        extras().avatar = avatar;
    emit avatarChanged();
}

void PresenceData::clearAvatar()
{
    if (m_Controller)
        m_Controller->publishAvatarCleared();
    // Only the set avatar goes; getAvatar then falls back to the picture or the initials.
    setAvatar(QPixmap());
}

void PresenceData::setAvatarPathWithUrl(const QString& path, const QString& url)
{
    QPixmap picture;
    // Loading comes first, so a file that is not a picture is neither published nor shown.
    if (!picture.load(path)) {
        ZELCOR_LOG_WARNING << "Not a picture; the avatar stays as it is";
        return;
    }
    if (m_Controller)
        m_Controller->publishAvatar(url);
    setAvatar(picture);
}

void PresenceData::setAvatarPathWithUrl(const QUrl& url)
{
    if (!url.isLocalFile()) {
        ZELCOR_LOG_WARNING << "Not a local file; the avatar stays as it is";
        return;
    }
    setAvatarPathWithUrl(url.toLocalFile(), url.toString());
}

void PresenceData::setAvatarPicture(const QString& path)
{
    if (path == m_AvatarPicture)
        return;
    m_AvatarPicture = path;
    // A set avatar hides this picture in getAvatar, so the change cannot be seen and no signal is
    // due. setAvatarSource follows the same rule.
    if (!m_Extras || m_Extras->avatar.isNull())
        emit avatarChanged();
}

void PresenceData::setAvatarSource(const QString& id, const QString& name)
{
    if (id == m_AvatarId && name == m_AvatarName)
        return;
    m_AvatarId = id;
    m_AvatarName = name;
    if (!m_Extras || m_Extras->avatar.isNull())
        emit avatarChanged();
}

bool PresenceData::applyServerPresence(int state, const QString& statusText)
{
    // An invalid state is ignored, but the status text that came with it is still taken.
    const bool stateChanged = state != m_State && PresenceState::isValid(state);
    const bool textChanged = statusText != m_StatusText;
    // Both fields are written before either signal, so a listener to one already reads the new
    // value of the other. m_Date moves only with the state, not with the text.
    if (stateChanged) {
        m_State = state;
        m_Date = QDateTime::currentDateTimeUtc();
    }
    if (textChanged)
        m_StatusText = statusText;
    if (stateChanged)
        emit internalPresenceChanged(state);
    if (textChanged)
        emit statusTextChanged(statusText);
    markInitialReceived();
    return stateChanged || textChanged;
}

void PresenceData::applyPublication(
    int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert)
{
    // Compared before the fields are overwritten. The expiry is left out because setExpirationTime
    // compares it and sends its own signal.
    const bool changed = state != m_State || manual != m_Manual || transferNumber != this->transferNumber()
        || silentAlert != m_SilentAlert;
    m_State = state;
    m_Manual = manual;
    // An empty number is written only when Extras exists, where it must clear an older number.
    if (m_Extras || !transferNumber.isEmpty())
        extras().transferNumber = transferNumber;
    m_SilentAlert = silentAlert;
    m_Date = QDateTime::currentDateTimeUtc();
    setExpirationTime(expiration);
    if (changed)
        emit internalPresenceChanged(state);
    markInitialReceived();
}

void PresenceData::applyLocation(const Utils::Location::Info& info)
{
    const Utils::Location::Info held = getLocationInfo();
    // The address is compared on its own as well, so a change of address alone is enough to send
    // the signal.
    const bool changed = info != held || info.address != held.address;
    extras().location = info;
    if (changed)
        emit locationChanged();
}

// Sends its signal once in the object's life; callers run it after their own change signals, so
// listeners find the values in place.
void PresenceData::markInitialReceived()
{
    if (m_InitialReceived)
        return;
    m_InitialReceived = true;
    emit initialPresenceReceivedChanged(true);
}

} // namespace Presence
} // namespace Zelcor
