// Calling a bare address over the demo account: a shortcut's address filtered to a dial string and
// called from the event loop, a number typed into the search field or the dial pad offered to the
// call actions, the last dialled number's sources, and nothing made or called without a session.

#include "kelo_build_paths.h"
#include "log_file.h"
#include "simulated_session.h"

#include "Providers/provider_factory.h"
#include "libqml/components/MainWindow/address_dialer.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <memory>

using QML::AddressDialer;
using TestSupport::SimulatedSession;

namespace {

// These tests build an AddressDialer over a simulated session and watch the source composite
// handed to setCallTargets(): whatever the dialer offers for calling appears there, and
// addresses() reads it back as a list. Search and dial pad text show in the composite at once,
// while a shortcut's address needs a pass of the event loop. Every test gets a new session,
// factory, composite and dialer from init(), and cleanup() takes them down in the opposite order.
QStringList addresses(const Zelcor::Actions::SourceComposite& composite)
{
    QStringList list;
    for (const Zelcor::Actions::Source* source : composite.getSources())
        list << source->getAddress();
    return list;
}

} // namespace

class TestAddressDialer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Zelcor::Simulation::ServiceData data = SimulatedSession::readData(
            QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
        // Removed before the session is built from the data, so that the last dialled number
        // starts empty and then follows the dial pad.
        data.features.remove(Zelcor::Simulation::Feature::QviCallHistory);
        m_Simulated = std::make_unique<SimulatedSession>(data, QStringLiteral("demo"));
        // The session has to be started before the objects below are made, as they take its
        // contacts manager and its configuration.
        QVERIFY(m_Simulated->start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Sources = std::make_unique<Zelcor::Actions::ContactSourceComposite>(nullptr);
        m_Dialer = std::make_unique<AddressDialer>(session(), m_Factory.get(), session()->config(), nullptr);
        m_Dialer->setCallTargets(m_Sources.get(), nullptr);
    }
    void cleanup()
    {
        // The dialer goes first and the session last, because the dialer was given plain pointers
        // to the composite, the factory and the session.
        m_Dialer.reset();
        m_Sources.reset();
        m_Factory.reset();
        m_Simulated.reset();
    }

    // The rows show the filter: a sip address stays whole, "+1 (555) 010-2030" loses its blanks,
    // brackets and dash, and "tel:*21#,5" loses its scheme but keeps the star, hash and comma.
    // "Alice Martin" leaves nothing to dial.
    void shortcutAddressIsFilteredAndPutOnTheTypedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("dialled"); // empty: refused
        QTest::newRow("sip address") << "sip:x@y"
                                     << "sip:x@y";
        QTest::newRow("blanks and brackets") << "+1 (555) 010-2030"
                                             << "+15550102030";
        QTest::newRow("tel link") << "tel:*21#,5"
                                  << "*21#,5";
        QTest::newRow("letters only") << "Alice Martin"
                                      << "";
    }
    void shortcutAddressIsFilteredAndPutOnTheTypedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, dialled);
        TestSupport::LogFile log;
        log.mark();
        // The return value tells at once whether the address can be called, although the composite
        // is filled only later: true for "sip:x@y", false for "Alice Martin".
        QCOMPARE(m_Dialer->callShortcutAddress(address, false), !dialled.isEmpty());
        // The address is taken from the event loop, not inside the caller's signal.
        QVERIFY(m_Sources->getSources().isEmpty());
        QCoreApplication::processEvents();
        if (dialled.isEmpty()) {
            // The log line carries the address as it was passed in, not its filtered form.
            QVERIFY(log.contains(QStringLiteral("Not callable address: ") + address));
            QVERIFY(m_Sources->getSources().isEmpty());
            return;
        }
        QCOMPARE(addresses(*m_Sources), QStringList { dialled });
    }

    void searchTextOffersOnlyANumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("number") << "+1 555 0102" << QStringList { QStringLiteral("+15550102") };
        QTest::newRow("star code") << "*21#" << QStringList { QStringLiteral("*21#") };
        QTest::newRow("name") << "Alice" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void searchTextOffersOnlyANumber()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, offered);
        // A valid number is offered first, so the "name" and "empty" rows prove that such text
        // takes the earlier offer away. For "+1 555 0102" the list must hold only the new number,
        // so the offer is replaced and not added to.
        m_Dialer->setSearchText(QStringLiteral("5550177"));
        m_Dialer->setSearchText(text);
        QCOMPARE(addresses(*m_Sources), offered);
        m_Dialer->withdrawTypedAddress();
        QVERIFY(m_Sources->getSources().isEmpty());
    }

    // Without the server's history the dial pad's own number is the last one dialled.
    void dialPadNumberIsOfferedAndRemembered()
    {
        QVERIFY(m_Dialer->lastDialedNumber().isEmpty());
        m_Dialer->setDialpadNumber(QStringLiteral("+1 555 0102"));
        // The number is remembered as typed, blanks included, while the offered source carries the
        // filtered form.
        QCOMPARE(m_Dialer->lastDialedNumber(), QStringLiteral("+1 555 0102"));
        QCOMPARE(addresses(*m_Sources), QStringList { QStringLiteral("+15550102") });
        // Too short to call: offered without an address.
        m_Dialer->setDialpadNumber(QStringLiteral("12"));
        // The list has one entry with an empty address, unlike search text such as "Alice", which
        // leaves no source at all.
        QCOMPARE(addresses(*m_Sources), QStringList { QString() });
    }

    void withoutSessionNothingIsMadeOrCalled()
    {
        // A composite of its own keeps this dialer apart from the one init() made, which does have
        // a session.
        Zelcor::Actions::ContactSourceComposite sources(nullptr);
        AddressDialer dialer(nullptr, m_Factory.get(), nullptr, nullptr);
        dialer.setCallTargets(&sources, nullptr);
        QVERIFY(!dialer.typedAddressContact());
        // Each of these calls has to cope with the null session and configuration; the composite
        // is checked once after all of them.
        dialer.callAddress(QStringLiteral("5550102"));
        dialer.setSearchText(QStringLiteral("5550102"));
        dialer.setDialpadNumber(QStringLiteral("5550102"));
        dialer.withdrawTypedAddress();
        dialer.updateTestCallAddress();
        dialer.callTestNumber();
        QVERIFY(sources.getSources().isEmpty());
        // Remembering the number needs no session, and withdrawTypedAddress() does not clear it.
        QCOMPARE(dialer.lastDialedNumber(), QStringLiteral("5550102"));
    }

private:
    // Valid only between init() and cleanup(), since it dereferences m_Simulated.
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }

    // Declared in the order they are built, so plain destruction of the members would also take
    // the dialer first and the session last.
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<Zelcor::Actions::ContactSourceComposite> m_Sources;
    std::unique_ptr<AddressDialer> m_Dialer;
};

QTEST_MAIN(TestAddressDialer)
#include "tst_address_dialer.moc"
