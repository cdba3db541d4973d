#pragma once
// A future carrying a value (a captured picture). The value is written by the producer, usually
// on one of the library's worker threads, and read by the consumer on the GUI thread; both sides
// go through the future's own mutex. The mutex is recursive, so a reader may hold it across
// getState() and getResult().

#include "orsk/future_base.h"

#include <QMutex>
#include <QMutexLocker>

namespace OrskClient {

template <typename T> class Future : public FutureBase
{
public:
    explicit Future(QObject* parent = nullptr)
        : FutureBase(parent)
    { }

    QRecursiveMutex* getMutex() const { return &m_Mutex; }

    // A copy of the value; a default-constructed one until the future has succeeded.
    T getResult() const
    {
        QMutexLocker locker(&m_Mutex);
        return m_Value;
    }

    // Producer side: stores the value and succeeds. Only the first completion counts.
    bool setResult(const T& value)
    {
        QMutexLocker locker(&m_Mutex);
        if (getState() != Pending)
            return false;
        m_Value = value;
        return finish(true);
    }

    // Producer side: fails the future. Only the first completion counts.
    bool setFailed()
    {
        QMutexLocker locker(&m_Mutex);
        return finish(false);
    }

private:
    mutable QRecursiveMutex m_Mutex;
    T m_Value {};
};

} // namespace OrskClient
