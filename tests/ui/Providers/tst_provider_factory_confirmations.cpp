// The provider factory's questions on the demo account: starting a call during an active call
// asks "Confirm Call" and runs the action only on Yes (and never once the action is gone), the
// user can switch the question off, a second share asks "Confirm Share", and the first-run
// questions are asked only while their answer is not stored and close once it is.

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::messageWindow;
using TestSupport::messageWindows;
using Zelcor::Actions::Action;
namespace Keys = Zelcor::Setting::Keys;

// Unlike a test with a session per row, this one shares a single session and factory among all its
// functions. What each test gets anew is the owner object with its actions provider, so calls,
// boxes, records and the stored confirmation setting have to be put back by init() and cleanup().
class TestProviderFactoryConfirmations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The contact is looked up by key right after this, which needs the received roster.
        QTRY_VERIFY(session()->contactsManager()->isRosterReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        // A plain pointer that owns nothing: the contact has to be kept alive by the session's
        // contacts for the whole run.
        m_Alice = session()->contactsManager()->getContactByKey(QStringLiteral("alice.martin")).data();
        QVERIFY(m_Alice);
    }

    void init()
    {
        // Written every time because the row "question switched off" stores false, and the user's
        // settings outlive that row.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(Keys::ConfirmCallDuringActiveCall, true);
        // The owner is the parent of the provider made next, so resetting it is how a test makes
        // the provider and its actions disappear.
        m_Owner = std::make_unique<QObject>();
        m_Provider = m_Factory->createActionsProvider(m_Owner.get(), true, session()->config());
        m_Provider->setAcceptedActions({ Action::Call }, true);
        m_Provider->setActionSource(m_Alice);
        recorder()->clear();
    }

    void cleanup()
    {
        // Open boxes go first, then the provider, then the calls. m_Provider points to a deleted
        // object from the reset until the next init().
        TestSupport::closeMessageWindows();
        m_Owner.reset();
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        // A call left over would count as active in the next test, and
        // callWithoutActiveCallRunsAtOnce() would then be asked a question.
        QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
    }

    void cleanupTestCase()
    {
        // The factory was built on the session, so it goes before the session is stopped.
        m_Factory.reset();
        m_Fixture.stop();
    }

    void callDuringActiveCall_data()
    {
        // The word steers the test: "yes" and "no" choose the button, "gone" deletes the provider
        // while the box is open and then clicks Yes, and "off" stores the setting that suppresses
        // the question.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("runs");
        QTest::newRow("yes") << "yes" << true << true;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("action gone before yes") << "gone" << true << false;
        QTest::newRow("question switched off") << "off" << false << true;
    }

    void callDuringActiveCall()
    {
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, runs);
        if (answer == QLatin1String("off"))
            Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                .setValue(Keys::ConfirmCallDuringActiveCall, false);
        startActiveCall();
        // Drops whatever setting up the active call has recorded, so that triggered() reports only
        // what follows.
        recorder()->clear();

        // Returns true even when the question is still open; the action itself runs later, after
        // the answer.
        QVERIFY(m_Provider->triggerAction(Action::Call));
        if (asked) {
            Dialogs::MessageWindow* box = nullptr;
            // The assignment inside the check is intended, with its own parentheses to show it. It
            // is repeated on every try until the box exists, which leaves the pointer ready for
            // use below.
            QTRY_VERIFY((box = messageWindow(QStringLiteral("Confirm Call"))));
            QCOMPARE(TestSupport::messageText(box),
                QStringLiteral("Starting a call will put the active call on hold. Do you want to continue?"));
            QCOMPARE(TestSupport::standardButtons(box),
                QList<QDialogButtonBox::StandardButton>({ QDialogButtonBox::Yes, QDialogButtonBox::No }));
            // While the box waits for its answer nothing may have run.
            QVERIFY(triggered().isEmpty());
            if (answer == QLatin1String("gone"))
                m_Owner.reset();
            QVERIFY(TestSupport::clickButton(
                box, answer == QLatin1String("no") ? QDialogButtonBox::No : QDialogButtonBox::Yes));
        }
        QTRY_VERIFY(messageWindows().isEmpty());
        // The rows "yes" and "question switched off" expect one Call, while "no" and "action gone
        // before yes" expect an empty list.
        QCOMPARE(triggered(), runs ? QList<int>({ Action::Call }) : QList<int>());
    }

    // Without an active call nothing is asked.
    void callWithoutActiveCallRunsAtOnce()
    {
        QVERIFY(m_Provider->triggerAction(Action::Call));
        // Checked without waiting, so the action has to run inside triggerAction(). Settling
        // afterwards gives a late box time to appear before its absence is checked.
        QCOMPARE(triggered(), QList<int>({ Action::Call }));
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
    }

    // A second share is confirmed in a box of its own; other actions are never asked about.
    void shareAndOtherActions()
    {
        // The actions are local objects passed straight to the factory's slot, so no second share
        // has to be running. They are gone before cleanup() resets m_Owner.
        Action share(m_Provider, Zelcor::Actions::ActionData(Action::Webcollab), m_Owner.get());
        Zelcor::Actions::ActionData data(Action::Webcollab);
        m_Factory->onActionConfirmationRequired(share, data, *m_Alice);
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = messageWindow(QStringLiteral("Confirm Share"))));
        QVERIFY(
            TestSupport::messageText(box).startsWith(QStringLiteral("You have selected to start multiple shares.")));
        QVERIFY(!box->isModal());

        Action chat(m_Provider, Zelcor::Actions::ActionData(Action::Chat), m_Owner.get());
        Zelcor::Actions::ActionData chatData(Action::Chat);
        m_Factory->onActionConfirmationRequired(chat, chatData, *m_Alice);
        QVERIFY(TestSupport::settle());
        // The one box counted here is the share question, still unanswered; the chat action added
        // none. cleanup() closes it.
        QCOMPARE(messageWindows().size(), 1);
    }

    // The mail-program question: not needed without the server's offer, asked once it is, and
    // closed as soon as the answer is stored.
    void outlookQuestion()
    {
        // The signal means that the caller may go on, whether or not a question was needed. The
        // count goes from 1, with no offer, to 2 after the click on Yes, and to 3 when the stored
        // answer makes the question unnecessary.
        QSignalSpy accepted(m_Factory.get(), &Providers::Factory::outlookFirstRunQueryAccepted);
        m_Factory->showOutlookFirstRunDialog();
        QCOMPARE(accepted.count(), 1);
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());

        // The configuration belongs to the shared session, so this value and the stored answer
        // stay in place for tests that run later.
        session()->config()->setValue(Zelcor::Configuration::Ids::OutlookContactSearch, true);
        m_Factory->showOutlookFirstRunDialog();
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = messageWindow(QStringLiteral("Outlook integration"))));
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Yes));
        QCOMPARE(accepted.count(), 2);
        QVERIFY(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                    .value(Keys::OutlookContactSearchAllowed)
                    .toBool());
        QTRY_VERIFY(messageWindows().isEmpty());

        // Answered: never asked again.
        m_Factory->showOutlookFirstRunDialog();
        QCOMPARE(accepted.count(), 3);
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
    }

    // Without a calling-program helper nobody could take the answer: nothing is asked.
    void defaultCallingApplicationNeedsItsHelper()
    {
        m_Factory->showCallProtocolFirstRunDialog();
        // A box could open with a delay, so the test lets events settle before it concludes that
        // there is none.
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    // Gives the ids of the recorded actions in the recorder's order, or an empty list, so a
    // comparison covers which actions ran and how often.
    QList<int> triggered() const
    {
        QList<int> ids;
        for (const Zelcor::Simulation::RecordedRequest& request :
            recorder()->requests(QStringLiteral("action triggered")))
            ids.append(request.details.value(QStringLiteral("id")).toInt());
        return ids;
    }

    // An answered call the enabler of the factory's providers counts as active.
    void startActiveCall()
    {
        QVERIFY(m_Fixture.driver()->offerIncomingCall(QStringLiteral("bruno.keller")));
        // Takes the newest call in the list, which is the one just offered. The driver's result is
        // checked first, since last() needs a list that is not empty.
        const Zelcor::MediaEngine::Call call = session()->callController()->getCalls().last();
        call->accept();
        // Accepting only starts the change of state, so the test waits for it and then lets the
        // listeners catch up before a new call is triggered.
        QTRY_COMPARE(call->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QVERIFY(TestSupport::settle());
    }

    // Declared first and so destroyed last, after the owner and the factory that rely on its
    // session.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<QObject> m_Owner;
    Zelcor::Actions::Provider* m_Provider = nullptr;
    Zelcor::Contacts::IContact* m_Alice = nullptr;
};

QTEST_MAIN(TestProviderFactoryConfirmations)
#include "tst_provider_factory_confirmations.moc"
