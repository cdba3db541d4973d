// The "Availability Request" window over the demo account's pending requests: it grows and
// shrinks with them, switches its text between one and several people, hides when none is left,
// answers through the contact (recorded), and closing it only hides it for the next request.

#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"
#include "window_items.h"

#include "libqml/components/presence_request_dialog.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {
// The dialog's wording has to match these two texts exactly. The first is expected with two
// requests, the second with one.
const QString Several = QStringLiteral("The following users want to share availability information with you:");
const QString One = QStringLiteral("The following user wants to share availability information with you:");
} // namespace

// The dialog is made anew for every test function, and the session is ended after each one. The
// log lasts for the whole run, and the fixture is stopped only at the end.
class TestPresenceRequestDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }

    void init()
    {
        QVERIFY(m_Fixture.start());
        m_Fixture.beginTest();
        // Fetched again for each test, because the model comes from the contacts manager of a
        // session that cleanup() ends.
        m_Requests
            = m_Fixture.session()->contactsManager()->getModel(Zelcor::Contacts::Contacts::PresenceRequestsModel);
        // The demo's requests from while the user was away, which the chat server hands over as
        // the chat sub-session comes online; most cases start without them.
        const QString account = m_Fixture.simulated()->account();
        // Waits until the model has caught up with the server. Otherwise the loop below could find
        // no rows and stop, and the requests would arrive in the middle of a test.
        QTRY_COMPARE(m_Requests->rowCount(), m_Fixture.server()->contacts().presenceRequests(account).size());
        // Compared by name, so renaming that slot means changing this text too; otherwise its
        // requests would be rejected before it starts.
        if (QByteArray(QTest::currentTestFunction()) != "requestsWaitingAtSignInShow") {
            // Takes row 0 again and again, since the remaining rows move up. The loop runs no
            // event loop, so it relies on rejectRequest() removing the row at once.
            while (m_Requests->rowCount() > 0)
                qobject_cast<Zelcor::Contacts::IContact*>(contactAt(0))->rejectRequest();
            QTRY_VERIFY(m_Fixture.server()->contacts().presenceRequests(account).isEmpty());
            // Cleared only after the server has handled the rejections, so they don't add to the
            // counts the tests check.
            m_Fixture.recorder()->clear();
        }
        m_Dialog = std::make_unique<QML::PresenceRequestDialog>(m_Fixture.session(), m_Requests, false);
        // The constructor leaves the window hidden even when requests are waiting;
        // requestsWaitingAtSignInShow() therefore waits for it to appear.
        QVERIFY(!m_Dialog->isVisible());
        QCOMPARE(m_Dialog->title(), QStringLiteral("Availability Request"));
    }

    void cleanup()
    {
        // The dialog was given the session and its model, so it goes before the session ends.
        m_Dialog.reset();
        m_Fixture.endTest();
        m_Fixture.endSession();
    }

    void cleanupTestCase()
    {
        m_Fixture.stop();
        m_Log.reset();
    }

    void theWindowIsAsHighAsItsRowsAndHidesWhenNoneIsLeft()
    {
        QCOMPARE(m_Dialog->itemHeight(), 50);
        // Read from the dialog, so the heights below test only the rule "rows times 50 plus
        // extra". With an extra of 80, two rows would give 180 and one row 130.
        const int extra = m_Dialog->heightExtraSpacing();
        QVERIFY(extra > 26);

        QVERIFY(request("daniel.novak"));
        QVERIFY(request("nina.sorensen"));
        QTRY_COMPARE(m_Requests->rowCount(), 2);
        QVERIFY(m_Dialog->isVisible());
        QCOMPARE(m_Dialog->height(), 2 * 50 + extra);
        QTRY_COMPARE(WindowItems::text(m_Dialog.get(), QStringLiteral("presenceRequestInfo")), Several);
        QTRY_COMPARE(rowNames(), QStringList({ QStringLiteral("Daniel Novak"), QStringLiteral("Nina Sorensen") }));

        QVERIFY(click(QStringLiteral("presenceRequestRow0"), QStringLiteral("declineRequest")));
        // Checked without waiting: the row has to leave and the window has to shrink within the
        // click itself. Nina Sorensen then moves up to row 0.
        QCOMPARE(m_Dialog->height(), 50 + extra);
        QTRY_COMPARE(WindowItems::text(m_Dialog.get(), QStringLiteral("presenceRequestInfo")), One);
        QVERIFY(m_Dialog->isVisible());

        // Declines the last request by a direct call where the first went through the button. The
        // count of 2 below shows that both ways reach the server.
        m_Dialog->decline(contactAt(0));
        QVERIFY(!m_Dialog->isVisible());
        QCOMPARE(m_Fixture.recorder()->requests(QStringLiteral("presence request rejected")).size(), 2);
    }

    // Accepting grants the request and asks to see the requester's presence in turn.
    void acceptGrantsAndSubscribes()
    {
        QVERIFY(request("daniel.novak"));
        QTRY_COMPARE(m_Requests->rowCount(), 1);
        // Read before accepting, because the row is gone afterwards.
        const QString jid = m_Requests->index(0, 0).data(Zelcor::Models::Roles::Jid).toString();
        // The row's item can appear later than the row in the model, and click() doesn't wait for
        // it.
        QTRY_VERIFY(TestSupport::findItem(m_Dialog.get(), QStringLiteral("presenceRequestRow0")));
        QVERIFY(click(QStringLiteral("presenceRequestRow0"), QStringLiteral("acceptRequest")));
        QCOMPARE(m_Requests->rowCount(), 0);
        QVERIFY(!m_Dialog->isVisible());
        const auto accepted = m_Fixture.recorder()->requests(QStringLiteral("presence request accepted"));
        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.first().details.value(QStringLiteral("jid")).toString(), jid);

        // Anything but a contact is ignored.
        m_Dialog->add(m_Dialog.get());
        m_Dialog->decline(nullptr);
    }

    void closingOnlyHidesTheWindowForTheNextRequest()
    {
        QVERIFY(request("daniel.novak"));
        QTRY_COMPARE(m_Requests->rowCount(), 1);
        // Becomes null if the dialog is deleted, which the raw pointer in m_Dialog couldn't show.
        QPointer<QML::PresenceRequestDialog> dialog = m_Dialog.get();
        m_Dialog->close();
        // Runs pending deleteLater() calls now, so a dialog that deletes itself on closing would
        // be caught by the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QVERIFY(!m_Dialog->isVisible());
        QVERIFY(request("nina.sorensen"));
        // Two rows, because closing the window answers nothing: the first request is still pending
        // beside the new one.
        QTRY_COMPARE(m_Requests->rowCount(), 2);
        QVERIFY(m_Dialog->isVisible());
    }

    // The requests that came while the user was away are there at sign-in, and the window made
    // after them shows them; an answered one is gone from the server for good.
    void requestsWaitingAtSignInShow()
    {
        QTRY_VERIFY(m_Dialog->isVisible());
        QCOMPARE(m_Dialog->height(), 2 * 50 + m_Dialog->heightExtraSpacing());
        QTRY_COMPARE(rowNames(), QStringList({ QStringLiteral("Bram Peeters"), QStringLiteral("Remi Okonkwo") }));
        QCOMPARE(textIn(QStringLiteral("presenceRequestRow1"), QStringLiteral("requesterJid")),
            QStringLiteral("r.okonkwo@partner.example"));

        // Row 1 is accepted first so that row 0 keeps its place for the decline that follows. Both
        // answers have to empty the server's list.
        m_Dialog->add(contactAt(1));
        m_Dialog->decline(contactAt(0));
        QVERIFY(!m_Dialog->isVisible());
        QTRY_VERIFY(m_Fixture.server()->contacts().presenceRequests(m_Fixture.simulated()->account()).isEmpty());
    }

private:
    bool request(const char* who) { return m_Fixture.driver()->requestPresence(m_Fixture.simulated()->account(), who); }

    QObject* contactAt(int row) const
    {
        return m_Requests->index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>();
    }

    // Reads the names from the shown items, not from the model. A row whose item isn't there yet
    // gives an empty string, so callers compare with QTRY_COMPARE.
    QStringList rowNames() const
    {
        QStringList names;
        for (int row = 0; row < m_Requests->rowCount(); ++row)
            names.append(textIn(QStringLiteral("presenceRequestRow%1").arg(row), QStringLiteral("requesterName")));
        return names;
    }

    // Finds the row first and then the child inside it, since the same child names occur in each
    // row.
    QString textIn(const QString& row, const QString& child) const
    {
        QQuickItem* item = TestSupport::findItem(m_Dialog.get(), row);
        QQuickItem* found = TestSupport::findItem(item, child);
        return found ? found->property("text").toString() : QString();
    }

    // Emits the button's clicked signal directly, with no mouse event, so its handlers run before
    // this returns and its position doesn't matter. True means only that the button was found.
    bool click(const QString& row, const QString& button) const
    {
        QQuickItem* item = TestSupport::findItem(m_Dialog.get(), row);
        QQuickItem* found = TestSupport::findItem(item, button);
        if (!found)
            return false;
        QMetaObject::invokeMethod(found, "clicked");
        return true;
    }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<QML::PresenceRequestDialog> m_Dialog;
    // Not owned here: it is set in init() and not to be used once cleanup() has ended the session.
    QAbstractItemModel* m_Requests = nullptr;
};

QTEST_MAIN(TestPresenceRequestDialog)
#include "tst_presence_request_dialog.moc"
