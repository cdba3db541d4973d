// The Audio/Video page of the signed-in program: it lists the machine's sound devices (here the
// simulated engine's), its ring-signal preview plays the chosen ring through the engine, and its
// Test Call button places the test call as the Calls menu's entry does.

#include "application_test.h"
#include "session_fixture.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "settings_items.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

using namespace SessionRoad;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPage;
using Utils::Settings::SettingsPageType;

// Drives the settings items of the Media page in one signed-in run and checks what reaches the
// simulated service. The setup slot signs in and replaces the device lists once; Qt Test then runs
// the other slots in declaration order on that same session, and nothing resets the settings
// between them. Each test finds its items through item(), acts by setting a value or emitting
// clicked, and reads the outcome from an item, the server's recorder or the call controller's
// signal.
class TestMediaSettingsFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestMediaSettingsFlow(SessionRoadApplication* application)
        : m_Application(application)
    { }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Application->initialize());
        QVERIFY(waitForSignedOut(m_Application));
        QVERIFY(signIn(m_Application));
        // Two outputs and one input: the device names the list test expects come from here, so
        // change both together.
        Zelcor::Simulation::Driver::instance()->changeAudioDevices(
            { { "Speakers", "spk-1" }, { "USB Headset", "usb-7" } }, { { "USB Headset Mic", "usb-mic-7" } });
    }

    void pageListsTheEngineDevices()
    {
        SettingsItem* output = item(SettingsItemTextId::HeadsetOutputDevices);
        QVERIFY(output);
        // The two simulated outputs follow the "Use Default" entry, which gives three values in
        // this order.
        QCOMPARE(output->getValues(), QStringList({ "Use Default", "Speakers", "USB Headset" }));
        output->setValue("USB Headset");
        // The input was never set here: choosing the headset as output must select its microphone
        // too.
        QCOMPARE(item(SettingsItemTextId::HeadsetInputDevices)->getValue(), QString("USB Headset Mic"));
    }

    void previewPlaysTheChosenRing()
    {
        SettingsItem* ring = item(SettingsItemTextId::RingSignals);
        QVERIFY(ring);
        ring->setValue("Digital 1");
        Zelcor::Simulation::Recorder* recorder = m_Application->currentSession()->server()->recorder();
        // Cleared after the ring is chosen, so that only what the play button triggers is counted.
        recorder->clear();
        emit item(SettingsItemTextId::RingSignalsPlayButton)->clicked();
        // Read without waiting, so the sound must be recorded by the time the emit returns.
        const QList<Zelcor::Simulation::RecordedRequest> played = recorder->requests(QStringLiteral("sound played"));
        QCOMPARE(played.size(), 1);
        QCOMPARE(played.first().details.value(QStringLiteral("file")).toString(), QString(":/sounds/digital1.wav"));
    }

    void testCallButtonPlacesTheTestCall()
    {
        SettingsItem* testCall = item(SettingsItemTextId::TestCall);
        QVERIFY(testCall);
        QVERIFY(testCall->isEnabled());
        Zelcor::MediaEngine::CallController* calls = m_Application->currentSession()->callController();
        // Counted by a connection: a spy cannot hold the call's late-registered type under the sanitizers.
        int outgoing = 0;
        // Declared after the counter, so it is destroyed first and disconnects the lambda before
        // the integer it refers to goes, even when a failed check returns early.
        QObject context;
        QObject::connect(
            calls, &Zelcor::MediaEngine::CallControllerBase::outgoingCall, &context, [&outgoing] { ++outgoing; });
        emit testCall->clicked();
        QTRY_COMPARE(outgoing, 1);
    }

private:
    // Searches the Media pages section by section and returns the first match, or null without a
    // model or a match. Nothing is cached: each call looks the model up again.
    SettingsItem* item(SettingsItemTextId::Value textId) const
    {
        auto* model = m_Application->findChild<Utils::Settings::SettingsModel*>();
        if (!model)
            return nullptr;
        for (SettingsPage* page : model->pages()) {
            if (page->getType() != SettingsPageType::Media)
                continue;
            for (const Utils::Settings::SettingsSection* section : page->getSections()) {
                if (SettingsItem* found = TestSupport::findSettingsItem(section->getItems(), textId))
                    return found;
            }
        }
        return nullptr;
    }

    SessionRoadApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestMediaSettingsFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_media_settings_flow.moc"
