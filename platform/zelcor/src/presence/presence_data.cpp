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

void PresenceData::publishInternalPresence(
    int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert)
{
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
    if (expiration == m_Expiration)
        return;
    m_Expiration = expiration;
    emit expirationTimeChanged();
}

void PresenceData::deleteCustomPresenceDetails()
{
    if (m_Controller) {
        m_Controller->publishPresence(m_State, false, QDateTime(), QString(), false);
        return;
    }
    setExpirationTime(QDateTime());
    if (m_TransferNumber.isEmpty() && !m_SilentAlert && !m_Manual)
        return;
    m_TransferNumber.clear();
    m_SilentAlert = false;
    m_Manual = false;
    emit internalPresenceChanged(m_State);
}

void PresenceData::setStatusText(const QString& text)
{
    if (text == m_StatusText)
        return;
    if (m_Controller) {
        m_Controller->publishStatusText(text);
        return;
    }
    m_StatusText = text;
    emit statusTextChanged(text);
}

void PresenceData::setInternalPresence(int state)
{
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
    if (!m_Location.manualLocation.isEmpty())
        return m_Location.manualLocation;
    QStringList parts;
    for (const QString& part : { m_Location.city, m_Location.country }) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

QPixmap PresenceData::getAvatar() const
{
    if (!m_Avatar.isNull())
        return m_Avatar;
    const QPixmap picture = AvatarPainter::picture(m_AvatarPicture);
    if (!picture.isNull() || m_AvatarId.isEmpty())
        return picture;
    return AvatarPainter::avatar(m_AvatarId, m_AvatarName);
}

void PresenceData::setAvatar(const QPixmap& avatar)
{
    m_Avatar = avatar;
    emit avatarChanged();
}

void PresenceData::clearAvatar()
{
    if (m_Controller)
        m_Controller->publishAvatarCleared();
    setAvatar(QPixmap());
}

void PresenceData::setAvatarPathWithUrl(const QString& path, const QString& url)
{
    QPixmap picture;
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
    if (m_Avatar.isNull())
        emit avatarChanged();
}

void PresenceData::setAvatarSource(const QString& id, const QString& name)
{
    if (id == m_AvatarId && name == m_AvatarName)
        return;
    m_AvatarId = id;
    m_AvatarName = name;
    if (m_Avatar.isNull())
        emit avatarChanged();
}

bool PresenceData::applyServerPresence(int state, const QString& statusText)
{
    const bool stateChanged = state != m_State && PresenceState::isValid(state);
    const bool textChanged = statusText != m_StatusText;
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
    const bool changed
        = state != m_State || manual != m_Manual || transferNumber != m_TransferNumber || silentAlert != m_SilentAlert;
    m_State = state;
    m_Manual = manual;
    m_TransferNumber = transferNumber;
    m_SilentAlert = silentAlert;
    m_Date = QDateTime::currentDateTimeUtc();
    setExpirationTime(expiration);
    if (changed)
        emit internalPresenceChanged(state);
    markInitialReceived();
}

void PresenceData::applyLocation(const Utils::Location::Info& info)
{
    const bool changed = info != m_Location || info.address != m_Location.address;
    m_Location = info;
    if (changed)
        emit locationChanged();
}

void PresenceData::markInitialReceived()
{
    if (m_InitialReceived)
        return;
    m_InitialReceived = true;
    emit initialPresenceReceivedChanged(true);
}

} // namespace Presence
} // namespace Zelcor
