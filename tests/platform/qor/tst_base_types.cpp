/*
 * Checks three small value types: a reference-counting handle, a byte string that tells null from
 * empty, and a parsed SIP address with its own handle type. The handle tests count living objects
 * through a shared atomic counter, which init() sets to zero before each test, so both a leak and
 * a double delete would show in the count. The parsing and comparison tests are table-driven, with
 * a _data function that supplies the rows for the test of the same name.
 */
#include "qor/bytes.h"
#include "qor/core/refcounting/smart_ptr.h"
#include "qor/sip/uri.h"

#include <QtTest>

#include <QAtomicInt>
#include <QHash>
#include <QThread>

using Qor::Bytes;
using Qor::Core::Refcounting::SmartPtr;

namespace {

// Goes up in the constructor and down in the destructor of Counted. It is atomic because handles
// are also used from several threads, where the last one to go deletes the object.
QAtomicInt alive;

struct Counted
{
    explicit Counted(int v = 0)
        : value(v)
    {
        alive.ref();
    }
    // Virtual so that deleting through a base pointer runs the right destructor, and so that the
    // type is polymorphic, which a dynamic cast from it requires.
    virtual ~Counted() { alive.deref(); }
    int value;
};

// Adds nothing but a distinct type, which is all the cast tests need. Inheriting the constructors
// keeps it counted like its base.
struct Derived : Counted
{
    using Counted::Counted;
};

} // namespace

class TestBaseTypes : public QObject
{
    Q_OBJECT
private slots:
    void init() { alive.storeRelaxed(0); }

    void smartPtrCountsHandles()
    {
        SmartPtr<Counted> first(new Counted(7));
        // The suffix matters: useCount() yields a long, and QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(first.useCount(), 1L);
        {
            SmartPtr<Counted> second = first;
            QCOMPARE(first.useCount(), 2L);
            QCOMPARE(second->value, 7);
            QCOMPARE(second.get(), first.get());
            QVERIFY(second == first);
            // Gives up only this handle's share. The object lives on through the first handle,
            // whose count falls from 2 to 1.
            second.release();
            QVERIFY(!second);
            QVERIFY(second.isNull());
            QVERIFY(second == nullptr);
            QCOMPARE(first.useCount(), 1L);
            // A released handle can be assigned again. Leaving the block then drops this share
            // through the destructor, which is why the count is back at 1 below.
            second = first;
            QCOMPARE(first.useCount(), 2L);
        }
        QCOMPARE(first.useCount(), 1L);
        QCOMPARE(alive.loadRelaxed(), 1);
        first.release();
        QCOMPARE(alive.loadRelaxed(), 0);
        first.release(); // releasing a null handle is harmless
        QCOMPARE(first.useCount(), 0L);
    }

    // Handles of base and derived type must share one count and one deleter, whichever of them
    // goes last.
    void smartPtrConversionsAndDeleter()
    {
        int deleted = 0;
        {
            SmartPtr<Derived> derived(new Derived(3), [&deleted](Derived* object) {
                ++deleted;
                delete object;
            });
            SmartPtr<Counted> base = derived;
            QCOMPARE(derived.useCount(), 2L);
            QCOMPARE(base.dynamicCast<Derived>().get(), derived.get());
            // The object really is a plain Counted, so the cast yields a null handle. The
            // temporary frees its object at the end of the statement, which the final count of
            // living objects confirms.
            QVERIFY(SmartPtr<Counted>::create(1).dynamicCast<Derived>().isNull());
            QCOMPARE(base.staticCast<Derived>()->value, 3);
            // Hashing and equality go by the object pointed to: the lookup passes a Derived
            // handle, which converts to the key type and finds the entry stored under the base
            // handle.
            QHash<SmartPtr<Counted>, int> byHandle;
            byHandle.insert(base, 1);
            QCOMPARE(byHandle.value(derived), 1);
        }
        // The hash key, the base handle and the derived handle all ended with the block, yet the
        // deleter ran just once.
        QCOMPARE(deleted, 1);
        QCOMPARE(alive.loadRelaxed(), 0);
    }

    void smartPtrCountsAcrossThreads()
    {
        // Four threads copy and release the same handle 20000 times each. An update lost in a
        // count that is not atomic would leave a wrong total or delete the object early.
        SmartPtr<Counted> shared = SmartPtr<Counted>::create(1);
        QList<QThread*> threads;
        for (int t = 0; t < 4; ++t)
            threads << QThread::create([shared]() {
                for (int i = 0; i < 20000; ++i) {
                    SmartPtr<Counted> copy = shared;
                    copy.release();
                }
            });
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(60000));
            // Each thread's function captured its own handle by value. Deleting the thread object
            // makes sure that copy is gone, so the count of 1 below holds only after this loop.
            delete thread;
        }
        QCOMPARE(shared.useCount(), 1L);
        shared.release();
        QCOMPARE(alive.loadRelaxed(), 0);
    }

    void bytesNullEmptyAndConversions()
    {
        QVERIFY(Bytes().isNull());
        // The cast picks the constructor that takes a C string, for which a null pointer means
        // null, while "" gives an empty value that is not null.
        QVERIFY(Bytes(static_cast<const char*>(nullptr)).isNull());
        QVERIFY(!Bytes("").isNull());
        QVERIFY(Bytes("").isEmpty());
        QVERIFY(Bytes::fromQString(QString()).isNull());
        QVERIFY(!Bytes::fromQString(QStringLiteral("")).isNull());
        // The literal is split because a hex escape takes in all hex digits that follow: without
        // the break, the "e" would become part of \x9f.
        const QString text = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                               "e");
        QCOMPARE(Bytes::fromQString(text).toQString(), text);
        QCOMPARE(Bytes::fromQString(text).toByteArray(), text.toUtf8());
        QVERIFY(Bytes("a") == "a");
        QVERIFY(Bytes("a") != Bytes("A"));
    }

    void bytesCaseInsensitiveAsciiCompare_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray("Transfer") << QByteArray("Transfer") << true;
        QTest::newRow("case") << QByteArray("TRANSFER") << QByteArray("transfer") << true;
        QTest::newRow("prefix") << QByteArray("Trans") << QByteArray("Transfer") << false;
        // Null and empty count as equal here, although isNull() tells them apart.
        QTest::newRow("empty") << QByteArray("") << QByteArray() << true;
        QTest::newRow("other") << QByteArray("abc") << QByteArray("abd") << false;
    }

    void bytesCaseInsensitiveAsciiCompare()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        // The result is a plain yes or no and not an ordering, unlike what a compare function
        // often returns.
        QCOMPARE(Bytes(a).caseInsensitiveAsciiCompare(Bytes(b)), equal);
    }

    // Where the text is recognised, the default is the opposite of the expected value, so a parser
    // that merely returned the default would fail.
    void bytesToBool_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("true") << QByteArray("true") << false << true << true << true;
        QTest::newRow("TRUE ignoring case") << QByteArray("TRUE") << false << true << true << true;
        QTest::newRow("TRUE with case") << QByteArray("TRUE") << false << false << false << false;
        QTest::newRow("blanks") << QByteArray(" yes ") << false << true << true << true;
        QTest::newRow("1") << QByteArray("1") << false << true << true << true;
        QTest::newRow("false") << QByteArray("false") << true << true << false << true;
        QTest::newRow("0") << QByteArray("0") << true << true << false << true;
        // Unknown text gives back the default and reports failure through the flag, so a true
        // result alone does not mean that the text said so.
        QTest::newRow("garbage keeps default") << QByteArray("maybe") << true << true << true << false;
        QTest::newRow("null keeps default") << QByteArray() << false << true << false << false;
    }

    void bytesToBool()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, defaultValue);
        QFETCH(bool, ignoreCase);
        QFETCH(bool, expected);
        QFETCH(bool, ok);
        // Starts as the opposite of what is expected, so the check passes only if toBool() really
        // sets the flag.
        bool parsed = !ok;
        QCOMPARE(Bytes(text).toBool(defaultValue, ignoreCase, &parsed), expected);
        QCOMPARE(parsed, ok);
        // The flag is optional: a null pointer must be accepted and give the same value.
        QCOMPARE(Bytes(text).toBool(defaultValue, ignoreCase, nullptr), expected);
    }

    void sipUriParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("displayName"); // "<null>" for none
        QTest::addColumn<QByteArray>("scheme");
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("address");

        QTest::newRow("bare") << QByteArray("sip:alice@example.com") << QByteArray("<null>") << QByteArray("sip")
                              << QByteArray("alice") << QByteArray("example.com")
                              << QByteArray("sip:alice@example.com");
        QTest::newRow("quoted name, params")
            << QByteArray("\"Alice Smith\" <sip:alice@example.com:5061;transport=tls>") << QByteArray("Alice Smith")
            << QByteArray("sip") << QByteArray("alice") << QByteArray("example.com")
            << QByteArray("sip:alice@example.com:5061;transport=tls");
        QTest::newRow("unquoted name") << QByteArray("Bob <sips:bob@host>") << QByteArray("Bob") << QByteArray("sips")
                                       << QByteArray("bob") << QByteArray("host") << QByteArray("sips:bob@host");
        // A quoted empty name is present but empty, which differs from the rows marked "<null>",
        // where there is no name at all.
        QTest::newRow("empty name") << QByteArray("\"\" <sip:x@y>") << QByteArray("") << QByteArray("sip")
                                    << QByteArray("x") << QByteArray("y") << QByteArray("sip:x@y");
        QTest::newRow("angle only") << QByteArray("<sip:x@y>") << QByteArray("<null>") << QByteArray("sip")
                                    << QByteArray("x") << QByteArray("y") << QByteArray("sip:x@y");
        // Username() leaves the password out, but Address() still contains it in full.
        QTest::newRow("password dropped") << QByteArray("sip:u:secret@h") << QByteArray("<null>") << QByteArray("sip")
                                          << QByteArray("u") << QByteArray("h") << QByteArray("sip:u:secret@h");
        QTest::newRow("no user") << QByteArray("sip:pbx.example.com;lr") << QByteArray("<null>") << QByteArray("sip")
                                 << QByteArray() << QByteArray("pbx.example.com")
                                 << QByteArray("sip:pbx.example.com;lr");
        // Without an "@" there is no user part, so the telephone number ends up in Host().
        QTest::newRow("tel") << QByteArray("tel:+4912345") << QByteArray("<null>") << QByteArray("tel") << QByteArray()
                             << QByteArray("+4912345") << QByteArray("tel:+4912345");
        // The brackets belong to the host, and the colons inside them must not be taken for the
        // start of the port.
        QTest::newRow("ipv6") << QByteArray("sip:a@[2001:db8::1]:5060") << QByteArray("<null>") << QByteArray("sip")
                              << QByteArray("a") << QByteArray("[2001:db8::1]")
                              << QByteArray("sip:a@[2001:db8::1]:5060");
        // With the closing bracket missing, the address runs to the end of the text instead of
        // being rejected.
        QTest::newRow("unclosed angle") << QByteArray("Eve <sip:eve@h") << QByteArray("Eve") << QByteArray("sip")
                                        << QByteArray("eve") << QByteArray("h") << QByteArray("sip:eve@h");
    }

    void sipUriParse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, displayName);
        QFETCH(QByteArray, scheme);
        QFETCH(QByteArray, username);
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, address);
        const Qor::Sip::Uri uri = Qor::Sip::Uri::parse(text);
        QVERIFY(uri.isValid());
        // A missing name is checked with isNull(), so the test does not depend on how a comparison
        // treats null and empty values.
        if (displayName == "<null>")
            QVERIFY(uri.DisplayName().isNull());
        else
            QCOMPARE(uri.DisplayName(), Bytes(displayName));
        QCOMPARE(uri.Scheme().toByteArray(), scheme);
        QCOMPARE(uri.Username().toByteArray(), username);
        QCOMPARE(uri.Host().toByteArray(), host);
        QCOMPARE(uri.Address().toByteArray(), address);
        // Round trip: writing the address out and parsing it again must give an equal value, even
        // for the row whose bracket was never closed.
        QCOMPARE(Qor::Sip::Uri::parse(uri.toString()), uri);
    }

    void sipUriPtrAndUrlDecode()
    {
        QVERIFY(!Qor::Sip::Uri::parse("").isValid());
        QVERIFY(!Qor::Sip::Uri::parse("Name <>").isValid());

        const Qor::Sip::UriPtr empty;
        QVERIFY(!empty);
        // The accessors on the handle itself cope with a null handle and return null bytes, so
        // callers need no check first.
        QVERIFY(empty.DisplayName().isNull());
        QVERIFY(empty.Username().isNull());
        const Qor::Sip::UriPtr uri(Qor::Sip::Uri::parse("\"Exec\" <sip:boss@h>"));
        QCOMPARE(uri.DisplayName(), Bytes("Exec"));
        // The arrow reaches the parsed address directly, while the dot above uses the handle's own
        // accessors. Both must see the same data.
        QCOMPARE(uri->Username(), Bytes("boss"));
        const SmartPtr<Qor::Sip::UriPtr> handle = SmartPtr<Qor::Sip::UriPtr>::create(uri);
        QCOMPARE((*handle).Username(), Bytes("boss"));

        // The two bytes %C3%BC together form one UTF-8 letter, and %40 becomes a second "@". After
        // decoding, the user part can no longer be told from the host by looking for "@".
        QCOMPARE(Qor::Sip::UrlDecode("sip:j%C3%BCrgen%40x@h").toQString(), QString::fromUtf8("sip:j\xc3\xbcrgen@x@h"));
        // A percent sign without two hex digits after it stays as it is.
        QCOMPARE(Qor::Sip::UrlDecode("100%"), Bytes("100%"));
        QVERIFY(Qor::Sip::UrlDecode(Bytes()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestBaseTypes)
#include "tst_base_types.moc"
