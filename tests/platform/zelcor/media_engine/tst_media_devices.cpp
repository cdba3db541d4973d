// The simulated media engine's devices: sound devices with identifiers and the announcement
// when they come and go, the microphone level meter, and cameras with their profile levels,
// dummy cameras, the look-up by name and the selection of "any camera".

#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/imedia_handler_video.h"
#include "zelcor/media_engine/media_handler_base.h"

#include <QSignalSpy>
#include <QtTest>

using Zelcor::MediaEngine::IMediaHandlerAudio;
using Zelcor::MediaEngine::IMediaHandlerVideo;
using Zelcor::MediaEngine::MediaHandlerBase;
using Camera = IMediaHandlerVideo::Camera;

// Each test builds its own handler on the stack, feeds it scripted devices and reads them back
// through the public getters, so no state passes from one test to the next. Where announcements
// are counted, the spy is attached before the first change, since it records only what is emitted
// after its construction. The later counts are running totals and depend on the order of the calls
// before them.
class TestMediaDevices : public QObject
{
    Q_OBJECT

private slots:
    void soundDevicesCarryIdentifiersAndAnnounceChanges()
    {
        IMediaHandlerAudio audio;
        QSignalSpy availability(&audio, &IMediaHandlerAudio::audioDeviceAvailabilityChanged);
        // Both outputs share a name and differ only in their identifier, so the comparison below
        // fails if devices are merged or looked up by name.
        const IMediaHandlerAudio::DeviceList outputs { { "Headset", "usb-1" }, { "Headset", "usb-2" } };
        audio.setSystemDeviceList(outputs, { { "Microphone", "mic-1" } });
        // Outputs and inputs are replaced in one call and announced once, not once per side.
        QCOMPARE(availability.count(), 1);
        IMediaHandlerAudio::DeviceList listed;
        QVERIFY(audio.getOutputDeviceList(listed));
        QCOMPARE(listed, outputs);
        // The list still holds the two outputs here, so the comparison also shows that the getter
        // replaces its contents and does not append.
        QVERIFY(audio.getInputDeviceList(listed));
        QCOMPARE(listed, (IMediaHandlerAudio::DeviceList { { "Microphone", "mic-1" } }));

        // The same devices again are no change; names alone are their own identifiers.
        audio.setSystemDeviceList(outputs, { { "Microphone", "mic-1" } });
        QCOMPARE(availability.count(), 1);
        audio.setSystemDevices(QStringList { "Speakers" }, QStringList());
        QCOMPARE(availability.count(), 2);
        QVERIFY(audio.getOutputDeviceList(listed));
        QCOMPARE(listed, (IMediaHandlerAudio::DeviceList { { "Speakers", "Speakers" } }));
    }

    void levelIsReadOnlyWhileMetering()
    {
        IMediaHandlerAudio audio;
        audio.setInputLevel(900);
        // A value no meter would report: it is still there after the refused call, so a failed
        // read leaves the caller's variable alone.
        int level = -1;
        QVERIFY(!audio.getLevel(level, true));
        QCOMPARE(level, -1);
        QVERIFY(audio.startLevelMetering(true));
        QVERIFY(audio.getLevel(level, true));
        QCOMPARE(level, 900);
        audio.stopLevelMetering();
        QVERIFY(!audio.isLevelMetering());
        QVERIFY(!audio.getLevel(level, true));
    }

    void engineMayLackASide()
    {
        MediaHandlerBase videoOnly(MediaHandlerBase::VideoSide, nullptr);
        // A side that was not asked for is a null pointer, which callers have to test before use.
        QVERIFY(!videoOnly.GetMediaHandlerAudio());
        QVERIFY(videoOnly.GetMediaHandlerVideo());
        MediaHandlerBase both;
        QVERIFY(both.GetMediaHandlerAudio() && both.GetMediaHandlerVideo());
    }

    void camerasWithLevelsDummiesAndLookUp()
    {
        IMediaHandlerVideo video;
        QSignalSpy availability(&video, &IMediaHandlerVideo::videoDeviceAvailabilityChanged);
        const Camera dummy = video.addCamera("virtual", "Virtual", true);
        const Camera small = video.addCamera(
            "small", "Small camera", false, { { IMediaHandlerVideo::ProfileLevelSmall, QSize(320, 180) } });
        QCOMPARE(availability.count(), 2);
        QVERIFY(dummy.isDummyCamera() && !small.isDummyCamera());
        QCOMPARE(small.getProfileLevels().keys(),
            QList<IMediaHandlerVideo::ProfileLevel>({ IMediaHandlerVideo::ProfileLevelSmall }));
        QCOMPARE(dummy.getProfileLevels().size(), 4);
        QCOMPARE(video.getCameraByName("small"), small);
        QVERIFY(video.getCameraByName("gone").isNull());
        QCOMPARE(video.defaultProfileLevel(), int(IMediaHandlerVideo::ProfileLevelMedium));

        Camera copy = small;
        copy.setSelectedProfileLevel(IMediaHandlerVideo::ProfileLevelSmall);
        QSize minSize, maxSize;
        // The level was set on the copy and is read through the original: copies of a camera share
        // their state.
        QCOMPARE(small.selectedProfileLevel(&minSize, &maxSize), int(IMediaHandlerVideo::ProfileLevelSmall));
        QCOMPARE(maxSize, QSize(320, 180));
        // A level the camera does not offer has no sizes.
        copy.setSelectedProfileLevel(IMediaHandlerVideo::ProfileLevelHD);
        small.selectedProfileLevel(&minSize, &maxSize);
        // The size was 320x180 from the call before, so an invalid one here proves that the call
        // overwrites it.
        QVERIFY(!maxSize.isValid());

        // "Any camera": the current one, else the first that can be taken.
        QVERIFY(video.selectCamera(Camera()));
        QCOMPARE(video.currentCamera(), dummy);
        QVERIFY(video.removeCamera(dummy));
        // Removing the current camera passes the selection on without another call to select.
        QCOMPARE(video.currentCamera(), small);
        QVERIFY(video.removeCamera(small));
        QVERIFY(!video.selectCamera(Camera()));
        // Two cameras added and two removed make four; selecting a camera or a level announces
        // nothing.
        QCOMPARE(availability.count(), 4);
    }
};

QTEST_GUILESS_MAIN(TestMediaDevices)
#include "tst_media_devices.moc"
