#pragma once
// The untyped part of a future: its state and the two signals that end it.
// A future is completed once, from any thread; its signal is always delivered queued to the
// thread the future lives in, so a receiver that reads getState() and then connects cannot miss it.

#include <QAtomicInt>
#include <QObject>

namespace OrskClient {

class FutureBase : public QObject
{
    Q_OBJECT

public:
    enum State { Pending = 0, Succeeded = 1, Failed = 2 };
    Q_ENUM(State)

    explicit FutureBase(QObject* parent = nullptr);
    ~FutureBase() override;

    // 0 while pending, 1 when it succeeded, 2 when it failed. Safe from any thread.
    int getState() const;

signals:
    void success();
    void failure();

protected:
    // Leaves Pending for Succeeded or Failed; false when the future had already ended.
    bool finish(bool succeeded);

private:
    QAtomicInt m_State { Pending };
};

} // namespace OrskClient
