#pragma once
// The session's QML image provider "avatars": a contact's picture by the avatar id of its
// presence, or the default picture the id's ending names ("/small", "/call", "/group", ...),
// drawn by the branded provider. With the 2D renderer the picture is cut to the round avatar
// mask here; with OpenGL, QML applies the mask itself.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QQuickImageProvider>

namespace Zelcor {
namespace Presence {
class PresenceOnDemandHandler;
}
} // namespace Zelcor

namespace Providers {

class AvatarImageProvider : public QObject, public QQuickImageProvider
{
    Q_OBJECT
public:
    AvatarImageProvider(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Zelcor::Presence::PresenceOnDemandHandler* podHandler, QObject* parent = nullptr);

    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The default picture path of an id, by its ending.
    static QString defaultAvatarPath(const QString& id);

public slots:
    void onPODHandlerChanged(Zelcor::Presence::PresenceOnDemandHandler* handler);

private:
    QPixmap contactAvatar(const QString& key) const;

    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Zelcor::Presence::PresenceOnDemandHandler> m_PODHandler;
    QPixmap m_AvatarMask;
};

} // namespace Providers
