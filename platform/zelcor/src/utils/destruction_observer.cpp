#include "zelcor/utils/destruction_observer.h"

#include <QMetaMethod>

namespace Zelcor {
namespace Utils {

DestructionObserver::DestructionObserver(QObject* object)
{
    observe(object);
}

DestructionObserver::DestructionObserver(const DestructionObserver& other)
    : QObject()
{
    observe(other.observed());
}

DestructionObserver& DestructionObserver::operator=(const DestructionObserver& other)
{
    if (this != &other)
        observe(other.observed());
    return *this;
}

DestructionObserver::~DestructionObserver()
{
    disconnect(m_Connection);
}

void DestructionObserver::observe(QObject* object)
{
    disconnect(m_Connection);
    m_Connection = QMetaObject::Connection();
    m_Object = object;
    if (isSignalConnected(QMetaMethod::fromSignal(&DestructionObserver::observedDestroyed)))
        follow();
}

void DestructionObserver::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&DestructionObserver::observedDestroyed))
        follow();
    QObject::connectNotify(signal);
}

void DestructionObserver::follow()
{
    // The handle reads null through its guarded pointer; the signal is all the connection is for.
    // Direct: it is emitted at once, even when the object dies on another thread.
    if (!m_Connection && m_Object) {
        m_Connection = connect(
            m_Object.data(), &QObject::destroyed, this, &DestructionObserver::observedDestroyed, Qt::DirectConnection);
    }
}

} // namespace Utils
} // namespace Zelcor
