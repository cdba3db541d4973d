#pragma once
// One source that can be captured again and again: a display, an application or a window.
// A share keeps one as its current source and asks it for the latest capture.

#include "orsk/future.h"

#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace OrskClient {

class ScrapingObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SourceType sourceType READ getSourceType CONSTANT)
    Q_PROPERTY(qint64 sourceId READ getSourceId CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)

public:
    enum SourceType { Display = 0, Application = 1, Window = 2 };
    Q_ENUM(SourceType)

    // sourceId: the display index, the process id or the window id, as for ScrapingObjectManager.
    ScrapingObject(SourceType sourceType, qint64 sourceId, const QString& name, QObject* parent = nullptr);
    ~ScrapingObject() override;

    SourceType getSourceType() const { return m_SourceType; }
    qint64 getSourceId() const { return m_SourceId; }
    QString getName() const { return m_Name; }

    // A new capture of the source; fails when the source no longer exists or gives no picture.
    QSharedPointer<Future<QImage>> getScrape() const;

private:
    const SourceType m_SourceType;
    const qint64 m_SourceId;
    const QString m_Name;
};

} // namespace OrskClient
