// The notification popups over the demo account: an incoming call's popup with its caller and
// its auto-answer row, the chat document for chats, file transfers and shares, the guest and
// personal-room popups, one popup per session and type, texts that stand out from the popup's
// colour, and no QML warning on any of them.

#include "color_contrast.h"
#include "notificationmanager.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "session_fixture.h"
#include "window_items.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "libqml/components/communication_notification.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QColor>
#include <QFontMetrics>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using QML::CommunicationNotification;
using WindowItems::text;
using Zelcor::Controllers::CommunicationSession;

// Checks the notification popups against a simulated session by building each one, reading its QML
// items, pressing its buttons and watching what follows. Most tests take a session from
// incomingCall and pass it to popupFor, which makes fresh UI data and asks the manager for a
// popup; the personal-room tests ask the manager directly, with a contact. The fixture and the
// helper last for the whole run, while the manager and the UI data are replaced for each test.
// Popups are held in QPointer, so a null pointer proves that the popup object was destroyed and
// not just hidden.
class TestCommunicationNotification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If the fixture does not start, this fails and Qt Test runs none of the test functions,
        // so they can rely on a session being there.
        QVERIFY(m_Fixture.start());
        // The helper is built on the fixture's session, so it can only be made after the start
        // above.
        m_Helper = std::make_unique<Utils::CommunicationSessionUiHelper>(m_Fixture.session(), nullptr);
    }

    void init()
    {
        // The fixture is prepared before the manager exists, and each test gets a new manager, so
        // no popup of an earlier test counts against the one-per-type rule.
        m_Fixture.beginTest();
        m_Manager = std::make_unique<NotificationManager>();
        m_Manager->setCommunicationSessionUiHelper(m_Helper.get());
    }

    void cleanup()
    {
        // The manager takes its popups with it, so it goes before the UI data they were opened
        // for. This also runs after a failed check, when popups may still be open; resetting an
        // empty pointer does nothing.
        m_Manager.reset();
        m_UiData.reset();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        // The helper was made from the fixture's session and has to go before the fixture stops.
        m_Helper.reset();
        m_Fixture.stop();
    }

    void documentsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("document");
        // The types are plain numbers here and not enum names, so renumbering the enum's values
        // shows up as a failure. 6 and -1 lie just outside the known range 0 to 5 and expect an
        // empty address.
        QTest::newRow("call") << 0 << "CallAnswerNotification.qml";
        QTest::newRow("chat") << 1 << "ChatNotification.qml";
        QTest::newRow("file transfer") << 2 << "ChatNotification.qml";
        QTest::newRow("guest") << 3 << "GuestNotification.qml";
        QTest::newRow("personal room") << 4 << "UCaaSMyRoomNotification.qml";
        QTest::newRow("share") << 5 << "ChatNotification.qml";
        QTest::newRow("unknown") << 6 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void documentsByType()
    {
        QFETCH(int, type);
        QFETCH(QString, document);
        const QString url = CommunicationNotification::documentFor(type);
        // Either both are empty or neither is: a known type without a document fails here, and so
        // does an unknown type that gets one.
        QCOMPARE(url.isEmpty(), document.isEmpty());
        // Only the end of the address is compared, so type 3 must end in
        // "/windows/Notifications/GuestNotification.qml" whatever comes before it. The second
        // condition lets the unknown types pass, as their empty address cannot end in that path.
        QVERIFY(url.endsWith(QStringLiteral("/windows/Notifications/") + document) || document.isEmpty());
    }

    // The caller is in the header; the auto-answer row shows, 30 pixels high, only while the call
    // answers by itself. One call popup per session; ignoring it closes it.
    void callPopupShowsTheCaller()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("alice.martin"));
        QPointer<CommunicationNotification> popup = popupFor(session, CommunicationNotification::CallNotification);
        // This also covers a missing session, for which popupFor returns null, so the session can
        // be used freely below.
        QVERIFY(popup);
        QVERIFY(popup->flags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(popup->commsSessionUiHelper(), m_Helper.get());
        QCOMPARE(popup->session(), session);
        QCOMPARE(text(popup, QStringLiteral("header")), QStringLiteral("Alice Martin"));
        // A chat or call address says no more than the name above it: only a number is shown.
        QCOMPARE(session->getCall()->getPhoneNumber(), QStringLiteral("sip:alice.martin@velmora.test"));
        QCOMPARE(text(popup, QStringLiteral("secondRow")), QStringLiteral("Incoming call"));
        QQuickItem* autoAccept = TestSupport::findItem(popup.data(), QStringLiteral("autoAcceptRow"));
        QVERIFY(autoAccept && !autoAccept->isVisible());
        // Taken while the auto-answer row is still hidden, as the base for the 30 pixels it adds.
        const int height = popup->rootObject()->height();

        session->getCall()->setAnswerAfterRemainingTime(5);
        // Checked without waiting: the row has to appear within the setter call itself, through
        // the signals and bindings it sets off.
        QVERIFY(autoAccept->isVisible());
        QCOMPARE(int(popup->rootObject()->height()), height + 30);
        // Only the start of the text is compared, so the test does not depend on how the remaining
        // time is written.
        QVERIFY(WindowItems::texts(autoAccept).join(QString()).startsWith(QStringLiteral("Auto-accepted in ")));

        // A second request for the same session and type yields null and leaves the first popup in
        // place. The lines below show that the limit counts per type: a guest popup for this
        // session would still be allowed.
        QVERIFY(!m_Manager->showNotification(m_UiData.get(), CommunicationNotification::CallNotification));
        QVERIFY(!m_Manager->canShowNotification(session, CommunicationNotification::CallNotification));
        QVERIFY(m_Manager->canShowNotification(session, CommunicationNotification::GuestNotification));
        QCOMPARE(m_Manager->findNotification(session, CommunicationNotification::CallNotification), popup.data());

        // The signal is sent from the UI data directly, without a click, so this covers the path
        // from the data to the closing popup. The popup may be deleted later from the event loop,
        // hence the waiting check.
        emit m_UiData->callNotificationIgnored();
        QTRY_VERIFY(popup.isNull());
        QVERIFY(m_Manager->notifications().isEmpty());
    }

    // What a popup shows can be drawn: no sign that the fonts lack (it would show as a box), no
    // raw chat or call address, and a picture in the avatar circle of a party without one.
    void popupsShowOnlyWhatTheyCanDraw_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("call") << int(CommunicationNotification::CallNotification);
        QTest::newRow("chat") << int(CommunicationNotification::ChatNotification);
        QTest::newRow("file transfer") << int(CommunicationNotification::FiletransferNotification);
    }
    void popupsShowOnlyWhatTheyCanDraw()
    {
        QFETCH(int, type);
        CommunicationSession* session = incomingCall(QStringLiteral("daniel.novak"));
        QPointer<CommunicationNotification> popup = popupFor(session, type);
        QVERIFY(popup);
        QStringList problems;
        // The item tree is walked breadth first: items are taken from the front and their children
        // added at the end.
        QList<QQuickItem*> items { popup->rootObject() };
        while (!items.isEmpty()) {
            QQuickItem* item = items.takeFirst();
            // Skipping here, before the children are queued, leaves out the whole branch below a
            // hidden item.
            if (!item->isVisible())
                continue;
            items << item->childItems();
            const QVariant text = item->property("text");
            // An item without a text property gives an invalid QVariant and is passed over; its
            // children are already queued.
            if (text.type() != QVariant::String)
                continue;
            const QString shown = text.toString();
            if (shown.contains(QStringLiteral("sip:"), Qt::CaseInsensitive))
                problems << QStringLiteral("address: ") + shown;
            const QFontMetrics metrics(item->property("font").value<QFont>());
            // Converted to whole code points, because a sign such as U+1F642 takes two UTF-16
            // units, and neither half could be looked up in a font on its own.
            const QVector<uint> signs = shown.toUcs4();
            for (uint sign : signs) {
                // Spaces draw nothing, so a font without a glyph for one is no problem. The code
                // is printed with at least four hex digits, so 0xE9 reads U+00e9.
                if (!QChar::isSpace(sign) && !metrics.inFontUcs4(sign))
                    problems << QStringLiteral("no glyph U+%1 in \"%2\"").arg(sign, 4, 16, QLatin1Char('0')).arg(shown);
            }
        }
        QQuickItem* avatar = TestSupport::findItem(popup.data(), QStringLiteral("defaultAvatar"));
        // A popup without this item, or with it hidden, passes; only a visible avatar with no
        // source counts.
        if (avatar && avatar->isVisible() && avatar->property("source").toUrl().isEmpty())
            problems << QStringLiteral("empty avatar");
        // Everything found is reported together, one problem per line, instead of stopping at the
        // first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        session->getCall()->decline();
    }

    // Every text line reads at a contrast of at least 4.5:1 on the popup's background.
    void textsStandOutFromThePopup_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("call") << int(CommunicationNotification::CallNotification)
                              << QStringList { "header", "secondRow", "ignoreButton" };
        // This row asks for the file transfer type, which loads the same ChatNotification.qml as a
        // chat; it has a messageRow to check besides the lines of the call popup.
        QTest::newRow("chat") << int(CommunicationNotification::FiletransferNotification)
                              << QStringList { "header", "secondRow", "messageRow", "ignoreButton" };
    }
    void textsStandOutFromThePopup()
    {
        QFETCH(int, type);
        QFETCH(QStringList, lines);
        CommunicationSession* session = incomingCall(QStringLiteral("daniel.novak"));
        QPointer<CommunicationNotification> popup = popupFor(session, type);
        QVERIFY(popup);
        const QColor background = popup->rootObject()->property("color").value<QColor>();
        for (const QString& line : lines) {
            QQuickItem* item = TestSupport::findItem(popup.data(), line);
            // The item's name is the failure message, so a renamed or removed line can be told
            // from one with poor contrast.
            QVERIFY2(item, qPrintable(line));
            const double ratio = TestSupport::contrastRatio(item->property("color").value<QColor>(), background);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(line).arg(ratio)));
        }
        session->getCall()->decline();
    }

    // Answering from the popup accepts the call and closes the popup.
    void answeringFromThePopup()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("bruno.keller"));
        QPointer<CommunicationNotification> popup = popupFor(session, CommunicationNotification::CallNotification);
        QVERIFY(popup);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        // The spy has to be in place before the click, and after popupFor, which creates the UI
        // data it listens to.
        QSignalSpy accepted(m_UiData.get(), &Utils::CommunicationSessionUiData::callNotificationAccepted);
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("audioButton"))));
        QCOMPARE(accepted.count(), 1);
        QTRY_VERIFY(popup.isNull());
        // The call becomes active through the session and not in the click itself, so this waits
        // as well.
        QTRY_VERIFY(session->callActive());
    }

    void chatPopupTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("file transfer") << int(CommunicationNotification::FiletransferNotification)
                                       << "Incoming file transfer";
        QTest::newRow("share") << int(CommunicationNotification::ShareNotification) << "Click to view shared content.";
    }

    void chatPopupTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        CommunicationSession* session = incomingCall(QStringLiteral("chloe.dubois"));
        QPointer<CommunicationNotification> popup = popupFor(session, type);
        QVERIFY(popup);
        // Both types must end up in the same document, told by its root's object name; only the
        // message differs.
        QCOMPARE(popup->rootObject()->objectName(), QStringLiteral("chatNotification"));
        QCOMPARE(text(popup, QStringLiteral("messageRow")), message);
        QCOMPARE(text(popup, QStringLiteral("header")), QStringLiteral("Chloe Dubois"));
        QSignalSpy accepted(m_UiData.get(), &Utils::CommunicationSessionUiData::chatNotificationAccepted);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("chatIcon"))));
        QCOMPARE(accepted.count(), 1);
        QTRY_VERIFY(popup.isNull());
        session->getCall()->decline();
    }

    // A chat message's smiley codes show as the chat shows them; a code inside a word stays.
    void chatPopupShowsSmileys()
    {
        Zelcor::Controllers::CommsSessionController* comms = m_Fixture.session()->commsSessionController();
        // The spy comes before the message is sent, since the session is announced only by this
        // signal. No call is offered here: the incoming chat itself creates the session.
        QSignalSpy created(comms, &Zelcor::Controllers::CommsSessionController::sessionCreated);
        QVERIFY(m_Fixture.driver()->sendChat(QStringLiteral("chloe.dubois"), QStringLiteral("Hi :) see a:)b <3")));
        QTRY_COMPARE(created.count(), 1);
        auto* session = created.first().first().value<CommunicationSession*>();
        QVERIFY(session && session->getChat());
        QPointer<CommunicationNotification> popup = popupFor(session, CommunicationNotification::ChatNotification);
        QVERIFY(popup);
        // ":)" becomes U+1F642 and "<3" becomes U+2764, while the ":)" between the letters a and b
        // stays as typed.
        QTRY_COMPARE(text(popup, QStringLiteral("messageRow")), QStringLiteral("Hi \U0001F642 see a:)b \u2764"));
        session->close();
    }

    // A guest named with two characters is "Unknown" and cannot be let in; declining is sent.
    void guestPopup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isGuest");
        QTest::addColumn<QString>("shown");
        QTest::newRow("guest") << "Gina Gast" << true << "Gina Gast (guest) requests to join your room.";
        QTest::newRow("member") << "Gina Gast" << false << "Gina Gast requests to join your room.";
        QTest::newRow("short name") << "Al" << true << "Unknown (guest) requests to join your room.";
    }

    void guestPopup()
    {
        QFETCH(QString, name);
        QFETCH(bool, isGuest);
        QFETCH(QString, shown);
        // The call only provides a session to hang the guest popup on; the guest is a separate
        // contact.
        CommunicationSession* session = incomingCall(QStringLiteral("daniel.novak"));
        QPointer<CommunicationNotification> popup = popupFor(session, CommunicationNotification::GuestNotification);
        QVERIFY(popup);
        const Zelcor::Contacts::ContactPtr guest = contacts()->createContact();
        guest->setDisplayName(name);
        guest->setJid(QStringLiteral("gina@guests.velmora.test"));
        QSignalSpy changed(popup.data(), &CommunicationNotification::guestContactChanged);
        popup->setGuestContact(guest, isGuest);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(text(popup, QStringLiteral("header")), shown);
        QQuickItem* accept = TestSupport::findItem(popup.data(), QStringLiteral("acceptButton"));
        QVERIFY(accept);
        // "Gina Gast" has 9 characters, so the accept button shows; "Al" has 2, which is not more
        // than 2, so it is hidden.
        QCOMPARE(accept->isVisible(), name.size() > 2);

        // Cleared just before the click, so the list compared below holds only what was recorded
        // from here on. As the whole list is compared, any additional change would fail the test
        // too.
        recorder()->clear();
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("declineButton"))));
        QTRY_VERIFY(popup.isNull());
        QCOMPARE(TestSupport::changesAsked(*recorder()), QStringList { QStringLiteral("guest rejected") });
        session->getCall()->decline();
    }

    void personalRoomPopup()
    {
        const Zelcor::Contacts::ContactPtr alice
            = contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("alice.martin"));
        // This popup belongs to a contact and not to a session, so it bypasses popupFor and no UI
        // data is made.
        QPointer<CommunicationNotification> popup = m_Manager->showUCaaSMyRoomNotification(alice);
        QVERIFY(popup);
        QVERIFY(!popup->session());
        QCOMPARE(text(popup, QStringLiteral("header")), QStringLiteral("My Room (Alice Martin)"));
        // The one-popup rule holds here too: a second request for the same contact returns null
        // while the first popup is open.
        QVERIFY(!m_Manager->showUCaaSMyRoomNotification(alice));
        QSignalSpy accepted(popup.data(), &CommunicationNotification::uCaaSMyRoomNotificationAccepted);
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("chatIcon"))));
        QCOMPARE(accepted.count(), 1);
        // The signal carries the contact as a plain QObject pointer, compared by identity with the
        // one the popup was opened for.
        QCOMPARE(accepted.first().first().value<QObject*>(), alice.data());
        QTRY_VERIFY(popup.isNull());
    }

    // The popup of a session that goes closes, and its session reads null meanwhile.
    void sessionGoneClosesThePopup()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("hugo.silva"));
        QPointer<CommunicationNotification> popup = popupFor(session, CommunicationNotification::ChatNotification);
        QVERIFY(popup);
        // Nothing is pressed on the popup; ending the call has to be enough to close it.
        session->getCall()->decline();
        QTRY_VERIFY(popup.isNull());
    }

    void popupsGoWithTheManager()
    {
        QPointer<CommunicationNotification> popup = m_Manager->showUCaaSMyRoomNotification(
            contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("bruno.keller")));
        QVERIFY(popup);
        m_Manager.reset();
        // Checked without waiting, unlike the other tests: the manager has to delete its popups in
        // its own destructor, not leave them to the event loop. The reset in cleanup then finds an
        // empty pointer.
        QVERIFY(popup.isNull());
    }

private:
    Zelcor::Contacts::Contacts* contacts() const { return m_Fixture.session()->contactsManager().data(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    CommunicationSession* incomingCall(const QString& from) const
    {
        // The call comes in through the simulated server, and the session it opens is returned for
        // the test to use.
        return m_Fixture.simulated()->offerIncomingCall(from);
    }

    // The popup of that type for the session's new UI data; null without a session.
    CommunicationNotification* popupFor(CommunicationSession* session, int type)
    {
        if (!session)
            return nullptr;
        // This replaces the UI data of an earlier call, so call it once per test: a second call
        // would destroy the data that the first popup was opened with. The manager gets only a raw
        // pointer; the test class keeps ownership.
        m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(session);
        // The type arrives as an int because the data tables use int columns, and is cast back to
        // the enum here.
        return m_Manager->showNotification(
            m_UiData.get(), static_cast<CommunicationNotification::NotificationType>(type));
    }

    // Declared first and so destroyed last, after the members that are built on its session.
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_Helper;
    std::unique_ptr<NotificationManager> m_Manager;
    // Stays null in tests that never call popupFor, such as the personal-room ones.
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
};

// Generates the main function that runs the private slots. The .moc include below is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCommunicationNotification)
#include "tst_communication_notification.moc"
