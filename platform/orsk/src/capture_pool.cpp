/*
 * Creates the pool lazily and holds it in a pointer that turns null when the application deletes
 * it.
 */
#include "capture_pool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

namespace OrskClient {

QThreadPool* CapturePool::instance()
{
    static QPointer<QThreadPool> pool; // touched on the GUI thread only
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    if (!pool) {
        pool = new QThreadPool(app);
        // At most two jobs run together; a thread idle for five seconds ends.
        pool->setMaxThreadCount(2);
        pool->setExpiryTimeout(5000);
    }
    return pool;
}

} // namespace OrskClient
