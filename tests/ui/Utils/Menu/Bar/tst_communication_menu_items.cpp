// A communication's menu bar over the demo account: the entries that act on its call (in-call dial
// pad, Transfer to the executive the call came from), its information pane, its chat history
// and its contact card.

#include "created_sessions.h"
#include "log_file.h"
#include "qml_test_window.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Utils::Menu::MenuItem;
using Utils::MenuBar::ActionId;
using Zelcor::Controllers::CommunicationSession;

namespace {

MenuItem* entry(const CommunicationSessionUiData& uiData, ActionId::Value id)
{
    return uiData.getMenuBarHandler() ? uiData.getMenuBarHandler()->menuItem(id) : nullptr;
}

} // namespace

class TestCommunicationMenuItems : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;

    Zelcor::Simulation::Recorder* recorder() const { return m_Simulated->server()->recorder(); }

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Simulated = TestSupport::SimulatedSession::demo();
        QVERIFY(m_Simulated->startWithRosters());
    }
    void cleanupTestCase()
    {
        m_Simulated.reset();
        m_Engine.reset();
        m_Log.reset();
    }

    // During a call diverted from the executive, Transfer to Executive names that executive and
    // hands the call back; the in-call dial pad opens the pad. Chosen again once the call has
    // ended, the entry logs and asks nothing of the service.
    void divertedCallEntries()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Simulated->session();
        TestSupport::CreatedSessions created(session->commsSessionController());
        QVERIFY(
            m_Simulated->driver()->offerDivertedCall(QStringLiteral("bruno.keller"), QStringLiteral("maria.lopez")));
        QVERIFY(!created.isEmpty());
        CommunicationSession* comms = created.first();
        comms->getCall()->accept();
        QVERIFY(TestSupport::settle());
        QVERIFY(comms->getCall()->isActive());
        CommunicationSessionUiData uiData(comms, nullptr, session);

        MenuItem* transfer = entry(uiData, ActionId::ETransferToExecutive);
        MenuItem* dialpad = entry(uiData, ActionId::EShowInCallDialpad);
        QVERIFY(transfer && dialpad);
        const auto maria = session->contactsManager()->getContactWithExtension(
            comms->getCall()->getDiversionUri()->Address().toQString(), false, false);
        QVERIFY(maria);
        QCOMPARE(transfer->getText(), maria->name());
        QVERIFY(dialpad->isEnabled());
        dialpad->trigger();
        QVERIFY(uiData.dialpadVisible());

        recorder()->clear();
        // The handle keeps the call readable once the transfer has let its session go.
        const Zelcor::MediaEngine::Call call = comms->getCallHandle();
        transfer->trigger();
        QVERIFY(TestSupport::settle());
        QCOMPARE(recorder()->requests(QStringLiteral("call transferred")).size(), 1);
        QVERIFY(call->isEnded());

        m_Log->mark();
        recorder()->clear();
        transfer->trigger();
        QVERIFY(TestSupport::settle());
        // The communication of the ended call may be gone already: either way the entry only logs.
        // The record is matched by the entry's checks, as the name a compiler gives the entry's
        // lambda differs.
        QVERIFY(
            !m_Log->records(QStringLiteral("AppLogger"))
                 .filter(QRegularExpression(QStringLiteral(
                     "(session && controller|call && !call->isEnded\\(\\)) failed. Returning from failed assertion")))
                 .isEmpty());
        QVERIFY(recorder()->requests(QStringLiteral("call transferred")).isEmpty());
    }

    // View Participants and Hide Participants both toggle the pane; the card's Save and Cancel
    // show only while the card is edited and the pane is shown.
    void paneAndCardEntries()
    {
        CommunicationSession* comms = m_Simulated->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(comms);
        CommunicationSessionUiData uiData(comms, nullptr, m_Simulated->session());
        MenuItem* view = entry(uiData, ActionId::EViewParticipants);
        MenuItem* save = entry(uiData, ActionId::ESaveProfile);
        QVERIFY(view);
        const bool before = uiData.infoPaneVisible();
        view->trigger();
        QCOMPARE(uiData.infoPaneVisible(), !before);
        view->trigger();
        QCOMPARE(uiData.infoPaneVisible(), before);

        Utils::ContactCardData* card = uiData.getContactCardData();
        QVERIFY(save && card);
        uiData.setInfoPaneVisible(true);
        card->setMode(3);
        QVERIFY(save->isVisible());
        uiData.setInfoPaneVisible(false);
        QVERIFY(!save->isVisible());
        uiData.setInfoPaneVisible(true);
        card->setMode(1);
        QVERIFY(!save->isVisible());
        comms->getCall()->decline();
        QVERIFY(TestSupport::settle());
    }
};

QTEST_MAIN(TestCommunicationMenuItems)
#include "tst_communication_menu_items.moc"
