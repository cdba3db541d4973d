// The call side panes of a session on their own: opening one pane closes the open one and tells
// of both changes once, closing the contact list closes whichever is open, and the dial pad goes
// with the call.

#include "Utils/CommsSession/session_call_panes.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

#include <QSignalSpy>
#include <QtTest>

using Utils::SessionCallPanes;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

class TestSessionCallPanes : public QObject
{
    Q_OBJECT

private slots:
    void openingAPaneClosesTheOpenOne()
    {
        SessionCallPanes panes(nullptr);
        QSignalSpy add(&panes, &SessionCallPanes::addParticipantsVisibleChanged);
        QSignalSpy transfer(&panes, &SessionCallPanes::callTransferVisibleChanged);
        QSignalSpy park(&panes, &SessionCallPanes::callParkVisibleChanged);

        panes.setAddParticipantsVisible(true);
        panes.setAddParticipantsVisible(true);
        QCOMPARE(add.count(), 1);
        panes.setCallParkVisible(true);
        QVERIFY(panes.callParkVisible() && !panes.addParticipantsVisible() && !panes.callTransferVisible());
        QCOMPARE(add.count(), 2);
        QCOMPARE(park.count(), 1);
        QCOMPARE(transfer.count(), 0);

        panes.closeContactList();
        QVERIFY(!panes.callParkVisible() && !panes.addParticipantsVisible() && !panes.callTransferVisible());
        QCOMPARE(park.count(), 2);
        QCOMPARE(add.count() + transfer.count(), 2);
    }

    void theDialpadGoesWithTheCall()
    {
        CommunicationSession session;
        CallBasePtr call(nullptr, 1, false, 0, QStringLiteral("5551234"), QString());
        session.setCall(&call);
        SessionCallPanes panes(&session);
        QSignalSpy dialpad(&panes, &SessionCallPanes::dialpadVisibleChanged);
        panes.setDialpadVisible(true);
        panes.callChanged();
        QVERIFY(panes.dialpadVisible());

        session.setCall(static_cast<CallBasePtr*>(nullptr));
        panes.callChanged();
        QVERIFY(!panes.dialpadVisible());
        QCOMPARE(dialpad.count(), 2);
        QCOMPARE(dialpad.last().first().toBool(), false);
    }

    // The last failed request's text stands until another fails; an unknown kind shows nothing.
    void conferenceControlErrors()
    {
        SessionCallPanes panes(nullptr);
        QVERIFY(panes.sovraMeError().isEmpty());
        QSignalSpy changed(&panes, &SessionCallPanes::sovraMeErrorChanged);
        panes.onSovraMeErrorReceived(1);
        QCOMPARE(panes.sovraMeError(), QStringLiteral("Lock conference failed"));
        panes.onSovraMeErrorReceived(9);
        QVERIFY(panes.sovraMeError().isEmpty());
        QCOMPARE(changed.count(), 2);
    }
};

QTEST_MAIN(TestSessionCallPanes)
#include "tst_session_call_panes.moc"
