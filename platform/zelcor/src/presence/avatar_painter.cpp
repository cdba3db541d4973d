/*
 * Makes round initials avatars and scaled pictures, and keeps both in one cache shared by the
 * whole process. avatar draws from an id and a name, while picture loads a resource or file; each
 * looks in the cache before doing any work. Both return a null pixmap without a QGuiApplication,
 * which QPixmap needs. Nothing is ever taken out of the cache, so each new id, name, path or size
 * adds an entry.
 */
#include "presence/avatar_painter.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>

namespace Zelcor {
namespace Presence {
namespace {

// Calm, readable colours under white text.
const QRgb palette[]
    = { 0xff1e6f9f, 0xff2e7d32, 0xff6a1b9a, 0xffad1457, 0xffef6c00, 0xff00838f, 0xff5d4037, 0xff3949ab };

QHash<QString, QPixmap>& cache()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

// A picture file larger than this is not a person's picture.
const qint64 MaxPictureBytes = 4 * 1024 * 1024;

bool isReadablePicture(const QString& path)
{
    // Paths starting with ":" are Qt resources built into the program, so the size limit is not
    // applied to them.
    if (path.startsWith(QLatin1Char(':')))
        return true;
    const QFileInfo file(path);
    return file.isFile() && file.size() <= MaxPictureBytes;
}

} // namespace

QString AvatarPainter::initials(const QString& name)
{
    QString letters;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Words that start with a sign are passed over: "Ann (Sales) Example" gives "AE". Only the
        // first two fitting words count, so "Ann Mary Example" gives "AM".
        if (word.at(0).isLetterOrNumber())
            letters += word.at(0).toUpper();
        if (letters.size() == 2)
            break;
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

QPixmap AvatarPainter::avatar(const QString& id, const QString& name, int size)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    // The name is part of the key because the initials come from it; a renamed person gets a new
    // picture, in the same colour.
    const QString key = QStringLiteral("%1|%2|%3").arg(id, name).arg(size);
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The remainder is 0 to 7 for the eight colours, and adding to the palette shifts the colour
    // of many ids.
    painter.setBrush(QColor(palette[qHash(id) % (sizeof(palette) / sizeof(palette[0]))]));
    painter.drawEllipse(image.rect());
    QFont font = painter.font();
    // Two fifths of the disc: 38 pixels for the default size of 96.
    font.setPixelSize(size * 2 / 5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, initials(name));
    painter.end();

    const QPixmap picture = QPixmap::fromImage(image);
    cache().insert(key, picture);
    return picture;
}

QPixmap AvatarPainter::picture(const QString& path, int size)
{
    if (path.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QPixmap();
    const QString key = QStringLiteral("picture|%1|%2").arg(path).arg(size);
    auto found = cache().constFind(key);
    if (found != cache().constEnd())
        return *found;
    QPixmap picture;
    // The proportions are kept, so a 200 by 100 picture at size 96 becomes 96 by 48.
    if (isReadablePicture(path) && picture.load(path))
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A picture that cannot be read is not tried again.
    cache().insert(key, picture);
    return picture;
}

} // namespace Presence
} // namespace Zelcor
