#include "orsk/future_base.h"

#include <QMetaObject>

namespace OrskClient {

FutureBase::FutureBase(QObject* parent)
    : QObject(parent)
{ }

FutureBase::~FutureBase() = default;

int FutureBase::getState() const
{
    return m_State.loadAcquire();
}

bool FutureBase::finish(bool succeeded)
{
    if (!m_State.testAndSetOrdered(Pending, succeeded ? Succeeded : Failed))
        return false;
    // Always queued, also from the owning thread: the signal then never runs inside the
    // producer's call, and an event still pending when the future is deleted is dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this, succeeded]() {
            if (succeeded)
                emit success();
            else
                emit failure();
        },
        Qt::QueuedConnection);
    return true;
}

} // namespace OrskClient
