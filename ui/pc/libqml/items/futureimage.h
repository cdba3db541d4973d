#pragma once
// The QML item "FutureImage": paints a picture that the screen-capture library delivers later,
// and, with a reload interval, asks again after each picture so that a preview stays live.

#include "orsk/future.h"

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QSharedPointer>
#include <QTimer>

// What reload() asks the capture library for.
struct ImageSource
{
    enum Type { Unavailable = 0, WindowImage = 1, ApplicationImage = 2, DisplayImage = 3, ScraperImage = 4 };

    Type type = Unavailable;
    // Window, process or display identifier; for ScraperImage the scraping object's address.
    qint64 id = -1;
    // ScraperImage only: the scraping object itself, guarded, since the share may delete it
    // between two reloads.
    QPointer<QObject> scraper;
};

Q_DECLARE_METATYPE(ImageSource)

class FutureImage : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ getBackgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(bool imageLoaded READ isImageLoaded NOTIFY imageLoadedChanged)
    Q_PROPERTY(int reloadInterval READ getReloadInterval WRITE setReloadInterval NOTIFY reloadIntervalChanged)

public:
    explicit FutureImage(QQuickItem* parent = nullptr);
    ~FutureImage() override;

    QColor getBackgroundColor() const { return m_BackgroundColor; }
    bool isImageLoaded() const;
    int getReloadInterval() const { return m_ReloadTimer.interval(); }

    void paint(QPainter* painter) override;

signals:
    void loadingFailed();
    void loadingSuccess();
    void imageLoadedChanged();
    void reloadIntervalChanged();

public slots:
    void setBackgroundColor(QColor color);
    void setImage(QSharedPointer<OrskClient::Future<QImage>> image);
    void setReloadInterval(int interval);
    void reload();
    void loadFromSource(ImageSource source);
    void loadWindowImage(qlonglong windowId);
    void loadApplicationImage(qlonglong pid);
    void loadDisplayImage(qlonglong windowId);
    void loadFromScraper(QObject* object);
    virtual void doUpdate();

private:
    // True once the scraping object we were given has been deleted.
    bool scraperGone() const;

    QSharedPointer<OrskClient::Future<QImage>> m_Image;
    ImageSource m_ImageSource;
    QColor m_BackgroundColor;
    QTimer m_ReloadTimer;
};
