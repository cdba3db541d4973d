// The call helper's boxes over the demo account's call controller: every error kind has its box,
// repeated device, transfer and debug errors keep one box of their kind, conference errors other
// than a refusal and debug messages without the setting only log.

#include "log_file.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QtTest>

#include <memory>

using TestSupport::messageText;
using TestSupport::messageWindows;
using Zelcor::MediaEngine::IMediaHandlerAudio;

// Drives one WindowManagerCallHelper, set up once over a connected session, by emitting the
// signals of that session's controllers or by calling the helper directly, and then reads which
// message boxes are open. All cases share the session, the helper and the log, so init() and
// cleanup() put the debug setting, the log mark and the open boxes back around each of them.
// Expected boxes are waited for with the QTRY macros, while the cases that expect none let
// settle() run first.
class TestWindowManagerCallHelperErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log is created before the session and released after it, so it is there for the
        // whole life of session and helper.
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Helper = std::make_unique<Utils::WindowManagerCallHelper>();
        // Only the session is given and the other three arguments are null, so every box checked
        // here has to appear without them.
        QVERIFY(m_Helper->Initialize(m_Fixture.session(), nullptr, nullptr, nullptr));
    }

    void init()
    {
        // debugMessages() switches this on and does not switch it back. Qt Test calls init()
        // before each case and each data row, so no result depends on which case ran earlier.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::ShowMediaDebugMessages, false);
        m_Log->mark();
    }

    // Runs after a failed case too, so a box left open there is not counted by the next case's
    // messageWindows().size().
    void cleanup() { TestSupport::closeMessageWindows(); }

    void cleanupTestCase()
    {
        // The helper was initialized with the session and therefore goes before the session stops.
        // Resetting an empty pointer does nothing, so this also holds when initTestCase() stopped
        // before creating the helper.
        m_Helper.reset();
        m_Fixture.stop();
        m_Log.reset();
    }

    void eachErrorHasItsBox_data()
    {
        // The "error" column picks the signal in eachErrorHasItsBox(): four rows are matched by
        // word, and whatever is left is read as a number.
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("emergency") << "emergency"
                                   << "Call Failed"
                                   << "Emergency calls are not supported. Please use another phone.";
        QTest::newRow("room") << "room"
                              << "Error Joining Room"
                              << "Zoe Park's room is not available.";
        QTest::newRow("camera") << "camera"
                                << "Video Call Failed"
                                << "Unable to start video, please check that other applications are not using the "
                                   "camera. Please also ensure that your web-camera drivers are up to date.";
        QTest::newRow("sample rate") << "sample rate"
                                     << "Audio Device Error"
                                     << "The current output device is not supported. Check your device settings to "
                                        "ensure that the sample rate is no more than 96 kHz or change output device.";
        // "403" matches none of the words, so it reaches the last branch, where toInt() makes it
        // the code 403. The name in the text is the one passed along with the signal.
        QTest::newRow("conference refused") << "403"
                                            << "Action Failed"
                                            << "Adding Zoe Park to the conference failed. Try again later or contact "
                                               "your service provider for more information.";
    }

    // The controllers' signals reach their boxes.
    void eachErrorHasItsBox()
    {
        QFETCH(QString, error);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The signal carries only a pointer to this contact, so it is declared outside the branch
        // and outlives the wait for the box.
        Zelcor::Contacts::IContact zoe;
        zoe.setDisplayName(QStringLiteral("Zoe Park"));
        if (error == QLatin1String("emergency"))
            emit comms()->emergencyCallNotification();
        else if (error == QLatin1String("room"))
            emit comms()->errorJoiningRoom(&zoe);
        else if (error == QLatin1String("camera"))
            emit calls()->failedToStartVideo();
        else if (error == QLatin1String("sample rate"))
            emit calls()->GetMediaHandlerAudio()->audioOutputSampleRateNotSupported();
        else
            emit calls()->addingParticipantCallToConferenceFailed(error.toInt(), QStringLiteral("Zoe Park"));
        // Waits with the event loop running, as the box need not be open when emit returns. A
        // timeout leaves the case here, so first() below is not called on an empty list.
        QTRY_COMPARE(messageWindows(title).size(), 1);
        QCOMPARE(messageText(messageWindows(title).first()), text);
        // Counts boxes of all titles, so a second box under another title fails the row as well.
        QCOMPARE(messageWindows().size(), 1);
    }

    // Only a refusal is the user's to know.
    void otherConferenceErrorsOnlyLog()
    {
        emit calls()->addingParticipantCallToConferenceFailed(480, QStringLiteral("Zoe Park"));
        // The list is empty right after the emit in any case, so a check without this pause could
        // pass before a late box opened.
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("Error: 480 on user: Zoe Park")));
    }

    // One box of each device kind however often the error comes; an unknown kind shows nothing.
    void audioDeviceErrorsKeepOneBoxEach()
    {
        // Three errors from the call controller and one from the audio handler, which names no
        // kind, make four signals that must end in a single box.
        for (int i = 0; i < 3; ++i)
            emit calls()->audioDeviceError(IMediaHandlerAudio::NoAudioDevices);
        emit calls()->GetMediaHandlerAudio()->audioDeviceError();
        QTRY_COMPARE(messageWindows().size(), 1);
        QCOMPARE(messageWindows(QStringLiteral("Audio Device Error")).size(), 1);

        emit calls()->audioDeviceError(IMediaHandlerAudio::NoInputDevice);
        // The cast makes a value outside the named kinds used here. Of these two signals only
        // NoInputDevice adds a box, so the count goes from 1 to 2 and not to 3.
        emit calls()->audioDeviceError(IMediaHandlerAudio::AvailableAudioDevices(3));
        QTRY_COMPARE(messageWindows().size(), 2);
        QCOMPARE(messageWindows(QStringLiteral("Input Device Error")).size(), 1);

        // Once the user closed it, the next error of its kind opens a new one.
        TestSupport::closeMessageWindows();
        emit calls()->audioDeviceError(IMediaHandlerAudio::NoOutputDevice);
        QTRY_COMPARE(messageWindows(QStringLiteral("Output Device Error")).size(), 1);
    }

    // Two failed transfers of a call leave one box, which goes when the call does.
    void transferFailureBoxFollowsItsCall()
    {
        const Zelcor::MediaEngine::Call call = calls()->placeCall(QStringLiteral("+15550190"), 0);
        // Leaves the case when no call was made, before the call is handed to the helper and
        // dereferenced below.
        QVERIFY(call);
        // The helper is called directly here, with the same call and code both times, so the
        // second failure has to find the box of the first.
        m_Helper->onTransferFailed(call, 500);
        m_Helper->onTransferFailed(call, 500);
        QTRY_COMPARE(messageWindows(QStringLiteral("Error Transferring Call")).size(), 1);
        QCOMPARE(messageWindows().size(), 1);
        // Nothing in the case closes the box itself; it has to disappear as a result of the call
        // ending.
        call->close();
        QTRY_VERIFY(messageWindows().isEmpty());
    }

    // Debug messages are logged unless the user asked to see them; then one box shows the newest.
    void debugMessages()
    {
        emit calls()->GetMediaHandlerVideo()->debugMessage(QStringLiteral("camera frame rate 12"));
        QVERIFY(TestSupport::settle());
        QVERIFY(messageWindows().isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("camera frame rate 12")));

        // The setting changes while the helper is already running and is not initialized again, so
        // the new value has to take effect for the next message.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::ShowMediaDebugMessages, true);
        emit calls()->GetMediaHandlerAudio()->debugMessage(QStringLiteral("first"));
        QTRY_COMPARE(messageWindows(QStringLiteral("Debug Message")).size(), 1);
        emit calls()->GetMediaHandlerAudio()->debugMessage(QStringLiteral("second"));
        // One box is already open, so waiting for a count of 1 would succeed at once. Settling
        // gives the second message time to replace the text or, wrongly, to open another box.
        QVERIFY(TestSupport::settle());
        QCOMPARE(messageWindows().size(), 1);
        QCOMPARE(messageText(messageWindows().first()), QStringLiteral("second"));
    }

private:
    // Looked up through the fixture at each use instead of being stored, so no pointer is kept
    // past m_Fixture.stop().
    Zelcor::MediaEngine::CallController* calls() const { return m_Fixture.session()->callController(); }
    Zelcor::Controllers::CommsSessionController* comms() const { return m_Fixture.session()->commsSessionController(); }

    // Members are destroyed in reverse order, so helper, session and log go in the same order as
    // in cleanupTestCase().
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Utils::WindowManagerCallHelper> m_Helper;
};

QTEST_MAIN(TestWindowManagerCallHelperErrors)
#include "tst_window_manager_call_helper_errors.moc"
