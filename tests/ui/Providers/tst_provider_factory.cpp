// The session's provider factory on the signed-in demo account: what it hands out, the voted
// state of the call-settings actions, the availability menu, and the group-limit error box.

#include "Dialogs/message_window.h"
#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Providers/provider_factory.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "log_file.h"
#include "message_boxes.h"
#include "simulated_session.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/data_loader.h"

#include <QAction>
#include <QQmlImageProviderBase>
#include <QtTest>

#include <memory>

using TestSupport::SimulatedSession;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Nine configuration ids that are used as a group: with all of them false no service is offered,
// and a single one left alone is enough to enable the actions again.
const int callServiceIds[] = { 228, 229, 230, 231, 232, 233, 234, 235, 236 };

} // namespace

// Every data row starts a new simulated session, and each test builds its own factory on it as a
// local object. The factory is therefore gone before cleanup() ends the session, and configuration
// switched off by one row does not reach the next.
class TestProviderFactory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_Simulated
            = std::make_unique<SimulatedSession>(Zelcor::Simulation::DataLoader::load(), QStringLiteral("demo"));
        QVERIFY(m_Simulated->start());
    }
    void cleanup() { m_Simulated.reset(); }

    void handsOutTheSessionsHelpers()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Simulated->session();
        Providers::Factory factory(session, session->contactsManager(), nullptr);
        QCOMPARE(factory.getSessionManager(), session);
        QVERIFY(factory.getConfigXml());
        QVERIFY(factory.getProfilePictureHelper());
        QVERIFY(factory.getCommunicationSessionUiHelper());
        QVERIFY(factory.getMediaAudioHelper()); // the demo account has audio
        QVERIFY(factory.getCallSettingsEnabler());
        QVERIFY(!factory.getCommunicationsWindowManager());

        // The caller owns the avatar provider, hence the unique_ptr. The flipped-image provider
        // below is different: two calls return the same one, so it must not be deleted after each
        // use.
        std::unique_ptr<QQmlImageProviderBase> avatars(factory.createAvatarImageProvider());
        QVERIFY(avatars);
        QCOMPARE(Providers::Factory::createFlippedImageProvider(), Providers::Factory::createFlippedImageProvider());

        // Declared after the factory and so destroyed before it, taking the actions provider along
        // as its child.
        QObject owner;
        Zelcor::Actions::Provider* provider = factory.createActionsProvider(&owner, true);
        QVERIFY(provider);
        QCOMPARE(provider->parent(), &owner);

        TestSupport::LogFile log;
        // With no window to ask, the answer is false and exactly one record is written to the log.
        QVERIFY(!factory.isWindowAlwaysOnTop());
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 1);
    }

    // Which configuration values let the call-settings actions be enabled, with the web-services
    // line connected.
    void callSettingsFollowTheConfiguration_data()
    {
        QTest::addColumn<QList<int>>("falseIds");
        QTest::addColumn<bool>("enabled");
        QList<int> noService;
        for (int id : callServiceIds)
            noService << id;
        // The empty list changes nothing, so this row shows that the demo account allows the
        // actions by default. The next three rows each switch off one value, and each of these is
        // enough to disable them.
        QTest::newRow("everything offered") << QList<int>() << true;
        QTest::newRow("not enabled") << QList<int> { Ids::CallSettingsEnabled } << false;
        QTest::newRow("not editable") << QList<int> { Ids::CallSettingsEditable } << false;
        QTest::newRow("no actions") << QList<int> { Ids::CallSettingsActionsEnabled } << false;
        QTest::newRow("no service offered") << noService << false;
        // Leaves 228 to 235 in the list, so only 236 keeps its value. The row added before holds
        // its own copy of the list and still has all nine ids.
        noService.removeOne(236);
        QTest::newRow("one service offered") << noService << true;
    }
    void callSettingsFollowTheConfiguration()
    {
        QFETCH(QList<int>, falseIds);
        QFETCH(bool, enabled);
        Zelcor::Sessions::SessionManagerBase* session = m_Simulated->session();
        // The values are set before the factory is built and before it is told that the services
        // are ready.
        for (int id : falseIds)
            session->config()->setValue(id, false);
        Providers::Factory factory(session, session->contactsManager(), nullptr);
        QAction incomingCalls(nullptr);
        // The action joins the enabler first and then takes its state from the votes, which
        // onCallSettingsServicesReady() casts. The call stands in for the server's answer.
        factory.getCallSettingsEnabler()->aggregate(&incomingCalls);
        factory.onCallSettingsServicesReady();
        QCOMPARE(incomingCalls.isEnabled(), enabled);
        // Another answer of the server replaces the votes, it does not add to them.
        factory.onCallSettingsServicesReady();
        QCOMPARE(incomingCalls.isEnabled(), enabled);
        // After two answers there is still one watcher, so the second call replaced the first
        // one's instead of adding another.
        QCOMPARE(factory.findChildren<Utils::SessionStateWatcherEnabler*>().size(), 1);

        // The session-state vote: the web-services line going down disables them.
        if (enabled) {
            // Checked only in rows where the action is enabled, as a disabled one could not show
            // the change. The action must follow the line's state within this call.
            session->getQviSession()->setState(Zelcor::Sessions::SubSession::Reconnecting);
            QVERIFY(!incomingCalls.isEnabled());
        }
    }

    void availabilityMenuNeedsPresence()
    {
        Zelcor::Sessions::SessionManagerBase* session = m_Simulated->session();
        {
            // The inner scope ends this factory before the configuration changes. The second one
            // is built afterwards and finds presence switched off from the start.
            Providers::Factory factory(session, session->contactsManager(), nullptr);
            QVERIFY(factory.isAvailabilityMenuEnabled());
        }
        session->config()->setValue(Ids::PresenceEnabled, false);
        Providers::Factory factory(session, session->contactsManager(), nullptr);
        // Without presence there is no helper, and the menu question must cope with that by
        // answering false.
        QVERIFY(!factory.getPresenceHelper());
        QVERIFY(!factory.isAvailabilityMenuEnabled());
    }

    void groupLimitErrorTexts_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("text");
        // The number goes into the text as it is, so 5 reads "more than 5 contacts". The flag
        // chooses between starting a new group and adding to an existing one.
        QTest::newRow("new group") << 5 << false
                                   << "Initiating group communication failed. You cannot select more than 5 contacts "
                                      "to start a group communication with. Check your selection and try again.";
        QTest::newRow("existing, limited") << 8 << true
                                           << "Failed to add contacts to the communication. You cannot add more "
                                              "than 8 contacts to your group communication. Check your selection and "
                                              "try again.";
        // A limit of 0 for an existing group means that there is no room left, so the text names
        // no number instead of saying "more than 0".
        QTest::newRow("existing, full") << 0 << true
                                        << "Failed to add contacts to the communication. You cannot add any more "
                                           "contacts to your group communication.";
    }
    void groupLimitErrorTexts()
    {
        QFETCH(int, max);
        QFETCH(bool, existing);
        QFETCH(QString, text);
        Zelcor::Sessions::SessionManagerBase* session = m_Simulated->session();
        // Not used by name below, but needed: it listens to the controller's signal and opens the
        // box.
        Providers::Factory factory(session, session->contactsManager(), nullptr);
        // The core library's signal arrives queued: the box opens after its call returned.
        emit session->commsSessionController()->groupCommunicationError(max, existing);
        // Proves that the box does not open inside the emit. The retrying check below runs the
        // event loop, which delivers the queued signal.
        QVERIFY(!TestSupport::messageWindow(QStringLiteral("Error")));
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error")));
        Dialogs::MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Error"));
        QCOMPARE(TestSupport::messageText(box), text);
        QCOMPARE(TestSupport::standardButtons(box), QList<QDialogButtonBox::StandardButton> { QDialogButtonBox::Ok });
        // The box is closed by its button and the test waits until it has gone, so that it cannot
        // be found by the next row, which looks for the same title.
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        QTRY_VERIFY(!TestSupport::messageWindow(QStringLiteral("Error")));
    }

private:
    // Null between the tests; init() fills it and cleanup() empties it.
    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestProviderFactory)
#include "tst_provider_factory.moc"
