// The contact hover card over the demo account: where it opens next to the pointer, how long it
// stays, the extended card with Ctrl, that it is hidden and never closed, and the main window's
// contact list opening it for the contact under the pointer.

#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "libqml/components/contact_mouse_over.h"
#include "libqml/components/main_window.h"
#include "zelcor/actions/action.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QCursor>
#include <QPointer>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using QML::ContactMouseOver;

class TestContactMouseOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }

    void init()
    {
        m_Fixture.beginTest();
        m_Card = std::make_unique<ContactMouseOver>(m_Factory.get());
        QVERIFY(m_Card->activate());
        QVERIFY(!m_Card->isVisible());
    }

    void cleanup()
    {
        m_Card.reset();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
        m_Log.reset();
    }

    // Right of the pointer and centred on it; left of it near the right edge (never off the
    // screen's left), above it near the bottom; on a second screen relative to that screen.
    void placesTheCardNextToThePointer_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("offset");
        const QRect wide(0, 0, 1920, 1080);
        QTest::newRow("room on the right") << QPoint(500, 500) << wide << QPoint(5, -60);
        QTest::newRow("100 px from the right edge") << QPoint(1820, 500) << wide << QPoint(-245, -60);
        QTest::newRow("20 px from the bottom") << QPoint(500, 1060) << wide << QPoint(5, -120);
        QTest::newRow("narrow screen") << QPoint(200, 300) << QRect(0, 0, 300, 600) << QPoint(-195, -60);
        QTest::newRow("second screen's right edge")
            << QPoint(1920 + 1200, 400) << QRect(1920, 0, 1280, 800) << QPoint(-245, -60);
    }

    void placesTheCardNextToThePointer()
    {
        QFETCH(QPoint, cursor);
        QFETCH(QRect, available);
        QFETCH(QPoint, offset);
        QCOMPARE(ContactMouseOver::placementOffset(cursor, available, QSize(240, 120)), offset);
    }

    // Near the right edge the card opens left of the pointer; it goes after its delay (5 s
    // unless set) but stays while the pointer is on it.
    void opensBesideThePointerAndHidesAfterItsDelay()
    {
        QCOMPARE(m_Card->hideDelay(), ContactMouseOver::DefaultHideDelayMs);
        QCOMPARE(ContactMouseOver::DefaultHideDelayMs, 5000);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint pointer(screen.right() - 100, screen.center().y());
        QCursor::setPos(pointer);
        m_Card->setHideDelay(100);
        m_Card->showMouseOver(contact(2), false);
        QVERIFY(m_Card->isVisible());
        QCOMPARE(m_Card->width(), 240);
        QCOMPARE(m_Card->x() + m_Card->width(), pointer.x() - 5);
        QVERIFY(qAbs(m_Card->y() + m_Card->height() / 2 - pointer.y()) <= 1);
        QTRY_VERIFY(!m_Card->isVisible());

        m_Card->showMouseOver(contact(2), false);
        QCursor::setPos(m_Card->geometry().center());
        QTest::qWait(300); // longer than the card's own hide delay
        QVERIFY(m_Card->isVisible());
        QCursor::setPos(pointer);
        m_Card->hideMouseOver();
        QVERIFY(!m_Card->isVisible());
    }

    // A contact shown again signals no change; a participant's card shows its contact.
    void showsTheContactOrTheParticipantsContact()
    {
        QSignalSpy changed(m_Card.get(), &ContactMouseOver::contactChanged);
        m_Card->showMouseOver(contact(3), false);
        m_Card->showMouseOver(contact(3), false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_Card->getContact(), contact(3));
        QVERIFY(m_Card->getActionsProvider());
        QQuickItem* name = TestSupport::findItem(m_Card.get(), QStringLiteral("cardName"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), contact(3)->displayName());
        // The contact's enabled actions are its buttons; one hides the card and runs its action.
        QQuickItem* call = nullptr;
        QTRY_VERIFY(
            (call = TestSupport::findItem(m_Card.get(), QStringLiteral("actionButton_4"))) && call->isVisible());
        QTRY_VERIFY(call->x() > 0); // laid out after the chat button
        m_Fixture.recorder()->clear();
        QVERIFY(TestSupport::click(call));
        QVERIFY(!m_Card->isVisible());
        const QList<Zelcor::Simulation::RecordedRequest> triggered
            = m_Fixture.recorder()->requests(QStringLiteral("action triggered"));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered.first().details.value("id").toInt(), int(Zelcor::Actions::Action::Call));

        m_Card->setProperty("contact", QVariant::fromValue<QObject*>(nullptr));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(name->property("text").toString(), QStringLiteral("Unknown"));

        // A participant's card is its contact's, each time it is shown.
        Zelcor::Data::CommsSessionParticipant participant(
            contact(5)->jid(), contact(5)->displayName(), contact(5), false);
        m_Card->showMouseOver(&participant, true);
        m_Card->showMouseOver(&participant, true);
        QCOMPARE(changed.size(), 4);
        QCOMPARE(m_Card->getContact(), contact(5));
        QCOMPARE(name->property("text").toString(), contact(5)->displayName());
    }

    // Ctrl held while the card opens gives the extended card; letting go changes it only when it
    // opens again.
    void ctrlGivesTheExtendedCard()
    {
        QSignalSpy extended(m_Card.get(), &ContactMouseOver::extendedChanged);
        QTest::keyPress(m_Card.get(), Qt::Key_Control, Qt::ControlModifier);
        m_Card->showMouseOver(contact(4), false);
        QVERIFY(m_Card->isExtended());
        QQuickItem* lines = TestSupport::findItem(m_Card.get(), QStringLiteral("extendedLines"));
        QVERIFY(lines && lines->isVisible());
        QQuickItem* chatAddress = TestSupport::findItem(m_Card.get(), QStringLiteral("cardChatAddress"));
        QCOMPARE(chatAddress->property("text").toString(), contact(4)->jid());

        QTest::keyRelease(m_Card.get(), Qt::Key_Control, Qt::NoModifier);
        QVERIFY(m_Card->isExtended());
        m_Card->showMouseOver(contact(4), false);
        QVERIFY(!m_Card->isExtended());
        QVERIFY(!lines->isVisible());
        QCOMPARE(m_Card->width(), 240);
        QCOMPARE(extended.size(), 2);
    }

    void isHiddenNeverClosed()
    {
        QPointer<ContactMouseOver> card(m_Card.get());
        m_Card->showMouseOver(contact(2), false);
        QVERIFY(!m_Card->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(card);
    }

    void needsTheFactory()
    {
        m_Log->mark();
        ContactMouseOver card(nullptr);
        QVERIFY(!card.activate());
        QVERIFY(m_Log->contains(QStringLiteral("m_Factory failed. Returning from failed assertion with return value")));
    }

    // A contact of the main window's list that the pointer rests on gets the card; leaving the
    // row hides it, unless the pointer moves on to the card.
    void theMainWindowShowsTheContactUnderThePointer()
    {
        QML::MainWindow window(nullptr, m_Factory.get(), nullptr, nullptr, nullptr, false, nullptr);
        QVERIFY(window.activate());
        window.showAndActivate();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(QGuiApplication::focusWindow(), &window);
        ContactMouseOver* card = nullptr;
        for (QWindow* top : QGuiApplication::topLevelWindows()) {
            if (top->objectName() == QLatin1String("contactMouseOver"))
                card = qobject_cast<ContactMouseOver*>(top);
        }
        QVERIFY(card && card != m_Card.get());

        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = TestSupport::findItem(&window, QStringLiteral("contactRow"))));
        const QPoint onRow = TestSupport::centre(row);
        QTest::mouseMove(&window, onRow);
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(card->getContact(), row->property("contact").value<QObject*>());

        // The card reads where the pointer is, which a synthetic move does not change.
        QCursor::setPos(window.mapToGlobal(QPoint(-5, -5)));
        QTest::mouseMove(&window, QPoint(-5, -5));
        QTRY_VERIFY(!card->isVisible());

        // Off the row and onto the card: the pointer reaches the card a moment after it left the
        // row, and the card stays while the pointer is on it.
        QTest::mouseMove(&window, onRow);
        QTRY_VERIFY(card->isVisible());
        QCursor::setPos(QPoint(-5, -5));
        QTest::mouseMove(&window, QPoint(-5, -5));
        QVERIFY(card->isVisible());
        QCursor::setPos(card->geometry().center());
        QTest::qWait(ContactMouseOver::LeaveGraceMs * 2);
        QVERIFY(card->isVisible());
        QCursor::setPos(QPoint(-5, -5));
        card->hideMouseOver();
        QVERIFY(!card->isVisible());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::IContact* contact(int id) const { return session()->contactsManager()->getContact(id).data(); }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<ContactMouseOver> m_Card;
};

QTEST_MAIN(TestContactMouseOver)
#include "tst_contact_mouse_over.moc"
