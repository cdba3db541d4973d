// Property notifiers and setters: watching a property, following a chain of objects as they are
// replaced, writing a target at once and on every change, and staying safe when the watched
// object is destroyed.

#include "zelcor/utils/property_notifier.h"
#include "zelcor/utils/property_setter.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Zelcor::Utils::PropertyNotifier;
using Zelcor::Utils::PropertySetter;

namespace {
// The object under watch. Its setters emit on each call, even for an equal value, so the signal
// counts in the tests are counts of writes.
class Watched : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY flagChanged)
    // A typed object pointer, as the core objects hand out.
    Q_PROPERTY(Watched* child READ child WRITE setChild NOTIFY childChanged)
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
public:
    QString text() const { return m_Text; }
    void setText(const QString& text)
    {
        m_Text = text;
        emit textChanged();
    }
    bool flag() const { return m_Flag; }
    void setFlag(bool flag)
    {
        m_Flag = flag;
        emit flagChanged();
    }
    Watched* child() const { return m_Child; }
    void setChild(Watched* child)
    {
        m_Child = child;
        emit childChanged();
    }
    int mode() const { return m_Mode; }
    void setMode(int mode)
    {
        m_Mode = mode;
        emit modeChanged();
    }

signals:
    void textChanged();
    void flagChanged();
    void childChanged();
    void modeChanged();

private:
    QString m_Text;
    bool m_Flag = false;
    // Turns null when the child is deleted, but childChanged is not emitted then; whoever follows
    // the child has to notice its end by other means.
    QPointer<Watched> m_Child;
    int m_Mode = 0;
};

// Reads the mode as true only while it equals 3: what the program's computed notifiers do.
class ModeIsThree : public PropertyNotifier
{
public:
    using PropertyNotifier::PropertyNotifier;
    // Only the bool reading is replaced. It builds on the int reading, so it follows the same
    // property.
    bool getAsBool() const override { return getAsInt() == 3; }
};

// Collects the first argument of each recorded signal in order, so that a whole sequence can be
// compared at once.
QList<bool> boolsOf(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& arguments : spy)
        values.append(arguments.at(0).toBool());
    return values;
}
} // namespace

// The tests change properties of Watched objects and check what a PropertyNotifier reads and
// announces, and what a PropertySetter then writes to its target. Notifiers are also chained, the
// object read by one being the provider of the next.
class TestPropertyNotifier : public QObject
{
    Q_OBJECT
private slots:
    void announcesEveryChangeOfTheProperty()
    {
        Watched watched;
        watched.setText(QStringLiteral("Ann"));
        PropertyNotifier notifier(&watched, "text", QMetaType::QString, this);
        QCOMPARE(notifier.getAsString(), QStringLiteral("Ann"));
        // A text reads as true when it is not empty.
        QVERIFY(notifier.getAsBool());
        // The signal changed is overloaded by type, and one change of the property emits both the
        // text and the bool form. Each spy picks its own with qOverload.
        QSignalSpy texts(&notifier, qOverload<const QString&>(&PropertyNotifier::changed));
        QSignalSpy bools(&notifier, qOverload<bool>(&PropertyNotifier::changed));
        watched.setText(QString());
        watched.setText(QStringLiteral("Bob"));
        QCOMPARE(texts.count(), 2);
        QCOMPARE(texts.at(1).at(0).toString(), QStringLiteral("Bob"));
        // The empty text gives false and "Bob" gives true.
        QCOMPARE(boolsOf(bools), (QList<bool> { false, true }));

        // A replaced object is watched instead of the old one.
        Watched other;
        other.setText(QStringLiteral("Carl"));
        // Changing the provider is announced at once with the value of the new object, which makes
        // the third text signal.
        notifier.setProvider(&other);
        QCOMPARE(texts.last().at(0).toString(), QStringLiteral("Carl"));
        watched.setText(QStringLiteral("ignored"));
        QCOMPARE(texts.count(), 3);
    }

    void computedReadingsAreAnnouncedAndWritten()
    {
        Watched watched;
        ModeIsThree notifier(&watched, "mode", QMetaType::Int, this);
        Watched target;
        // The setter follows the overridden bool reading: mode 3 sets the flag of the target and
        // mode 4 clears it.
        PropertySetter setter(&target, "flag", &notifier);
        QSignalSpy bools(&notifier, qOverload<bool>(&PropertyNotifier::changed));
        watched.setMode(3);
        QVERIFY(target.flag());
        watched.setMode(4);
        QVERIFY(!target.flag());
        QCOMPARE(boolsOf(bools), (QList<bool> { true, false }));

        // A joined notifier makes this one read again.
        Watched trigger;
        PropertyNotifier other(&trigger, "flag", QMetaType::Bool, this);
        notifier.connectNotifier(&other);
        // The mode is still 4, so the reading is false again, but the joined notifier makes it
        // announced a third time.
        trigger.setFlag(true);
        QCOMPARE(bools.count(), 3);
    }

    void aChainedNotifierFollowsTheReplacedObject()
    {
        Watched owner;
        Watched first;
        first.setText(QStringLiteral("first"));
        owner.setChild(&first);
        auto* childNotifier = new PropertyNotifier(&owner, "child", QMetaType::QObjectStar, this);
        // Built on another notifier, this one takes the object from it and becomes its child, so
        // no parent is passed.
        auto* textNotifier = new PropertyNotifier(childNotifier, "text", QMetaType::QString);
        QCOMPARE(textNotifier->parent(), childNotifier);
        QCOMPARE(textNotifier->getAsString(), QStringLiteral("first"));
        Watched label;
        PropertySetter setter(&label, "text", textNotifier);
        QCOMPARE(label.text(), QStringLiteral("first")); // written at once

        Watched second;
        second.setText(QStringLiteral("second"));
        // The change runs through the chain: the child notifier reads the new object, the text
        // notifier moves over to it, and the setter writes its text to the label.
        owner.setChild(&second);
        QCOMPARE(label.text(), QStringLiteral("second"));
        // The first object is still alive and still emits, but the chain has let go of it.
        first.setText(QStringLiteral("stale"));
        QCOMPARE(label.text(), QStringLiteral("second"));
        second.setText(QStringLiteral("renamed"));
        QCOMPARE(label.text(), QStringLiteral("renamed"));

        // Without an object the text reads as empty, and that too is written to the label.
        owner.setChild(nullptr);
        QCOMPARE(label.text(), QString());
        QVERIFY(!textNotifier->getAsBool());
        QPointer<PropertyNotifier> chained = textNotifier;
        // The setter is still alive here and outlives the notifier it follows.
        delete childNotifier;
        QVERIFY(!chained); // the chain dies with its parent
    }

    void aDestroyedObjectReadsAsNothing()
    {
        auto* watched = new Watched;
        watched->setFlag(true);
        auto* child = new Watched;
        child->setText(QStringLiteral("inside"));
        watched->setChild(child);
        PropertyNotifier flag(watched, "flag", QMetaType::Bool, this);
        PropertyNotifier childNotifier(watched, "child", QMetaType::QObjectStar, this);
        // It belongs to childNotifier, which is on the stack, so it needs no delete.
        auto* text = new PropertyNotifier(&childNotifier, "text", QMetaType::QString);
        QSignalSpy flags(&flag, qOverload<bool>(&PropertyNotifier::changed));
        QSignalSpy texts(text, qOverload<const QString&>(&PropertyNotifier::changed));

        // The owner emits nothing when its child is deleted, so the text notifier has to learn of
        // it from the destruction itself. It announces the empty text once.
        delete child;
        QCOMPARE(text->getAsString(), QString());
        QCOMPARE(texts.count(), 1);
        // The flag was true, and the end of its object is announced once as false.
        delete watched;
        QCOMPARE(boolsOf(flags), (QList<bool> { false }));
        // With the object gone the variant is invalid, the object is null and the number is 0, so
        // a caller can read on without a check.
        QVERIFY(!flag.getAsVariant().isValid());
        QVERIFY(!childNotifier.getAsObject());
        QCOMPARE(flag.getAsInt(), 0);
    }

    void aSetterWithoutNotifierWritesItsValue()
    {
        Watched target;
        // A fixed value is not written on construction; the target stays empty until setProperty()
        // is called.
        PropertySetter setter(&target, "text", QVariant(QStringLiteral("fixed")));
        QCOMPARE(target.text(), QString());
        setter.setProperty();
        QCOMPARE(target.text(), QStringLiteral("fixed"));

        Watched source;
        source.setText(QStringLiteral("followed"));
        PropertyNotifier notifier(&source, "text", QMetaType::QString, this);
        // A notifier takes the place of the fixed value, and its current text is written at once.
        setter.setNotifier(&notifier);
        QCOMPARE(target.text(), QStringLiteral("followed"));
        // The same notifier now feeds a bool property: "followed" is not empty, so the flag
        // becomes true.
        QPointer<PropertySetter> guarded = new PropertySetter(&notifier, &target, "flag");
        QVERIFY(target.flag());
    }
};

QTEST_MAIN(TestPropertyNotifier)
#include "tst_property_notifier.moc"
