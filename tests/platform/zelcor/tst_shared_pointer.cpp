// Handles of core objects read null once the object is gone, and copies watch the same object.

#include "zelcor/utils/const_shared_pointer.h"
#include "zelcor/utils/shared_pointer.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using Zelcor::Utils::SharedPointer;
namespace Const = Zelcor::Utils::Const;

// A plain object to be watched; its value shows that a handle reaches the object itself.
class Watched : public QObject
{
    Q_OBJECT
public:
    int value = 42;
};

class TestSharedPointer : public QObject
{
    Q_OBJECT
private slots:
    void copiesWatchTheSameObject()
    {
        auto* object = new Watched;
        SharedPointer<Watched> first(object);
        SharedPointer<Watched> copy(first);
        SharedPointer<Watched> assigned;
        QVERIFY(assigned.isNull());
        assigned = copy;
        // A read-only handle can be made from a writable one and watches the same object.
        Const::SharedPointer<Watched> readOnly(first);
        QCOMPARE(copy.data(), object);
        QCOMPARE(assigned->value, 42);
        QCOMPARE(readOnly->value, 42);
        QVERIFY(first == assigned);

        // The spy sits on a copy, since each handle has to notice the destruction itself.
        QSignalSpy destroyed(&copy, &Zelcor::Utils::DestructionObserver::observedDestroyed);
        delete object;
        QCOMPARE(destroyed.count(), 1);
        for (const Zelcor::Utils::DestructionObserver* handle :
            std::initializer_list<const Zelcor::Utils::DestructionObserver*> { &first, &copy, &assigned, &readOnly })
            QVERIFY(handle->isNull());
        QVERIFY(!first);
        QCOMPARE(copy.data(), nullptr);
    }

    void reassignedHandleForgetsTheOldObject()
    {
        Watched a;
        auto* b = new Watched;
        SharedPointer<Watched> handle(b);
        handle = SharedPointer<Watched>(&a);
        // From here on only the end of a may be announced; deleting b, which the handle has let
        // go, must stay silent.
        QSignalSpy destroyed(&handle, &Zelcor::Utils::DestructionObserver::observedDestroyed);
        delete b;
        QCOMPARE(destroyed.count(), 0);
        QCOMPARE(handle.data(), &a);
    }

    void objectDestroyedOnAnotherThread()
    {
        QThread thread;
        auto* object = new Watched;
        object->moveToThread(&thread);
        SharedPointer<Watched> handle(object);
        // The object lives in the other thread, so deleteLater runs there and it is destroyed
        // outside the test's thread.
        QObject::connect(&thread, &QThread::started, object, &QObject::deleteLater);
        thread.start();
        // The check is repeated while events are processed, as the handle may turn null at any
        // later moment.
        QTRY_VERIFY(handle.isNull());
        // A QThread must not be destroyed while running, so its loop is ended and waited for.
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TestSharedPointer)
#include "tst_shared_pointer.moc"
