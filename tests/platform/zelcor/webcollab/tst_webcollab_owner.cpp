// A share viewed from another participant, fitted or scaled within its limits, and the requests
// only the share room's owner may make: ending a participant's share, kicking a participant and
// allowing participants to share. From anybody else the service refuses them.

#include "../services_session.h"
#include "settle.h"

#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Fixture::ServicesSession;
using Zelcor::Controllers::OrskHandler;
using Zelcor::Webcollab::WebcollabNew;

namespace {
const QString ShareId = QStringLiteral("share-7@conference.velmora.test");
const QString AliceJid = QStringLiteral("alice.martin@velmora.test");
} // namespace

// viewedShare brings each test to the same point, Alice sharing and an empty recorder, and the
// tests differ in whether the user owns the room.
class TestWebcollabOwner : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ServicesSession> m_Fixture;

    // The user's share room (owned or not) in which Alice shares.
    WebcollabNew* viewedShare(bool owner)
    {
        // Ownership is fixed when the room is obtained and the service judges requests by it. The
        // room must be Joined before the driver changes its sharer, so a null result means that
        // one of these steps failed.
        WebcollabNew* webcollab = m_Fixture->session()->webcollabController()->getCreateWebcollab(ShareId, owner);
        if (!QTest::qWaitFor([webcollab] { return webcollab->getState() == WebcollabNew::Joined; }))
            return nullptr;
        if (!m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("alice.martin")))
            return nullptr;
        // Drops what joining the room recorded, so the tests can count requests from zero;
        // ownerRequestsWithoutATarget depends on an empty list.
        m_Fixture->recorder()->clear();
        return webcollab->getState() == WebcollabNew::ViewingShare ? webcollab : nullptr;
    }

private slots:
    void init() { m_Fixture.reset(new ServicesSession); }
    void cleanup() { m_Fixture.reset(); }

    void viewedShareScalesWithinLimits_data()
    {
        QTest::addColumn<int>("first"); // a scale asked for first; 0 none
        QTest::addColumn<QString>("then"); // "in", "out", "fit" or ""
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("fitted at first") << 0 << "" << 100 << true;
        QTest::newRow("fixed scale") << 50 << "" << 50 << false;
        // Values outside the limits are clamped and not rejected: 5 becomes 25 and 1000 becomes
        // 400.
        QTest::newRow("below the minimum") << 5 << "" << 25 << false;
        QTest::newRow("above the maximum") << 1000 << "" << 400 << false;
        // Zooming leaves the fitted mode and starts from its 100, which gives 125.
        QTest::newRow("zoom in from fitted") << 0 << "in" << 125 << false;
        // A step goes to the neighbouring grid value and adds no fixed amount: from 110 up to 125,
        // not 135, and down to 100.
        QTest::newRow("zoom in off the grid") << 110 << "in" << 125 << false;
        QTest::newRow("zoom out off the grid") << 110 << "out" << 100 << false;
        QTest::newRow("zoom in at the maximum") << 400 << "in" << 400 << false;
        QTest::newRow("zoom out at the minimum") << 25 << "out" << 25 << false;
        QTest::newRow("fitted again keeps the scale") << 200 << "fit" << 200 << true;
    }
    void viewedShareScalesWithinLimits()
    {
        QFETCH(int, first);
        QFETCH(QString, then);
        // Not the owner, since scaling concerns the user's own view and needs no right in the
        // room.
        WebcollabNew* webcollab = viewedShare(false);
        QVERIFY(webcollab);
        QCOMPARE(webcollab->minScalePercentage(), 25);
        QCOMPARE(webcollab->maxScalePercentage(), 400);
        if (first)
            webcollab->scale(first);
        if (then == QLatin1String("in"))
            webcollab->incrementScaleStep();
        else if (then == QLatin1String("out"))
            webcollab->decrementScaleStep();
        else if (then == QLatin1String("fit"))
            webcollab->setFitToScreenMode();
        QTEST(webcollab->scalePercentage(), "scale");
        QTEST(webcollab->isFitToScreen(), "fitted");
        QCOMPARE(webcollab->property("scalePercentage").toInt(), webcollab->scalePercentage());
    }

    // Scaling needs a viewed share, and the next sharer's share is shown fitted at 100 again.
    void scaleBelongsToTheViewedShare()
    {
        WebcollabNew* webcollab = viewedShare(false);
        QVERIFY(webcollab);
        // A scale other than 100, so that the reset for the next sharer can be told from a value
        // that was left alone.
        webcollab->scale(WebcollabNew::s_200PercentScale);
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QString()));
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Joined));
        QSignalSpy scaled(webcollab, &WebcollabNew::scaleChanged);
        // With no share viewed the three calls must change nothing and emit nothing.
        webcollab->scale(WebcollabNew::s_50PercentScale);
        webcollab->incrementScaleStep();
        webcollab->setFitToScreenMode();
        QCOMPARE(scaled.count(), 0);

        // Another sharer than before: the 200 set for Alice's share must not carry over to
        // Bruno's.
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QStringLiteral("bruno.keller")));
        QCOMPARE(webcollab->scalePercentage(), 100);
        QVERIFY(webcollab->isFitToScreen());
    }

    void ownerRequests_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("recorded");
        // Three requests for two roles make six rows. The name in "request" is also what
        // requestRefused reports, while "recorded" is the recorder's name for the same request.
        for (const bool owner : { true, false }) {
            const char* who = owner ? "owner" : "participant";
            QTest::addRow("%s ends the sharer's share", who) << "stop" << owner << "participant share stopped";
            QTest::addRow("%s kicks the sharer", who) << "kick" << owner << "share participant kicked";
            QTest::addRow("%s forbids participant shares", who)
                << "participant share" << owner << "participant share enabled";
        }
    }
    // The owner's request reaches the service and its answer ends the share or closes it to the
    // participants; the same request from a participant is refused and changes nothing.
    void ownerRequests()
    {
        QFETCH(QString, request);
        QFETCH(bool, owner);
        QFETCH(QString, recorded);
        WebcollabNew* webcollab = viewedShare(owner);
        QVERIFY(webcollab);
        // The room hands out its handler as a more general type; setEnabled and isEnabled for
        // participants are used through OrskHandler.
        auto* handler = qobject_cast<OrskHandler*>(webcollab->getShareHandler());
        QVERIFY(handler);
        QSignalSpy refused(webcollab, &WebcollabNew::requestRefused);
        QSignalSpy allowed(handler, &OrskHandler::participantShareEnabledChanged);
        const bool forbid = request == QLatin1String("participant share");
        // The kicked address is given a leading blank on purpose: the recorded participant must be
        // the plain address, so the blank has to be removed on the way.
        if (request == QLatin1String("stop"))
            webcollab->stop();
        else if (request == QLatin1String("kick"))
            webcollab->kickParticipant(QLatin1Char(' ') + AliceJid);
        else
            handler->setEnabled(false);
        // Waits for the answers, since the room changes after the service has replied and a
        // refusal arrives the same way.
        QVERIFY(TestSupport::settle());

        // Stopping the sharer and kicking him both end the share, so the owner's room returns to
        // Joined. Forbidding shares leaves Alice's running one alone, and the room keeps
        // ViewingShare.
        QCOMPARE(webcollab->getState(), int(owner && !forbid ? WebcollabNew::Joined : WebcollabNew::ViewingShare));
        QCOMPARE(handler->isEnabled(), !(owner && forbid));
        QCOMPARE(allowed.count(), owner && forbid ? 1 : 0);
        // An owner sees no refusal and one recorded request, a participant exactly the reverse.
        QCOMPARE(refused.count(), owner ? 0 : 1);
        if (!owner)
            QCOMPARE(refused.first().first().toString(), request);
        const auto requests = m_Fixture->recorder()->requests(recorded);
        QCOMPARE(requests.size(), owner ? 1 : 0);
        if (owner && request == QLatin1String("kick"))
            QCOMPARE(requests.first().details.value("participant").toString(), AliceJid);
    }

    // Nobody to act on: no sharer to stop, no address or the user's own to kick.
    void ownerRequestsWithoutATarget()
    {
        // The owner's room, so that a missing request is due to the missing target and not to a
        // lack of rights.
        WebcollabNew* webcollab = viewedShare(true);
        QVERIFY(webcollab);
        webcollab->kickParticipant(QString());
        webcollab->kickParticipant(ServicesSession::ownJid());
        // Alice's share has to end first, as stop() would otherwise have a sharer to act on.
        QVERIFY(m_Fixture->driver()->changeSharer(ShareId, QString()));
        webcollab->stop();
        QVERIFY(TestSupport::settle());
        QCOMPARE(m_Fixture->recorder()->kinds(), QStringList());
    }

    // Once the room has closed even its owner has nobody to kick there.
    void kickAfterTheRoomClosedIsRefused()
    {
        WebcollabNew* webcollab = viewedShare(true);
        QVERIFY(webcollab);
        // Shows that the room object outlives the closing; the calls below would otherwise use a
        // deleted object.
        QPointer<WebcollabNew> guard(webcollab);
        m_Fixture->driver()->closeShareRoom(ShareId, 0, true);
        QVERIFY(guard);
        QVERIFY(!webcollab->hasRoom());
        QSignalSpy refused(webcollab, &WebcollabNew::requestRefused);
        webcollab->kickParticipant(AliceJid);
        QVERIFY(TestSupport::settle());
        // The refusal comes although the user is the owner, and nothing is recorded: the closed
        // room is reason enough.
        QCOMPARE(refused.count(), 1);
        QVERIFY(m_Fixture->recorder()->requests(QStringLiteral("share participant kicked")).isEmpty());
    }

    void applicationShownInTheShare()
    {
        WebcollabNew* webcollab = viewedShare(true);
        QVERIFY(webcollab);
        QSignalSpy changed(webcollab, &WebcollabNew::shareMeridelChanged);
        QVERIFY(!webcollab->getShareMeridel());
        // The property and the setter set the same value in turn, so the second must be recognised
        // as no change: one signal and one request for two calls.
        QVERIFY(webcollab->setProperty("shareMeridel", true));
        webcollab->setShareMeridel(true);
        QVERIFY(webcollab->getShareMeridel());
        QCOMPARE(changed.count(), 1);
        const auto requests = m_Fixture->recorder()->requests(QStringLiteral("share application shown"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().details.value("shown").toBool(), true);
    }
};

QTEST_MAIN(TestWebcollabOwner)
#include "tst_webcollab_owner.moc"
