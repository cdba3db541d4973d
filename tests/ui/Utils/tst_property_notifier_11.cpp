// Callables run from slots: once at once and on every signal while sender and parent live, or
// by name as a queued call; computed notifiers announce what their callables say.

#include "Utils/property_notifier_11.h"
#include "log_file.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Checks when stored callables run and what computed notifiers announce. Watched plays the sender:
// setOn stores the value and emits the property's notify signal without comparing old and new,
// while poked belongs to no property. The tests count runs through captured locals, then take the
// parent or the sender away, so the count shows whether the connection ended.
class Watched : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool on MEMBER m_On NOTIFY onChanged)
public:
    void setOn(bool on)
    {
        m_On = on;
        emit onChanged();
    }

signals:
    void onChanged();
    void poked(int value);

private:
    bool m_On = false;
};

} // namespace

class TestPropertyNotifier11 : public QObject
{
    Q_OBJECT

private slots:
    void connectAndExecRunsUntilSenderOrParentGoes()
    {
        int calls = 0;
        Watched sender;
        auto parent = std::make_unique<QObject>();
        // The callable takes no argument although poked carries an int; the value is dropped.
        Utils::Functor::connectAndExec([&calls]() { ++calls; }, parent.get(), &sender, &Watched::poked);
        // The first run happens inside connectAndExec, before any signal; two emissions then bring
        // the count to 3.
        QCOMPARE(calls, 1);
        emit sender.poked(7);
        emit sender.poked(8);
        QCOMPARE(calls, 3);
        parent.reset();
        emit sender.poked(9);
        QCOMPARE(calls, 3);

        // The sender going ends it the same way; a missing parent is logged and runs all the same.
        TestSupport::LogFile log;
        int orphanCalls = 0;
        auto orphanSender = std::make_unique<Watched>();
        // With a null parent nothing else owns the functor, so the test holds it in a unique_ptr.
        std::unique_ptr<Utils::Functor> orphan(Utils::Functor::connectAndExec(
            [&orphanCalls]() { ++orphanCalls; }, nullptr, orphanSender.get(), &Watched::poked));
        QCOMPARE(orphanCalls, 1);
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 1);
        orphanSender.reset();
        // The callable outlives its sender: a direct exec still takes the count from 1 to 2.
        orphan->exec();
        QCOMPARE(orphanCalls, 2);
    }

    void queuedExecByNameRunsInTheNextTurn()
    {
        int calls = 0;
        QObject parent;
        auto* functor = new Utils::Functor([&calls]() { ++calls; }, &parent);
        // Calling by name needs exec to be known to the meta-object. Being queued, it leaves the
        // count at 0 until the event loop turns.
        QVERIFY(QMetaObject::invokeMethod(functor, "exec", Qt::QueuedConnection));
        QCOMPARE(calls, 0);
        QTRY_COMPARE(calls, 1);
    }

    void computedNotifierAnnouncesItsGetters()
    {
        Watched watched;
        Utils::PropertyNotifier11 notifier(&watched, "on", QMetaType::Bool, nullptr);
        QVERIFY(!notifier.getAsBool());
        watched.setOn(true);
        QVERIFY(notifier.getAsBool());

        notifier.setBoolGetter([]() { return false; });
        QVERIFY(!notifier.getAsBool());
        // The getter inverts the property, so the two cannot be confused: setOn(false) has to
        // announce true.
        notifier.setBoolGetter([&watched]() { return !watched.property("on").toBool(); });
        QSignalSpy changed(&notifier, qOverload<bool>(&Zelcor::Utils::PropertyNotifier::changed));
        watched.setOn(false);
        // The number of announcements is left open; the last one has to carry the getter's answer.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.last().at(0).toBool(), true);

        QVERIFY(!notifier.getAsObject());
        notifier.setObjectGetter([&watched]() { return &watched; });
        QCOMPARE(notifier.getAsObject(), &watched);
    }
};

QTEST_MAIN(TestPropertyNotifier11)
#include "tst_property_notifier_11.moc"
