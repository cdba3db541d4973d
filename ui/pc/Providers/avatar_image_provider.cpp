/*
 * Turns an avatar id into a picture. The part before the first slash is the key that contactAvatar
 * looks up among contacts and on-demand presence; if that yields no picture, the whole id's ending
 * selects a default one from BrandedImageProvider. requestPixmap then scales the result and, with
 * the 2D renderer, cuts it to the mask.
 */
#include "Providers/avatar_image_provider.h"

#include "Providers/branded_image_provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/setting/settings.h"

#include <QPainter>

namespace Providers {
namespace {

// Contacts whose field 31 holds the avatar key are found by it when the key is no contact key.
const int avatarKeyField = 31;

} // namespace

AvatarImageProvider::AvatarImageProvider(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
    Zelcor::Presence::PresenceOnDemandHandler* podHandler, QObject* parent)
    : QObject(parent)
    , QQuickImageProvider(QQuickImageProvider::Pixmap)
    , m_Contacts(contacts)
    , m_PODHandler(podHandler)
    , m_AvatarMask(QStringLiteral(":/windows/MainWindow/avatarmask.svg"))
{ }

void AvatarImageProvider::onPODHandlerChanged(Zelcor::Presence::PresenceOnDemandHandler* handler)
{
    // The QPointer turns null when the handler is deleted, and contactAvatar then skips the
    // on-demand lookup.
    m_PODHandler = handler;
}

QString AvatarImageProvider::defaultAvatarPath(const QString& id)
{
    // The first match wins, so a longer ending must stand before the shorter one it contains:
    // "x/small/call" also ends with "/call" and would otherwise get the large picture.
    static const QList<QPair<QString, QString>> endings {
        { QStringLiteral("/small/call"), QStringLiteral(":/presence/avatar_callonly_small.png") },
        { QStringLiteral("/call"), QStringLiteral(":/presence/avatar_callonly.png") },
        { QStringLiteral("/small/group"), QStringLiteral(":/presence/avatar_group_small.png") },
        { QStringLiteral("/group"), QStringLiteral(":/presence/avatar_group.png") },
        { QStringLiteral("/small/publicroom"), QStringLiteral(":/presence/avatar_publicroom.png") },
        { QStringLiteral("/small"), QStringLiteral(":/presence/avatar_small.png") },
    };
    for (const auto& ending : endings) {
        if (id.endsWith(ending.first))
            return ending.second;
    }
    return QStringLiteral(":/presence/avatar.png");
}

// Tries the key as a contact key, then as the value of the avatar key field, then as the own
// contact's key. A null pixmap means no picture was found.
QPixmap AvatarImageProvider::contactAvatar(const QString& key) const
{
    QPixmap avatar;
    Zelcor::Contacts::Contacts* contacts = m_Contacts.data();
    if (!contacts)
        return avatar;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> contact = contacts->getContactByKey(key);
    if (!contact)
        contact = contacts->getContactByFieldValue(avatarKeyField, QVariant(key));
    if (!contact) {
        // The user's own picture is asked for by the own contact's key.
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::IContact> own = contacts->getContact(0);
        // The empty check keeps an id without a key from matching an own contact whose key is
        // empty.
        if (own && !key.isEmpty() && own->key() == key)
            contact = own;
    }
    // The on-demand handler is asked only when there is no contact or it has no presence data. A
    // contact whose presence has no picture goes straight to the default.
    Zelcor::Presence::PresenceData* presence = contact ? contact->getPresenceData() : nullptr;
    if (presence)
        avatar = presence->getAvatar();
    else if (m_PODHandler) {
        if (Zelcor::Presence::PresenceData* onDemand = m_PODHandler->getPresence(key))
            avatar = onDemand->getAvatar();
    }
    return avatar;
}

QPixmap AvatarImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    // "k7/small/call" gives the key "k7"; "/small" gives an empty key.
    QPixmap avatar = contactAvatar(id.section(QLatin1Char('/'), 0, 0));
    if (avatar.isNull()) {
        QSize defaultSize;
        // requestImage drops everything up to the first slash, so ":/presence/avatar.png" is
        // looked up as "presence/avatar.png", just as if ":" were the palette number.
        avatar = QPixmap::fromImage(
            BrandedImageProvider::instance()->requestImage(defaultAvatarPath(id), &defaultSize, requestedSize));
    }
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && !avatar.isNull()) {
        // The proportions are kept: a 200x100 picture asked for at 50x50 becomes 50x25.
        avatar = avatar.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (Zelcor::Setting::Settings::is2dRendererEnabled()) {
            // The canvas has the full requested size and starts transparent, so parts the scaled
            // picture doesn't cover stay clear.
            QPixmap masked(requestedSize);
            masked.fill(Qt::transparent);
            QPainter painter(&masked);
            painter.setOpacity(1.0);
            painter.drawPixmap(0, 0, avatar);
            // DestinationIn keeps the picture already drawn and multiplies its alpha by the
            // mask's, so it vanishes where the mask is transparent.
            painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            painter.drawPixmap(0, 0, m_AvatarMask.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            painter.end();
            avatar = masked;
        }
    }
    // Set last, because scaling and masking can both change the size.
    if (size)
        *size = avatar.size();
    return avatar;
}

} // namespace Providers
