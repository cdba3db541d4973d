// The communications window manager's voicemail entry over the demo account: none while the
// session has no voicemail number, built once the number arrives, and the call it places.

#include "qml_test_window.h"
#include "recorded_changes.h"
#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

namespace Ids = Zelcor::Configuration::Ids;

// Runs a window manager against a simulated signed-in session and checks how the configured
// voicemail number governs its voicemail contact and the call that checkVoiceMails places. Each
// test gets a new factory, notification manager and window manager built around the fixture's
// session. The tests write configuration values, then read either the manager's contact or the
// actions that the fixture's recorder collected.
class TestWindowManagerVoicemail : public QObject
{
    Q_OBJECT
private slots:

    void init()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // Here the server tells the voicemail number only later.
        config()->setValue(Ids::VoicemailNumber, QString());
        // The number has to be emptied before the manager is built, otherwise
        // entryComesWithTheNumber could find a contact at once.
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Notifications = std::make_unique<NotificationManager>();
        m_Manager = std::make_unique<Utils::CommunicationsWindowManager>(
            m_Notifications.get(), session()->contactsManager(), nullptr);
        QVERIFY(m_Manager->Initialize(session(), m_Factory.get()));
        // Drops what startup recorded, because the tests compare the whole list of triggered
        // actions.
        m_Fixture.recorder()->clear();
    }

    void cleanup()
    {
        // The manager was given raw pointers to the other two, so it goes first, and all three go
        // before the session they were built on.
        m_Manager.reset();
        m_Notifications.reset();
        m_Factory.reset();
        m_Fixture.endSession();
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    void entryComesWithTheNumber()
    {
        QVERIFY(!m_Manager->getVoiceMailContact());
        m_Manager->checkVoiceMails();
        QVERIFY(triggered().isEmpty());

        config()->setValue(Ids::VoicemailNumber, QStringLiteral("5550999"));
        // No call to initMWI comes between the new number and this lookup: the configuration
        // change alone must be enough.
        Zelcor::Contacts::IContact* contact = m_Manager->getVoiceMailContact();
        QVERIFY(contact);
        QCOMPARE(contact->getAddress(), QStringLiteral("5550999"));
        // Built once: a later number leaves the entry as it is.
        config()->setValue(Ids::VoicemailNumber, QStringLiteral("5550998"));
        m_Manager->initMWI();
        // Compares the pointer, not the address, so a rebuilt contact would fail here.
        QCOMPARE(m_Manager->getVoiceMailContact(), contact);
    }

    void checkingCallsTheVoicemail_data()
    {
        QTest::addColumn<bool>("audio");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("triggered");
        QTest::newRow("video call where it may run") << true << true << "5 5550999";
        QTest::newRow("audio call without video") << true << false << "4 5550999";
        // Video is on in this row, so it shows that switched-off audio decides: the action is
        // neither the video nor the audio one.
        QTest::newRow("from the phone without calls here") << false << true << "6 5550999";
    }
    void checkingCallsTheVoicemail()
    {
        QFETCH(bool, audio);
        QFETCH(bool, video);
        QFETCH(QString, triggered);
        config()->setValue(Ids::AudioCallsEnabled, audio);
        config()->setValue(Ids::VideoCallsEnabled, video);
        config()->setValue(Ids::VoicemailNumber, QStringLiteral("5550999"));
        m_Manager->checkVoiceMails();
        // The fetched local hides the method of the same name, hence the explicit this.
        QCOMPARE(this->triggered(), QStringList { triggered });
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Configuration::Config* config() const { return session()->config(); }

    QStringList triggered() const { return TestSupport::actionsTriggered(*m_Fixture.recorder()); }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<NotificationManager> m_Notifications;
    std::unique_ptr<Utils::CommunicationsWindowManager> m_Manager;
};

QTEST_MAIN(TestWindowManagerVoicemail)
#include "tst_window_manager_voicemail.moc"
