#include "zelcor/utils/destruction_observer.h"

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
    m_Object = object;
    if (object) {
        // Direct: the handle must read null at once, even when the object dies on another thread.
        m_Connection
            = connect(object, &QObject::destroyed, this, &DestructionObserver::observedDestroyed, Qt::DirectConnection);
    }
}

} // namespace Utils
} // namespace Zelcor
