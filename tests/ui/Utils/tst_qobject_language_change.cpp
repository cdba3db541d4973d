// Objects that are not windows receive the language change through their subscription: once
// each, in subscription order, and never after they are gone.

#include "Utils/qobject_language_change.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

// Records the name of a Subscriber whenever a language change reaches it, so the tests can compare
// who was called and in what order. The list is shared by all tests: init empties it before each
// one, and cleanup destroys the subscription instance so that the next test starts without any.
// changeLanguage sends the event to the application object, from where the instance has to hand it
// on to its subscribers.
QStringList calls;

class Subscriber : public QObject
{
public:
    explicit Subscriber(const QString& name) { setObjectName(name); }
    // Deleted by this subscriber when it hears of the change.
    QPointer<QObject> victim;

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            calls << objectName();
            // The pointer is null when no victim was set or when it is already gone, and deleting
            // null does nothing.
            delete victim.data();
        }
        return QObject::event(event);
    }
};

// What installing or reloading a translator does.
void changeLanguage()
{
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    // Lets deliveries that were posted and not made directly arrive before the caller looks at the
    // result.
    QCoreApplication::processEvents();
}

} // namespace

class TestQObjectLanguageChange : public QObject
{
    Q_OBJECT
private slots:
    void init() { calls.clear(); }
    void cleanup() { Utils::QObjectLanguageChange::destroyInstance(); }

    void subscribersHearInOrderOnce()
    {
        Subscriber first(QStringLiteral("first"));
        Subscriber second(QStringLiteral("second"));
        Subscriber third(QStringLiteral("third"));
        QVERIFY(!Utils::QObjectLanguageChange::instance());
        // A null subscriber is ignored early enough that not even the instance is created.
        Utils::QObjectLanguageChange::Subscribe(nullptr);
        QVERIFY(!Utils::QObjectLanguageChange::instance());
        // Five subscriptions from three objects: a repeated one is dropped and keeps its first
        // place, which leaves first, second, third.
        for (QObject* subscriber : { &first, &second, &first, &third, &second })
            Utils::QObjectLanguageChange::Subscribe(subscriber);
        QCOMPARE(Utils::QObjectLanguageChange::instance()->subscribers(), QList<QObject*>({ &first, &second, &third }));

        changeLanguage();
        QCOMPARE(calls, QStringList({ QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") }));

        // Other changes are not handed on.
        calls.clear();
        QEvent fontChange(QEvent::ApplicationFontChange);
        QCoreApplication::sendEvent(qApp, &fontChange);
        QCoreApplication::processEvents();
        QVERIFY(calls.isEmpty());
    }

    void goneSubscribersHearNothing()
    {
        Subscriber first(QStringLiteral("first"));
        // These two are on the heap because the test deletes them while the subscriptions exist.
        auto* second = new Subscriber(QStringLiteral("second"));
        auto* third = new Subscriber(QStringLiteral("third"));
        Subscriber fourth(QStringLiteral("fourth"));
        for (QObject* subscriber : { static_cast<QObject*>(&first), static_cast<QObject*>(second),
                 static_cast<QObject*>(third), static_cast<QObject*>(&fourth) })
            Utils::QObjectLanguageChange::Subscribe(subscriber);

        delete second;
        // The list is read without a turn of the event loop, so a destroyed object has to leave it
        // at once.
        QCOMPARE(Utils::QObjectLanguageChange::instance()->subscribers(), QList<QObject*>({ &first, third, &fourth }));

        // One that an earlier subscriber deletes during the delivery is not called any more.
        first.victim = third;
        changeLanguage();
        // The fourth is still called: losing the third in the middle of the delivery must neither
        // stop it nor skip the one that follows.
        QCOMPARE(calls, QStringList({ QStringLiteral("first"), QStringLiteral("fourth") }));
        QCOMPARE(Utils::QObjectLanguageChange::instance()->subscribers(), QList<QObject*>({ &first, &fourth }));
    }

    void destroyingTheInstanceEndsSubscriptions()
    {
        Subscriber first(QStringLiteral("first"));
        Utils::QObjectLanguageChange::Subscribe(&first);
        Utils::QObjectLanguageChange::destroyInstance();
        QVERIFY(!Utils::QObjectLanguageChange::instance());
        // The subscriber is still alive here, but with the instance gone nobody hands the event on
        // to it.
        changeLanguage();
        QVERIFY(calls.isEmpty());

        // A later subscription starts a new list.
        Utils::QObjectLanguageChange::Subscribe(&first);
        QCOMPARE(Utils::QObjectLanguageChange::instance()->subscribers(), QList<QObject*>({ &first }));
        changeLanguage();
        QCOMPARE(calls, QStringList({ QStringLiteral("first") }));
    }
};

int main(int argc, char** argv)
{
    // The application object has to exist before the tests run, since the language change is sent
    // to it.
    QApplication application(argc, argv);
    TestQObjectLanguageChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qobject_language_change.moc"
