// The Audio/Video page over the simulated session's media engine: which items each mode and
// configuration shows, the device choices with their identifiers and the closest input, devices
// that come and go, the level meter of the active page, the ring signal with its own sound files
// and preview, the cameras and their sizes, and an engine without an audio side.

#include "log_file.h"
#include "media_page.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"
#include "Utils/Settings/settings_section.h"
#include "zelcor/configuration/config.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fixture::MediaPage;
using Utils::Settings::MediaPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSectionType;
using Zelcor::MediaEngine::IMediaHandlerAudio;
using Zelcor::MediaEngine::IMediaHandlerVideo;
using Zelcor::MediaEngine::MediaHandlerBase;
using Id = SettingsItemTextId;
namespace Keys = Zelcor::Setting::Keys;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
// Each entry pairs the name a drop-down shows with the identifier the settings store. "USB
// Headset" has an input with a longer but similar name, so the closest-input match has something
// other than an exact match to find. init() puts both lists back before each test.
const IMediaHandlerAudio::DeviceList Outputs { { "Speakers", "spk-1" }, { "USB Headset", "usb-7" } };
const IMediaHandlerAudio::DeviceList Inputs { { "Microphone", "mic-1" }, { "USB Headset Mic", "usb-mic-7" } };

// A call controller whose media engine has only the given sides.
class PartialCallController : public Zelcor::MediaEngine::CallControllerBase
{
public:
    // The given sides decide what audio() and video() have to hand out. With VideoSide alone the
    // controller stands for an engine that has cameras but no microphones or speakers.
    explicit PartialCallController(MediaHandlerBase::Sides sides)
        : m_Media(sides, nullptr, this)
    { }
    // The base class wants a non-const pointer from a const method, and m_Media is held by value,
    // so it is const here and needs the cast. The pointer lasts only as long as the controller,
    // which must therefore outlive the page that uses it.
    MediaHandlerBase* getMediaHandler() const override { return const_cast<MediaHandlerBase*>(&m_Media); }
    IMediaHandlerAudio* GetMediaHandlerAudio() const override { return m_Media.audio(); }
    IMediaHandlerVideo* GetMediaHandlerVideo() const override { return m_Media.video(); }
    // An empty Call, like the empty list below, means that this controller reports no call in
    // progress.
    Zelcor::MediaEngine::Call getActiveCall() const override { return {}; }
    QList<Zelcor::MediaEngine::Call> getCalls() const override { return {}; }
    Zelcor::MediaEngine::Call getCall(int) const override { return {}; }

private:
    MediaHandlerBase m_Media;
};

// Returns the full path of the new file, or an empty string if it cannot be opened for writing.
// The QFile closes as the function returns, so the content is on disk before the caller hands the
// path to the page.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return file.fileName();
}

// Builds 48 bytes: "RIFF", four zero bytes where the size belongs, "WAVEfmt " from offset 8, and
// 32 more zero bytes. That is enough for the page to take the file as a WAV, though it holds no
// sound.
QByteArray wavHeader()
{
    return QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVEfmt ") + QByteArray(32, '\0');
}
} // namespace

// All tests run over one simulated session, because only the settings, the audio devices and the
// log mark are renewed between them. A test that changes anything else in the session, such as its
// configuration or cameras, has to put it back. Tests store their settings before they build the
// MediaPage, so the page finds them when it is constructed.
class TestMediaPageHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log is created before the session and released after it, so it is there for the
        // session's whole life.
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Simulated = TestSupport::SimulatedSession::demo();
        // The tests dereference both handlers without checking them. If this fails, Qt Test skips
        // the test functions instead of running them into a null pointer.
        QVERIFY(audio() && video());
    }

    // Qt Test calls this before each test function and before each data row. Without it a device
    // choice stored by one test, or a device unplugged there, would decide what the next page
    // shows.
    void init()
    {
        m_Folder.clear();
        m_Simulated->driver()->changeAudioDevices(Outputs, Inputs);
        m_Log->mark();
    }

    void cleanupTestCase()
    {
        m_Simulated.reset();
        m_Log.reset();
    }

    // Mode 1 builds the page from the signed-in session, mode 2 from a call controller and a
    // separate configuration. The expected lists are compared as a whole, so they fix the order of
    // the items as well as their presence.
    void itemsFollowModeAndConfiguration_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("devices");
        QTest::addColumn<QList<int>>("audioItems");
        // These seven items depend on audio calls being enabled and are the same in both modes.
        const QList<int> deviceItems { Id::Headset, Id::HeadsetOutputDevices, Id::HeadsetInputDevices, Id::Speakers,
            Id::SpeakerOutputDevices, Id::SpeakerInputDevices, Id::InputLevelIndicator };
        QTest::newRow("signed in") << 1 << true
                                   << deviceItems
                + QList<int> { Id::RingingDevices, Id::RingSignalLabel, Id::PlayIncomingMessageTone };
        // Switching audio calls off removes the ring items along with the device choices. Only the
        // message tone is left.
        QTest::newRow("signed in, no device choices") << 1 << false << QList<int> { Id::PlayIncomingMessageTone };
        QTest::newRow("call controller only") << 2 << true << deviceItems + QList<int> { Id::StartCallWithAudioMuted };
    }

    void itemsFollowModeAndConfiguration()
    {
        QFETCH(int, mode);
        QFETCH(bool, devices);
        QFETCH(QList<int>, audioItems);
        // These values reach the page in mode 2 only. In mode 1 the page goes by the session's own
        // configuration.
        const QMap<int, QVariant> values { { Ids::AudioCallsEnabled, devices }, { Ids::ChatEnabled, true },
            { Ids::VideoCallsEnabled, true }, { Ids::TestCallEnabled, true } };
        Zelcor::Configuration::Config configuration(values);
        // The configuration is passed by address, so it is declared before the page and outlives
        // it.
        const SettingsConfig config
            = mode == 1 ? SettingsConfig(session()) : SettingsConfig(session()->callController(), &configuration);
        // The page chooses its items while it is built, so the session's value has to change
        // before that.
        if (mode == 1 && !devices)
            session()->config()->setValue(Ids::AudioCallsEnabled, false);
        MediaPage page(config);
        // The session is shared, so the value goes back before the checks: a failing QCOMPARE
        // leaves the function at once and would otherwise leave audio calls off for later tests.
        // The second row still expects the short list after this, so the page must not add items
        // to a list it has already built.
        session()->config()->setValue(Ids::AudioCallsEnabled, true);

        QCOMPARE(page.itemIds(SettingsSectionType::Audio), audioItems);
        const QList<int> videoItems { Id::VideoCaptureDevices, mode == 2 ? Id::StartCallWithVideoOn : Id::VideoSizes };
        QCOMPARE(page.itemIds(SettingsSectionType::Video), videoItems);
        // Only the "signed in" row has this item, and the other rows skip the block. The row holds
        // two children side by side: the first takes three quarters of the width, the second is
        // labelled with the triangle U+25BA.
        if (SettingsItem* row = page.item(Id::RingSignalLabel)) {
            QCOMPARE(row->getChildItems().size(), 2);
            QCOMPARE(row->getChildItems().at(0)->getWidthRatio(), 0.75);
            QCOMPARE(row->getChildItems().at(1)->getDescription(), QString(QChar(0x25BA)));
        }
    }

    // The meter reads the engine every 100 ms while the page is shown, and not otherwise.
    void levelFollowsTheEngineWhileThePageIsActive()
    {
        MediaPage page { SettingsConfig(session()) };
        SettingsItem* level = page.item(Id::InputLevelIndicator);
        QVERIFY(level);
        // A level in the engine does not start the metering by itself; activating the page does.
        m_Simulated->driver()->changeMicrophoneLevel(1234);
        QVERIFY(!audio()->isLevelMetering());

        page.activate(true);
        QVERIFY(audio()->isLevelMetering());
        // The level arrives with a later timer tick, not with activate(), so the check has to
        // wait. At one reading every 100 ms, two seconds leave room for about twenty.
        QTRY_COMPARE_WITH_TIMEOUT(level->getLevel(), 1234, 2000);
        // A second value shows that the page goes on reading and did not just take the level once
        // on activation.
        m_Simulated->driver()->changeMicrophoneLevel(20000);
        QTRY_COMPARE_WITH_TIMEOUT(level->getLevel(), 20000, 2000);

        page.activate(false);
        QVERIFY(!audio()->isLevelMetering());
        // The timer is looked up as a child object of the page, so this check depends on the timer
        // keeping its parent. It must be stopped as well as the engine's metering, or it would
        // keep firing on a hidden page.
        auto* monitor = page.page().findChild<QTimer*>();
        QVERIFY(monitor && !monitor->isActive());
        page.activate(true);
        QVERIFY(audio()->isLevelMetering());
        // A page that goes away stops the meter with it.
    }

    // The inner scope destroys the page while it is still active, with no activate(false) first.
    // The engine belongs to the session and lives on, so it can be asked afterwards whether the
    // metering has ended.
    void closedPageStopsTheMeter()
    {
        {
            MediaPage page { SettingsConfig(session()) };
            page.activate(true);
            QVERIFY(audio()->isLevelMetering());
        }
        QVERIFY(!audio()->isLevelMetering());
    }

    // Follows one choice through its life: picked, unplugged, plugged in again, and replaced by
    // the default. The drop-downs work with names while the settings hold identifiers, so each
    // step checks both.
    void outputChoiceStoresItsIdAndTakesTheClosestInput()
    {
        MediaPage page { SettingsConfig(session()) };
        SettingsItem* output = page.item(Id::HeadsetOutputDevices);
        SettingsItem* input = page.item(Id::HeadsetInputDevices);
        QCOMPARE(output->getValues(), QStringList({ "Use Default", "Speakers", "USB Headset" }));
        QCOMPARE(input->getValues(), QStringList({ "Use Default", "Microphone", "USB Headset Mic" }));
        QCOMPARE(output->getValue(), QString("Use Default"));
        // The engine is shared with the other tests, so its count need not start at zero and only
        // the growth from here matters.
        const int applied = audio()->deviceSelectionsApplied();
        QSignalSpy engineTold(audio(), &IMediaHandlerAudio::audioDeviceChanged);

        // One choice causes two changes. The output is stored as usb-7, then the input with the
        // closest name, "USB Headset Mic", is selected and stored as usb-mic-7. Hence the engine
        // must apply at least two selections and signal at least twice.
        output->setValue("USB Headset");
        QCOMPARE(stored(Keys::HeadsetOutputDevice).toByteArray(), QByteArray("usb-7"));
        QCOMPARE(input->getValue(), QString("USB Headset Mic"));
        QCOMPARE(stored(Keys::HeadsetInputDevice).toByteArray(), QByteArray("usb-mic-7"));
        // The headset and the speakers are separate pairs of settings, so a headset choice must
        // leave the speaker choice alone.
        QCOMPARE(page.item(Id::SpeakerOutputDevices)->getValue(), QString("Use Default"));
        QVERIFY(audio()->deviceSelectionsApplied() >= applied + 2);
        QVERIFY(engineTold.count() >= 2);

        // Unplugged: the default shows, and the choice stays stored for when it comes back.
        QSignalSpy values(output, &SettingsItem::valuesChanged);
        // Only the first device of each list stays, which takes both headset devices away in one
        // change. The drop-down must report that as a single valuesChanged.
        m_Simulated->driver()->changeAudioDevices({ Outputs.first() }, { Inputs.first() });
        QCOMPARE(values.count(), 1);
        QCOMPARE(output->getValues(), QStringList({ "Use Default", "Speakers" }));
        QCOMPARE(output->getValue(), QString("Use Default"));
        QCOMPARE(input->getValue(), QString("Use Default"));
        QCOMPARE(stored(Keys::HeadsetOutputDevice).toByteArray(), QByteArray("usb-7"));
        QCOMPARE(stored(Keys::HeadsetInputDevice).toByteArray(), QByteArray("usb-mic-7"));
        m_Simulated->driver()->changeAudioDevices(Outputs, Inputs);
        // Nobody chose the headset again: the page finds it by the stored identifier as soon as
        // the device is back.
        QCOMPARE(output->getValue(), QString("USB Headset"));

        // The default output takes the default input; the ring device has its own default.
        output->setValue("Use Default");
        QCOMPARE(stored(Keys::HeadsetOutputDevice).toByteArray(), QByteArray());
        QCOMPARE(input->getValue(), QString("Use Default"));
        SettingsItem* ringing = page.item(Id::RingingDevices);
        QCOMPARE(ringing->getValues(), QStringList({ "Use Output Device", "Speakers", "USB Headset" }));
        ringing->setValue("Speakers");
        QCOMPARE(stored(Keys::RingingDevice).toByteArray(), QByteArray("spk-1"));
    }

    // "Mic 1" is equally close to "Mic A" and "Mic B", each differing in its last character, and
    // the earlier entry wins. "XY" resembles no entry, so the result has no name rather than the
    // least bad match.
    void closestDevice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("closest");
        QTest::newRow("alike") << "USB Headset"
                               << "USB Headset Mic";
        QTest::newRow("default") << "Use Default"
                                 << "Use Default";
        QTest::newRow("nothing alike") << "XY" << QString();
        QTest::newRow("empty name") << QString() << QString();
        QTest::newRow("tie keeps the earlier") << "Mic 1"
                                               << "Mic A";
    }

    void closestDevice()
    {
        QFETCH(QString, name);
        QFETCH(QString, closest);
        // The default entry stands in the list like a device, which is how the default output
        // finds the default input.
        const MediaPageHandler::DeviceList devices { { "Use Default", "" }, { "Mic A", "a" }, { "Mic B", "b" },
            { "USB Headset Mic", "usb" } };
        QCOMPARE(MediaPageHandler::findClosestDevice(name, devices).first, closest);
    }

    // Ringing is kept in two settings, a switch and a file. "None" turns only the switch off, so
    // the file is still there afterwards, and choosing a sound must turn the switch on again.
    void storedRingSignalShowsAndNoneKeepsTheFile()
    {
        store(Keys::IncomingRingFile, ":/sounds/moog.wav");
        MediaPage page { SettingsConfig(session()) };
        SettingsItem* ring = page.item(Id::RingSignals);
        QCOMPARE(ring->getValue(), QString("Moog"));
        QCOMPARE(ring->getValues().size(), 12);

        ring->setValue("None");
        QCOMPARE(stored(Keys::IncomingRingOn), QVariant(false));
        QCOMPARE(stored(Keys::IncomingRingFile).toString(), QString(":/sounds/moog.wav"));

        // The file picker opens the dialog and stores nothing.
        QSignalSpy dialog(ring, &SettingsItem::openFileDialog);
        // This entry is a command in the list, not a value. The drop-down has to return to the
        // choice it had, here "None", whether or not a file is picked later.
        ring->setValue("Select other...");
        QCOMPARE(dialog.count(), 1);
        QCOMPARE(dialog.first().at(2).toStringList(), QStringList("Sound files (*.wav)"));
        QCOMPARE(ring->getValue(), QString("None"));
        QCOMPARE(stored(Keys::IncomingRingOn), QVariant(false));

        // A sound file picked after "None" rings.
        QTemporaryDir folder;
        const QString own = writeFile(folder, "own.wav", wavHeader());
        // The signal stands in for the user's pick in the dialog, which the test does not operate.
        emit ring->fileSelected(QUrl::fromLocalFile(own));
        QCOMPARE(stored(Keys::IncomingRingFile).toString(), own);
        QCOMPARE(stored(Keys::IncomingRingOn), QVariant(true));
        // A file of the user's own is shown by its full path, while a built-in sound is shown by
        // name, as "Moog" is for moog.wav. The path is added as the second entry of the list.
        QCOMPARE(ring->getValue(), own);
        QCOMPARE(ring->getValues().at(1), own);

        ring->setValue("Tune");
        QCOMPARE(stored(Keys::IncomingRingFile).toString(), QString(":/sounds/tune.wav"));
        QCOMPARE(stored(Keys::IncomingRingOn), QVariant(true));
    }

    // Empty content means that no file is written. The "gone" row then has nothing at its path,
    // and for the "a folder" row the test creates a directory with that name.
    void badSoundFileIsRefusedWithAText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::newRow("gone") << "gone.wav" << QByteArray() << "cannot be found";
        QTest::newRow("not a sound") << "text.wav" << QByteArray("just some words, no sound") << "not a WAV";
        // The header is the one accepted elsewhere, so the size alone is at fault: 48 bytes plus
        // 11 MB make 11,534,384 bytes, against a limit of 10 MB.
        QTest::newRow("too large") << "big.wav" << (wavHeader() + QByteArray(11 * 1024 * 1024, '\0'))
                                   << "larger than 10 MB";
        // The path exists, so the text must differ from that of a file that is gone.
        QTest::newRow("a folder") << "folder.wav" << QByteArray() << "cannot be read";
    }

    void badSoundFileIsRefusedWithAText()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        QString path = folder.filePath(name);
        if (!content.isEmpty())
            path = writeFile(folder, name, content);
        else if (name == "folder.wav")
            QVERIFY(QDir(folder.path()).mkdir(name));
        store(Keys::IncomingRingFile, ":/sounds/phone.wav");
        MediaPage page { SettingsConfig(session()) };
        SettingsItem* ring = page.item(Id::RingSignals);
        SettingsItem* row = page.item(Id::RingSignalLabel);
        // A refused file leaves the value at "Phone", yet valueChanged must fire once, so that a
        // view already showing the picked file can return to the real choice.
        QSignalSpy shown(ring, &SettingsItem::valueChanged);

        emit ring->fileSelected(QUrl::fromLocalFile(path));
        QVERIFY2(row->getErrorText().contains(problem), qPrintable(row->getErrorText()));
        QVERIFY(row->getErrorText().contains(name));
        QCOMPARE(ring->getValue(), QString("Phone"));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(stored(Keys::IncomingRingFile).toString(), QString(":/sounds/phone.wav"));

        // The next choice clears the text.
        ring->setValue("Moog");
        QCOMPARE(row->getErrorText(), QString());
    }

    // The preview is checked through the sounds the simulated server records, so no audio has to
    // be heard.
    void previewPlaysTheChoiceUnlessACallIsActive()
    {
        store(Keys::IncomingRingFile, ":/sounds/mobile2.wav");
        MediaPage page { SettingsConfig(session()) };
        SettingsItem* play = page.item(Id::RingSignalsPlayButton);
        QVERIFY(play->isEnabled());
        // The recorder belongs to the shared session and may still hold sounds from before this
        // test.
        recorder()->clear();
        emit play->clicked();
        QCOMPARE(playedFiles(), QStringList(":/sounds/mobile2.wav"));

        // With "None" a click plays nothing. The recorder was not cleared again, so the count
        // stays at the one sound from the first click.
        page.item(Id::RingSignals)->setValue("None");
        emit play->clicked();
        QCOMPARE(playedFiles().size(), 1);

        // The signal is emitted directly, without placing a call: the button's state hangs on this
        // signal alone.
        emit session()->callController()->activeCalls(true);
        QVERIFY(!play->isEnabled());
        emit session()->callController()->activeCalls(false);
        QVERIFY(play->isEnabled());
    }

    // No audio side: the drop-downs stay empty, and starting the meter only logs.
    void engineWithoutAudio()
    {
        // The controller and the configuration are declared before the page, which holds on to
        // them, and so are destroyed after it.
        PartialCallController controller(MediaHandlerBase::VideoSide);
        Zelcor::Configuration::Config configuration({ { Ids::AudioCallsEnabled, true } });
        MediaPage page { SettingsConfig(&controller, &configuration) };
        // The configuration decides that the items exist, the engine what they list. Audio calls
        // are enabled, so the items are there, but without an audio side not even "Use Default" is
        // offered.
        for (Id::Value id : { Id::HeadsetOutputDevices, Id::HeadsetInputDevices, Id::SpeakerOutputDevices }) {
            QVERIFY(page.item(id));
            QCOMPARE(page.item(id)->getValues(), QStringList());
            QCOMPARE(page.item(id)->getValue(), QString());
        }
        // Marking here leaves out what building the page may have logged, so the single record
        // counted below comes from the activation.
        m_Log->mark();
        page.activate(true);
        const QStringList records = m_Log->records();
        QCOMPARE(records.filter("GetMediaHandlerAudio() failed").size(), 1);
        // Nothing is compared after this. The choice and the deactivation only have to get through
        // without an audio handler.
        page.item(Id::HeadsetOutputDevices)->setValue("Use Default");
        page.activate(false);
    }

    void camerasAndSizes()
    {
        IMediaHandlerVideo::Camera front = video()->addCamera("cam-front", "Front camera");
        // The last argument marks the camera as a dummy, and the page must leave it out of the
        // list checked below.
        video()->addCamera("cam-dummy", "Virtual camera", true);
        // This camera names just two sizes, so the size list must follow the camera and not a
        // fixed set.
        IMediaHandlerVideo::Camera desk = video()->addCamera("cam-desk", "Desk camera", false,
            { { IMediaHandlerVideo::ProfileLevelSmall, QSize(320, 180) },
                { IMediaHandlerVideo::ProfileLevelHD, QSize(1280, 720) } });
        store(Keys::CameraName, QByteArray("cam-desk"));
        store(Keys::CameraLevel, int(IMediaHandlerVideo::ProfileLevelHD));

        MediaPage page { SettingsConfig(session()) };
        SettingsItem* camera = page.item(Id::VideoCaptureDevices);
        SettingsItem* size = page.item(Id::VideoSizes);
        QCOMPARE(camera->getValues(), QStringList({ "Front camera", "Desk camera" }));
        QCOMPARE(camera->getValue(), QString("Desk camera"));
        QCOMPARE(video()->currentCamera(), desk);
        QCOMPARE(size->getValues(), QStringList({ "Small", "HD" }));
        QCOMPARE(size->getValue(), QString("HD"));

        size->setValue("Small");
        QCOMPARE(stored(Keys::CameraLevel).toInt(), int(IMediaHandlerVideo::ProfileLevelSmall));
        // The size has to reach the camera itself as well as the settings.
        QCOMPARE(desk.selectedProfileLevel(nullptr, nullptr), int(IMediaHandlerVideo::ProfileLevelSmall));
        // A size the camera does not name keeps the stored one.
        size->setValue("Gigantic");
        QCOMPARE(stored(Keys::CameraLevel).toInt(), int(IMediaHandlerVideo::ProfileLevelSmall));
        QCOMPARE(size->getValue(), QString("Small"));

        camera->setValue("Front camera");
        QCOMPARE(stored(Keys::CameraName).toByteArray(), QByteArray("cam-front"));
        QCOMPARE(video()->currentCamera(), front);
        // The front camera was added without sizes of its own and offers all four, so changing the
        // camera also has to refill the size list.
        QCOMPARE(size->getValues(), QStringList({ "Small", "Medium", "Large", "HD" }));

        // The stored camera unplugged: the first camera shows, nothing is stored.
        QVERIFY(video()->removeCamera(front));
        QCOMPARE(camera->getValues(), QStringList({ "Desk camera" }));
        QCOMPARE(camera->getValue(), QString("Desk camera"));
        QCOMPARE(stored(Keys::CameraName).toByteArray(), QByteArray("cam-front"));

        // The session outlives this test, so the remaining cameras are removed. They are copied
        // into a local list first, so that removing one does not disturb the loop.
        QList<IMediaHandlerVideo::Camera> cameras;
        video()->getCameraList(cameras);
        for (const IMediaHandlerVideo::Camera& left : cameras)
            video()->removeCamera(left);
    }

private:
    // These accessors look everything up through m_Simulated on each call, so they work only
    // between initTestCase() and cleanupTestCase().
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    IMediaHandlerAudio* audio() const { return session()->callController()->GetMediaHandlerAudio(); }
    IMediaHandlerVideo* video() const { return session()->callController()->GetMediaHandlerVideo(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Simulated->server()->recorder(); }
    QVariant stored(const Zelcor::Setting::SettingKey& key) const { return m_Folder.settings().value(key); }
    void store(const Zelcor::Setting::SettingKey& key, const QVariant& value)
    {
        m_Folder.settings().setValue(key, value);
    }

    // Collects the file names of the recorded "sound played" requests. They add up until the
    // recorder is cleared.
    QStringList playedFiles() const
    {
        QStringList files;
        for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests(QStringLiteral("sound played")))
            files.append(request.details.value(QStringLiteral("file")).toString());
        return files;
    }

    // Declared first, so the settings folder is in place before the session is created and is the
    // last member to be destroyed.
    TestSupport::UserSettingsFolder m_Folder;
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<TestSupport::SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestMediaPageHandler)
#include "tst_media_page_handler.moc"
