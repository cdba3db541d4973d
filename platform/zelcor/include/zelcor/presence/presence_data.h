#pragma once
// What is known of one person's presence: availability, status text, expiry of an advanced state,
// location, picture. The session keeps it current from the server; the user's own presence data
// also publishes (through the presence controller, which records every publication).

#include "zelcor/presence/presence_state.h"
#include "zelcor/utils/location.h"

#include <QDateTime>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace Zelcor {
namespace Controllers {
class IPresenceController;
}
namespace Presence {

class PresenceData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int availability READ internalPresence NOTIFY internalPresenceChanged)
    Q_PROPERTY(int internalPresence READ internalPresence NOTIFY internalPresenceChanged)
    Q_PROPERTY(bool online READ online NOTIFY internalPresenceChanged)
    Q_PROPERTY(bool isManual READ isManual NOTIFY internalPresenceChanged)
    Q_PROPERTY(QDateTime expiry READ expirationTime NOTIFY expirationTimeChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(QDateTime date READ date NOTIFY internalPresenceChanged)
    Q_PROPERTY(QString status READ statusText WRITE setStatusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString statusText READ statusText WRITE setStatusText NOTIFY statusTextChanged)
    Q_PROPERTY(QString transferNumber READ transferNumber NOTIFY internalPresenceChanged)
    Q_PROPERTY(bool silentAlert READ silentAlert NOTIFY internalPresenceChanged)
    Q_PROPERTY(QStringList resources READ getResourceCaps NOTIFY internalPresenceChanged)
    Q_PROPERTY(bool initialPresenceReceived READ initialPresenceReceived NOTIFY initialPresenceReceivedChanged)
    Q_PROPERTY(QString avatarId READ getAvatarId NOTIFY avatarChanged)
public:
    explicit PresenceData(QObject* parent = nullptr);

    // ---- availability
    int internalPresence() const { return m_State; }
    bool online() const { return PresenceState::isOnline(m_State); }
    bool isManual() const { return m_Manual; }
    QDateTime date() const { return m_Date; }
    QString transferNumber() const { return m_Extras ? m_Extras->transferNumber : QString(); }
    bool silentAlert() const { return m_SilentAlert; }
    QStringList getResourceCaps() const { return m_Extras ? m_Extras->resources : QStringList(); }
    QDateTime expirationTime() const { return m_Extras ? m_Extras->expiration : QDateTime(); }
    QString statusText() const { return m_StatusText; }
    bool initialPresenceReceived() const { return m_InitialReceived; }

    // Publishes the user's own availability: the controller records it and the server's answer
    // comes back as a presence change. Without a controller (someone else's presence) nothing is
    // sent and the call is logged.
    void publishInternalPresence(
        int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert);
    void setExpirationTime(const QDateTime& expiration);
    // Back to automatic presence: expiry, transfer number and silent alert are dropped.
    void deleteCustomPresenceDetails();
    void setStatusText(const QString& text);
    // Sets the state as known here without publishing it (a temporary contact's offline state).
    void setInternalPresence(int state);

    // ---- location
    Utils::Location::Info getLocationInfo() const { return m_Extras ? m_Extras->location : Utils::Location::Info(); }
    // The user's own location: published through the controller.
    void setLocation(const Utils::Location::Info& info);
    // The line lists show: own description or city and country.
    QString location() const;

    // ---- picture: a published one, else the directory's picture of the person, else the drawn
    // initials of the person, else none
    QPixmap getAvatar() const;
    void setAvatar(const QPixmap& avatar);
    QString getAvatarId() const { return m_AvatarId; }
    void clearAvatar();
    void setAvatarPathWithUrl(const QString& path, const QString& url);
    // The picture of a local file the user chose; an address that is no local file is refused.
    Q_INVOKABLE void setAvatarPathWithUrl(const QUrl& url);
    void setApplyCallAvatar(bool apply) { m_ApplyCallAvatar = apply; }
    bool applyCallAvatar() const { return m_ApplyCallAvatar; }

    // ---- filled by the session
    // Applies what the server told; signals only what changed. True when something changed.
    bool applyServerPresence(int state, const QString& statusText);
    void applyPublication(
        int state, bool manual, const QDateTime& expiration, const QString& transferNumber, bool silentAlert);
    void applyLocation(const Utils::Location::Info& info);
    // The person whose initials the drawn picture shows; `id` keeps the picture's colour stable.
    void setAvatarSource(const QString& id, const QString& name);
    // The directory's picture of the person (a resource or file path); empty for none.
    void setAvatarPicture(const QString& path);
    void setController(Controllers::IPresenceController* controller);

signals:
    void internalPresenceChanged(int state);
    void expirationTimeChanged();
    void statusTextChanged(const QString& text);
    void locationChanged();
    void avatarChanged();
    void initialPresenceReceivedChanged(bool received);

private:
    // What only the user's own presence and a few others ever have, made when first set: a roster
    // of thousands holds one presence per contact.
    struct Extras
    {
        QDateTime expiration;
        QString transferNumber;
        QStringList resources;
        Utils::Location::Info location;
        QPixmap avatar;
    };

    void markInitialReceived();
    Extras& extras();

    int m_State = PresenceState::Offline;
    bool m_Manual = false;
    bool m_SilentAlert = false;
    bool m_InitialReceived = false;
    bool m_ApplyCallAvatar = false;
    QDateTime m_Date;
    QString m_StatusText;
    QString m_AvatarId;
    QString m_AvatarName;
    QString m_AvatarPicture;
    std::unique_ptr<Extras> m_Extras;
    QPointer<Controllers::IPresenceController> m_Controller;
};

} // namespace Presence
} // namespace Zelcor
