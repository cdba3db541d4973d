// The program's texts of the core actions, and the tooltips QML reads from them: plain forms, the
// forms that add a medium, and the forms that depend on the session behind the provider.

#include "Utils/Menu/Popups/actions_helper.h"
#include "libqml/utils/qml_helper.h"
#include "simulated_session.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <memory>

using Utils::ActionsHelper;
using Zelcor::Actions::Action;

// Checks the same texts by two routes: a data table calls ActionsHelper directly with no provider,
// and a second test asks QmlHelper for tooltips while a simulated call behind a provider is
// switched between inactive and active.
class TestActionsHelper : public QObject
{
    Q_OBJECT

private slots:
    void textsWithoutASession_data()
    {
        // Column names and types must match the QFETCH lines in textsWithoutASession, so the
        // action ids are cast to int in each row.
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("text");
        QTest::newRow("answer") << int(Action::AnswerCall) << false << "Answer Call";
        QTest::newRow("chat") << int(Action::Chat) << false << "Chat";
        QTest::newRow("add chat") << int(Action::Chat) << true << "Add Chat";
        QTest::newRow("call") << int(Action::Call) << false << "Call";
        QTest::newRow("add call") << int(Action::Call) << true << "Add Call";
        QTest::newRow("video") << int(Action::VideoCall) << false << "Video Call";
        QTest::newRow("add video") << int(Action::VideoCall) << true << "Add Video";
        QTest::newRow("from phone") << int(Action::QviCall) << true << "Add Call from Phone";
        QTest::newRow("share") << int(Action::Webcollab) << false << "Start Sharing";
        QTest::newRow("favourite") << int(Action::AddFavourite) << false << "Set as Favorite";
        QTest::newRow("delete") << int(Action::RemoveContact) << false << "Delete Contact";
        QTest::newRow("no text") << int(Action::TestCall) << false << "";
    }
    void textsWithoutASession()
    {
        QFETCH(int, id);
        QFETCH(bool, add);
        QFETCH(QString, text);
        // With a null provider only the id and the add flag can choose the text: Chat gives "Chat"
        // with false and "Add Chat" with true.
        QCOMPARE(ActionsHelper::getActionText(id, nullptr, add), text);
    }

    // The tooltip of a session's call button says what a click does now.
    void tooltipFollowsTheSession()
    {
        auto simulated = TestSupport::SimulatedSession::demo();
        QVERIFY(simulated->start());
        Zelcor::Controllers::CommunicationSession* call = simulated->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(call);
        // Declared after simulated, so it is destroyed before the session it points to.
        Zelcor::Actions::Provider provider(simulated->session(), nullptr);
        provider.setActionSource(call);
        QML::QmlHelper helper;

        // Set explicitly, so the first tooltip does not depend on the state the incoming offer
        // leaves behind.
        call->setCallActive(false);
        QCOMPARE(helper.getTooltip(Action::Call, &provider), QStringLiteral("Call"));
        // Provider and helper stay the same, so "Hang Up" appears only if the call's state is read
        // again at each request.
        call->setCallActive(true);
        QCOMPARE(helper.getTooltip(Action::Call, &provider), QStringLiteral("Hang Up"));
        QCOMPARE(helper.getTooltip(Action::VideoCall, &provider), QStringLiteral("Add Video"));
        // The call is still active here, but without a provider the plain text comes back.
        QCOMPARE(helper.getTooltip(Action::Chat, nullptr), QStringLiteral("Chat"));
    }
};

QTEST_MAIN(TestActionsHelper)
#include "tst_actions_helper.moc"
