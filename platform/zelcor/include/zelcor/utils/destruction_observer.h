#pragma once
// Watches one object and reads as null once that object is destroyed. A copy watches the same
// object. The watched object is never owned. Only a handle that someone asks to be told of the
// destruction (observedDestroyed) connects to the object: a connection leaves bookkeeping on the
// object for the rest of its life, and thousands of contacts pass through handles.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Utils {

class DestructionObserver : public QObject
{
    Q_OBJECT
public:
    explicit DestructionObserver(QObject* object = nullptr);
    DestructionObserver(const DestructionObserver& other);
    DestructionObserver& operator=(const DestructionObserver& other);
    ~DestructionObserver() override;

    QObject* observed() const { return m_Object.data(); }
    bool isNull() const { return m_Object.isNull(); }
    void observe(QObject* object);

signals:
    void observedDestroyed();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    // Connects to the watched object's destruction, once someone listens for it.
    void follow();

    QPointer<QObject> m_Object;
    QMetaObject::Connection m_Connection;
};

} // namespace Utils
} // namespace Zelcor
