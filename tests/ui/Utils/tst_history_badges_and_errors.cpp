// The history's badge counts and badge picture, and the error boxes of failed history changes:
// one box per kind, shown after a second, brought to the front by a later failure.

#include "kelo_build_paths.h"
#include "message_boxes.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Utils/badge_handler.h"
#include "Utils/timeline_ui_helper.h"
#include "libqml/utils/style.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/models/timeline.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using TestSupport::SimulatedSession;
using Utils::BadgeHandler;
using Zelcor::Models::Timeline;

namespace {

// Counts hidden boxes too, since topLevelWidgets() lists widgets whether shown or not. That makes
// a box visible to the test while it still waits for its second to pass.
int openBoxes()
{
    int boxes = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        boxes += qobject_cast<Dialogs::MessageWindow*>(widget) ? 1 : 0;
    return boxes;
}

} // namespace

// Tests two helpers that stand apart. BadgeHandler is driven by the timeline of a simulated
// session: the counts are read, changed through the simulation and cleared, and its picture is
// checked without a timeline. TimelineUiHelper is driven by reporting failures and counting the
// boxes that result. Boxes are top-level widgets shared by the whole program, so cleanup() closes
// them after each test to keep the counts right.
class TestHistoryBadgesAndErrors : public QObject
{
    Q_OBJECT
private:
    // Gives badgePicture() the colour it expects, so the check follows the style and not a fixed
    // value.
    QML::Style m_Style { true, nullptr };

    // The rule for the total: it is the sum of the three counts, for example 1 chat, 1 call and 3
    // voicemails make 5.
    static bool sumHolds(const BadgeHandler& badges)
    {
        return badges.badgeCount() == badges.missedChatCount() + badges.missedCallCount() + badges.voicemailCount();
    }

private slots:
    void initTestCase() { Zelcor::Simulation::Clock::setDelayMs(0); }
    void cleanup() { TestSupport::closeMessageWindows(); }

    void countsFollowTheTimeline()
    {
        SimulatedSession simulated(SimulatedSession::readData(QStringLiteral(
                                       KELO_SOURCE_DIR "/tests/platform/zelcor/models/history_service.json")),
            QStringLiteral("ann"));
        QVERIFY(simulated.start());
        Zelcor::Contacts::Contacts contacts;
        Timeline timeline(simulated.session(), Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>(&contacts),
            Timeline::FullVisualVoiceMail, true);
        // The rows must have arrived before the handler is made, because its chat and call counts
        // are checked right after that without waiting.
        QVERIFY(QTest::qWaitFor([&timeline] { return timeline.rowCount() > 0; }));

        BadgeHandler badges(&timeline, QQmlImageProviderBase::Pixmap);
        QCOMPARE(badges.missedChatCount(), 1);
        QCOMPARE(badges.missedCallCount(), 1);
        // The voicemail count waits for the timeline's first change of it.
        QCOMPARE(badges.voicemailCount(), 0);
        QVERIFY(sumHolds(badges));

        // The spies are set up after the handler, so they count only the changes from here on.
        QSignalSpy total(&badges, &BadgeHandler::badgeCountChanged);
        QSignalSpy voicemail(&badges, &BadgeHandler::voiceMailCountChanged);
        QVERIFY(simulated.driver()->leaveVoicemail(QStringLiteral("ann"), QStringLiteral("bruno")));
        // One new voicemail takes the count from 0 to 3, because this first change also brings in
        // those already in the history. It is still a single signal.
        QTRY_COMPARE(badges.voicemailCount(), 3);
        QCOMPARE(voicemail.count(), 1);
        QVERIFY(sumHolds(badges));
        QCOMPARE(badges.badgeCount(), 5);

        // The same voicemail count again changes nothing; a chat count always tells.
        QMetaObject::invokeMethod(&timeline, "newVoiceMailsCountChanged");
        QCOMPARE(voicemail.count(), 1);
        QSignalSpy chats(&badges, &BadgeHandler::missedChatCountChanged);
        // The total may have been signalled more than once by now, so only the difference is
        // checked.
        const int totalBefore = total.count();
        // Sends the timeline's signal by name although no number has changed. Unlike the voicemail
        // signal above, it is passed on, once for the chats and once for the total.
        QMetaObject::invokeMethod(&timeline, "newChatsCountChanged");
        QCOMPARE(chats.count(), 1);
        QCOMPARE(total.count(), totalBefore + 1);

        timeline.clearMissedHistory();
        // The clearing takes effect later, so the total is waited for.
        QTRY_COMPARE(badges.badgeCount(), 0);
        QVERIFY(sumHolds(badges));
    }

    void withoutTimelineEverythingIsZero()
    {
        BadgeHandler badges(nullptr, QQmlImageProviderBase::Pixmap);
        QSignalSpy chats(&badges, &BadgeHandler::missedChatCountChanged);
        // Not sent by a timeline: ignored.
        badges.onMissedChatCountChanged();
        QCOMPARE(chats.count(), 0);
        QCOMPARE(badges.badgeCount(), 0);
        // Reads the count by its property name, the way QML does, and not through the getter.
        QCOMPARE(badges.property("voicemailCount").toInt(), 0);
    }

    void badgePicture()
    {
        BadgeHandler badges(nullptr, QQmlImageProviderBase::Pixmap);
        // Both names must give a picture of the same size, shape and colour.
        for (const QString& id : { QStringLiteral("infoBadge"), QStringLiteral("infoBadgeActive") }) {
            QSize size;
            const QImage picture = badges.requestPixmap(id, &size, QSize(18, 18)).toImage();
            QCOMPARE(size, QSize(18, 18));
            QCOMPARE(picture.size(), QSize(18, 18));
            // A clear corner shows that the badge doesn't fill its square. In a picture 18 wide
            // the columns run from 0 to 17, so the next check looks at the top right corner.
            QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(picture.pixelColor(17, 0).alpha(), 0);
            // The point lies in the middle column near the lower edge, inside the coloured area.
            // rgb() leaves the transparency out of the comparison.
            QCOMPARE(picture.pixelColor(9, 15).rgb(), m_Style.getColor("SymbolicRed").rgb());
        }
    }

    void oneBoxPerKind()
    {
        Utils::TimelineUiHelper helper;
        helper.showDeleteFailedError(false);
        // The second failure comes while the first box is still waiting to be shown, and must not
        // make another.
        helper.showDeleteFailedError(false);
        QCOMPARE(openBoxes(), 1);
        // The box exists but isn't shown yet, which is why openBoxes() gives 1 while this list is
        // empty.
        QVERIFY(TestSupport::messageWindows().isEmpty());
        // Shown after a second.
        QTRY_COMPARE_WITH_TIMEOUT(TestSupport::messageWindows().size(), 1, 3000);
        Dialogs::MessageWindow* box = TestSupport::messageWindow();
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral(
                "Unable to delete selected message(s). Please try again later or contact your administrator."));

        // A failure while it shows brings the same box to the front.
        helper.showDeleteFailedError(true);
        QCOMPARE(openBoxes(), 1);

        // Another kind of failure gets a box of its own beside the first, so two are shown in the
        // end.
        helper.showReadStateFailedError(false);
        QTRY_COMPARE_WITH_TIMEOUT(TestSupport::messageWindows().size(), 2, 3000);
        // The windows come in no set order.
        QStringList texts;
        for (Dialogs::MessageWindow* window : TestSupport::messageWindows())
            texts << TestSupport::messageText(window);
        QVERIFY2(
            texts.contains(QStringLiteral(
                "Unable to set selected state for message(s). Please try again later or contact your administrator.")),
            qPrintable(texts.join('\n')));
        QCOMPARE(TestSupport::messageWindows("Action failed").size(), 2);

        // Once closed, the next failure opens a new box.
        TestSupport::closeMessageWindows();
        // The count includes hidden boxes, so 0 means that closing removed them and didn't just
        // hide them.
        QCOMPARE(openBoxes(), 0);
        helper.showDeleteFailedError(false);
        // The helper must have noticed that its box is gone: it makes a new one, which is counted
        // before it is shown.
        QCOMPARE(openBoxes(), 1);
    }
};

QTEST_MAIN(TestHistoryBadgesAndErrors)
#include "tst_history_badges_and_errors.moc"
