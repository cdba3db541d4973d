/*
 * Ties a source type and id to the capture that fits them. getScrape() starts a new asynchronous
 * capture on each call and keeps no picture, so two calls give two independent futures.
 */
#include "orsk/scraping_object.h"

#include "orsk/scraping_object_manager.h"

namespace OrskClient {

ScrapingObject::ScrapingObject(SourceType sourceType, qint64 sourceId, const QString& name, QObject* parent)
    : QObject(parent)
    , m_SourceType(sourceType)
    , m_SourceId(sourceId)
    , m_Name(name)
{ }

ScrapingObject::~ScrapingObject() = default;

QSharedPointer<Future<QImage>> ScrapingObject::getScrape() const
{
    switch (m_SourceType) {
    case Display:
        return ScrapingObjectManager::asyncGetDisplayImage(m_SourceId);
    case Application:
        return ScrapingObjectManager::asyncGetApplicationImage(m_SourceId);
    case Window:
        // Window leaves the switch for the return below, which also gives a value outside the
        // enumerators a defined path.
        break;
    }
    return ScrapingObjectManager::asyncGetWindowImage(m_SourceId);
}

} // namespace OrskClient
