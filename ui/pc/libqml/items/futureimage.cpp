/*
 * Runs a loop of request, wait and paint around a future that holds an image. A load method stores
 * the source and calls reload, which asks the capture library for a future and hands it to
 * setImage; success leads to doUpdate, which schedules a repaint and arms the timer, and the timer
 * calls reload again. A future can also be given to setImage directly; while the source is
 * Unavailable, no reload follows it.
 */
#include "libqml/items/futureimage.h"

#include "Utils/app_logging.h"
#include "orsk/scraping_object.h"
#include "orsk/scraping_object_manager.h"

#include <QPainter>

FutureImage::FutureImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_BackgroundColor(Qt::transparent)
{
    // Single shot: each picture arms it anew in doUpdate, so a slow capture stretches the period
    // instead of piling up requests. Interval 0 means no reloads.
    m_ReloadTimer.setSingleShot(true);
    m_ReloadTimer.setInterval(0);
    CHECKED_CONNECT(this, &FutureImage::loadingFailed, this, &FutureImage::imageLoadedChanged);
    CHECKED_CONNECT(this, &FutureImage::loadingSuccess, this, &FutureImage::imageLoadedChanged);
    CHECKED_CONNECT(&m_ReloadTimer, &QTimer::timeout, this, &FutureImage::reload);
}

FutureImage::~FutureImage() = default;

bool FutureImage::isImageLoaded() const
{
    return m_Image && m_Image->getState() == OrskClient::FutureBase::Succeeded;
}

bool FutureImage::scraperGone() const
{
    // The id keeps the address after the guarded pointer has cleared itself, so a nonzero id with
    // a null pointer means deleted; id 0 means that no object was given.
    return m_ImageSource.type == ImageSource::ScraperImage && m_ImageSource.id != 0 && !m_ImageSource.scraper;
}

void FutureImage::setBackgroundColor(QColor color)
{
    m_BackgroundColor = color;
    doUpdate();
}

void FutureImage::setImage(QSharedPointer<OrskClient::Future<QImage>> image)
{
    // A replaced future may still finish later; its signals must no longer reach this item.
    if (m_Image)
        m_Image->disconnect(this);
    m_Image = image;
    if (m_Image) {
        switch (m_Image->getState()) {
        case OrskClient::FutureBase::Pending:
            // Connected before loadingSuccess, so that the repaint is scheduled and the timer
            // armed by the time that signal's receivers run.
            CHECKED_CONNECT(m_Image.data(), &OrskClient::FutureBase::success, this, &FutureImage::doUpdate);
            CHECKED_CONNECT(m_Image.data(), &OrskClient::FutureBase::success, this, &FutureImage::loadingSuccess);
            CHECKED_CONNECT(m_Image.data(), &OrskClient::FutureBase::failure, this, &FutureImage::loadingFailed);
            break;
        case OrskClient::FutureBase::Succeeded:
            doUpdate();
            emit loadingSuccess(); // doUpdate() armed the next reload
            break;
        default:
            emit loadingFailed();
            break;
        }
    }
    emit imageLoadedChanged();
}

void FutureImage::setReloadInterval(int interval)
{
    if (interval == m_ReloadTimer.interval())
        return;
    m_ReloadTimer.setInterval(interval);
    emit reloadIntervalChanged();
}

void FutureImage::reload()
{
    ASSERT_RETURN(m_ImageSource.type != ImageSource::Unavailable);

    QSharedPointer<OrskClient::Future<QImage>> future;
    switch (m_ImageSource.type) {
    case ImageSource::WindowImage:
        future = OrskClient::ScrapingObjectManager::asyncGetWindowImage(m_ImageSource.id);
        break;
    case ImageSource::ApplicationImage:
        future = OrskClient::ScrapingObjectManager::asyncGetApplicationImage(m_ImageSource.id);
        break;
    case ImageSource::DisplayImage:
        future = OrskClient::ScrapingObjectManager::asyncGetDisplayImage(m_ImageSource.id);
        break;
    case ImageSource::ScraperImage: {
        // The share deletes its sources when it ends; never reach through a stale address.
        if (scraperGone()) {
            LOG_INFO << "FutureImage: the scraping object is gone, reloads stop";
            m_ReloadTimer.stop();
            return;
        }
        auto* scraper = qobject_cast<OrskClient::ScrapingObject*>(m_ImageSource.scraper.data());
        ASSERT_RETURN(scraper);
        future = scraper->getScrape();
        break;
    }
    case ImageSource::Unavailable:
        return;
    }
    setImage(future);
}

void FutureImage::loadFromSource(ImageSource source)
{
    // Stored first, since reload takes its request from here.
    m_ImageSource = source;
    reload();
}

void FutureImage::loadWindowImage(qlonglong windowId)
{
    loadFromSource(ImageSource { ImageSource::WindowImage, windowId, nullptr });
}

void FutureImage::loadApplicationImage(qlonglong pid)
{
    loadFromSource(ImageSource { ImageSource::ApplicationImage, pid, nullptr });
}

void FutureImage::loadDisplayImage(qlonglong windowId)
{
    loadFromSource(ImageSource { ImageSource::DisplayImage, windowId, nullptr });
}

void FutureImage::loadFromScraper(QObject* object)
{
    // The address serves scraperGone as a mark and is never turned back into a pointer; access
    // goes through the guarded pointer.
    loadFromSource(
        ImageSource { ImageSource::ScraperImage, static_cast<qint64>(reinterpret_cast<quintptr>(object)), object });
}

void FutureImage::doUpdate()
{
    update();
    if (m_ImageSource.type != ImageSource::Unavailable && m_ReloadTimer.interval() > 0 && !scraperGone())
        m_ReloadTimer.start();
}

void FutureImage::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area(0, 0, static_cast<int>(width()), static_cast<int>(height()));
    painter->fillRect(area, m_BackgroundColor);
    if (!m_Image || m_Image->getState() != OrskClient::FutureBase::Succeeded)
        return;

    QImage picture;
    {
        // The library may still touch its future from a worker thread; copy under its lock.
        QMutexLocker locker(m_Image->getMutex());
        // The copy duplicates the pixels; a plain assignment would share them with the future, and
        // the drawing below runs after the lock is released.
        picture = m_Image->getResult().copy();
    }
    if (picture.isNull())
        return;
    // Fits the whole picture and centres it: 1920 by 1080 in an item of 400 by 300 becomes 400 by
    // 225, with 37.5 left above and below.
    QRectF target(QPointF(0, 0), QSizeF(picture.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio));
    target.moveCenter(QRectF(0, 0, width(), height()).center());
    painter->drawImage(target, picture);
}
