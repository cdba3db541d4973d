// The sound players over the signed-in demo session's media engine: which file each player rings,
// the settings that silence them, the call-waiting switch, distinctive rings, previews, and a
// ring list that is missing or wrong inside. The engine records every play request.

#include "log_file.h"
#include "session_fixture.h"

#include "Utils/Sounds/alert_info_sound.h"
#include "Utils/Sounds/blf_ring_player.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "Utils/Sounds/incoming_message_player.h"
#include "Utils/Sounds/play_preview.h"
#include "Utils/Sounds/ring_signal_defaults.h"
#include "Utils/Sounds/sound_files.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"

#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::SessionFixture;
using Utils::Sounds::DefaultRing;
namespace Keys = Zelcor::Setting::Keys;

namespace {
const QString Dr3 = QStringLiteral(":/sounds/dr3_ShortShortLong.wav");
} // namespace

// All tests share one signed-in session. init() puts the settings back and empties the recorder
// before each test, so played() lists only what the current test, or its current data row, asked
// the engine to play.
class TestSoundPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log is opened before the session starts and released after it stops, so it covers
        // the session's whole life.
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start(SessionFixture::SignIn::Connected));
    }

    void init()
    {
        // As a new user has them: no ring chosen, every sound on.
        m_Settings.setValue(Keys::IncomingRingFile, QString());
        m_Settings.setValue(Keys::BusyLampRingFile, QString());
        m_Settings.setValue(Keys::IncomingRingOn, true);
        m_Settings.setValue(Keys::IncomingMessageSoundOn, true);
        recorder()->clear();
        m_Fixture.beginTest();
    }
    void cleanup() { m_Fixture.endTest(); }

    void cleanupTestCase()
    {
        m_Fixture.stop();
        m_Log.reset();
    }

    // Every sound is a small 8 kHz mono WAV, and every ring the list names is there.
    void bundledSoundsArePlayableWavs()
    {
        int sounds = 0;
        // The count goes up in the loop's step, after each file has passed its checks. Without the
        // subdirectories flag only files directly under the folder are seen.
        for (QDirIterator it(QStringLiteral(":/sounds"), { QStringLiteral("*.wav") }); it.hasNext(); ++sounds) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A plain PCM WAV header is 44 bytes, with the channel count at offset 22 and the
            // sample rate at offset 24, both little endian. A rate of 8000 is stored as the bytes
            // 40 1F 00 00.
            const QByteArray header = file.read(44);
            QVERIFY2(header.startsWith("RIFF") && header.mid(8, 4) == "WAVE", qPrintable(file.fileName()));
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 22), quint16(1)); // mono
            QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 24), quint32(8000));
            QVERIFY2(file.size() < 100 * 1024, qPrintable(file.fileName()));
        }
        // The number is exact, so adding or removing a bundled WAV means changing it here. It also
        // catches an empty resource folder, for which the loop would pass without checking
        // anything.
        QCOMPARE(sounds, 19);
        QCOMPARE(Utils::Sounds::defaultRingFile(DefaultRing::IncomingCall), QStringLiteral(":/sounds/ringing.wav"));
        QCOMPARE(Utils::Sounds::defaultRingFile(DefaultRing::TeamTelephony), QStringLiteral(":/sounds/digital2.wav"));
    }

    void incomingRingTakesTheListDefaultAndKeepsIt()
    {
        // Building the player is enough to resolve the empty setting and store the default;
        // nothing has to be played.
        Utils::Sounds::IncomingCallPlayer player(session());
        QCOMPARE(player.getFile(), QStringLiteral(":/sounds/ringing.wav"));
        QCOMPARE(m_Settings.value(Keys::IncomingRingFile).toString(), QStringLiteral(":/sounds/ringing.wav"));

        m_Settings.setValue(Keys::IncomingRingFile, Dr3);
        // A second player is built because the setting is read on construction. A player that
        // already exists is told through onPreferencesChanged, as in callWaitingSwitchesTheRing.
        Utils::Sounds::IncomingCallPlayer configured(session());
        QCOMPARE(configured.getFile(), Dr3);
    }

    // A call arriving during another call rings with the call-waiting sound, and the configured
    // ring comes back once no call is active.
    void callWaitingSwitchesTheRing()
    {
        Utils::Sounds::IncomingCallPlayer player(session());
        // A loop count of -1 reaches the engine as repeat true, a count of 1 as repeat false. The
        // expected list relies on this: the first two plays repeat and the last does not.
        player.setLoops(-1);
        player.onActiveCallsChanged(true);
        QCOMPARE(player.getFile(), Utils::Sounds::Files::CallWaiting);
        player.play();
        player.onActiveCallsChanged(false);
        QCOMPARE(player.getFile(), QStringLiteral(":/sounds/ringing.wav"));
        player.play();

        // A preference change while idle takes a newly chosen ring.
        m_Settings.setValue(Keys::IncomingRingFile, Dr3);
        // Writing the setting does not reach the existing player by itself; this call makes it
        // read the new ring, and no call may be active for the ring to be taken.
        player.onPreferencesChanged();
        player.setLoops(1);
        player.play();
        QCOMPARE(played(),
            (QList<QPair<QString, bool>> { { Utils::Sounds::Files::CallWaiting, true },
                { QStringLiteral(":/sounds/ringing.wav"), true }, { Dr3, false } }));
    }

    void switchedOffSoundsStaySilent_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void switchedOffSoundsStaySilent()
    {
        QFETCH(bool, on);
        m_Settings.setValue(Keys::IncomingRingOn, on);
        m_Settings.setValue(Keys::IncomingMessageSoundOn, on);
        Utils::Sounds::IncomingCallPlayer ring(session());
        Utils::Sounds::IncomingMessagePlayer message(session());
        ring.play();
        message.play();
        // Neither player is given a loop count, so both requests carry repeat false. The order is
        // that of the two play calls.
        const QList<QPair<QString, bool>> expected { { QStringLiteral(":/sounds/ringing.wav"), false },
            { Utils::Sounds::Files::IncomingMessage, false } };
        // When switched off, no request may reach the engine at all, so the expected list is
        // empty.
        QCOMPARE(played(), on ? expected : decltype(expected)());
        // The ring logic runs either way: the default is still taken and stored.
        QCOMPARE(m_Settings.value(Keys::IncomingRingFile).toString(), QStringLiteral(":/sounds/ringing.wav"));
    }

    void alertInfoNamesTheDistinctiveRing_data()
    {
        QTest::addColumn<QByteArray>("alertInfo");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<bool>("silent");
        QTest::newRow("dr2") << QByteArray("<http://127.0.0.1/Bellcore-dr2>") << ":/sounds/dr2_LongLong.wav" << false;
        QTest::newRow("dr3") << QByteArray("<http://127.0.0.1/Bellcore-dr3>") << Dr3 << false;
        // The match ignores case, in the scheme as well as in the ring's name.
        QTest::newRow("dr4 upper case") << QByteArray("<HTTP://127.0.0.1/BELLCORE-DR4>")
                                        << ":/sounds/dr4_ShortLongShort.wav" << false;
        QTest::newRow("dr5") << QByteArray("<http://127.0.0.1/Bellcore-dr5>") << ":/sounds/dr5_Ringsplash.wav" << false;
        // An unknown name gives an empty sound and is not silent, which keeps it apart from the
        // silent row, where the sound is empty too.
        QTest::newRow("unknown") << QByteArray("<http://127.0.0.1/Bellcore-dr9>") << QString() << false;
        // The length is given because the constructor would otherwise stop at the NUL and repeat
        // the dr3 row. The address takes 31 bytes, then come the NUL, the x and the literal's own
        // terminator: 34. The bytes after the closing bracket must spoil the match.
        QTest::newRow("embedded nul") << QByteArray("<http://127.0.0.1/Bellcore-dr3>\0x", 34) << QString() << false;
        QTest::newRow("silent") << QByteArray("<HTTP://127.0.0.1/SILENT>") << QString() << true;
        QTest::newRow("empty") << QByteArray() << QString() << false;
    }

    void alertInfoNamesTheDistinctiveRing()
    {
        QFETCH(QByteArray, alertInfo);
        QFETCH(QString, sound);
        QFETCH(bool, silent);
        QCOMPARE(Utils::Sounds::soundForAlertInfo(alertInfo), sound);
        QCOMPARE(Utils::Sounds::isSilentAlertInfo(alertInfo), silent);
        // Rows without a sound end here. Giving the player an empty name would only keep its
        // present ring, as emptyFileKeepsTheSound shows.
        if (sound.isEmpty())
            return;
        QVERIFY(QFileInfo(sound).isFile());
        Utils::Sounds::IncomingCallPlayer player(session());
        // Replaces the default ring that the constructor chose, so the one recorded play must name
        // the distinctive file.
        player.setFile(sound);
        player.play();
        QCOMPARE(played(), (QList<QPair<QString, bool>> { { sound, false } }));
    }

    void emptyFileKeepsTheSound()
    {
        Utils::Sounds::IncomingMessagePlayer player(session());
        player.setFile(QString());
        QCOMPARE(player.getFile(), Utils::Sounds::Files::IncomingMessage);
        player.play();
        QCOMPARE(played().size(), 1);
    }

    void busyLampRingTakesTheTeamDefault()
    {
        // Works like the incoming ring but with its own setting and the list's team default. The
        // last check shows that reading new preferences does not start a sound.
        Utils::Sounds::BlfRingPlayer player(session());
        QCOMPARE(player.getFile(), QStringLiteral(":/sounds/digital2.wav"));
        QCOMPARE(m_Settings.value(Keys::BusyLampRingFile).toString(), QStringLiteral(":/sounds/digital2.wav"));
        m_Settings.setValue(Keys::BusyLampRingFile, Dr3);
        player.onPreferencesChanged();
        QCOMPARE(player.getFile(), Dr3);
        QVERIFY(player.isStopped());
    }

    // A sound that cannot play (a file that is not there) is logged and holds nothing up.
    void soundThatCannotPlayIsLogged()
    {
        Utils::Sounds::TemporaryFilePlayer player(session(), QStringLiteral("/nonexistent/ring.wav"));
        m_Log->mark();
        player.play();
        // The failed play leaves the player stopped at once, so code that waits for the sound to
        // end is not held up.
        QVERIFY(player.isStopped());
        QVERIFY2(m_Log->contains(QStringLiteral("Error playing audio; probably no audio output device available")),
            qPrintable(m_Log->records().join('\n')));
    }

    // Each row pairs the content of a list with a piece of the text it must log. Whatever the
    // fault, the answer is the built-in ring and never a ring from the faulty list.
    void badRingListRingsTheBuiltInRing_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("logged");
        const QByteArray good = "<ringer file=\":/sounds/dr3_ShortShortLong.wav\" default=\"true\"/>";
        // A null array, as opposed to an empty one, tells the test to write no file at all.
        QTest::newRow("no list") << QByteArray() << "cannot be opened";
        // The closing tag is missing after a valid default row, so a reader that kept what it had
        // found before the error would wrongly return dr3.
        QTest::newRow("malformed") << QByteArray("<ringers>" + good) << "Ring list";
        QTest::newRow("no default") << QByteArray(
            "<ringers><ringer file=\":/sounds/dr3_ShortShortLong.wav\"/></ringers>")
                                    << "no row is marked default";
        // Both rows name the same file, and it still counts as an error: the rows marked default
        // are counted, not the different files.
        QTest::newRow("duplicate default")
            << QByteArray("<ringers>" + good + good + "</ringers>") << "2 rows are marked default";
        QTest::newRow("missing file") << QByteArray(
            "<ringers><ringer file=\":/sounds/none.wav\" default=\"true\"/></ringers>")
                                      << "file :/sounds/none.wav is not there";
        // The file and the mark are right but the element is not a ringer, so the row is passed
        // over and the list ends up without a default.
        QTest::newRow("other element") << QByteArray(
            "<ringers><ring file=\":/sounds/dr3_ShortShortLong.wav\" default=\"true\"/></ringers>")
                                       << "no row is marked default";
    }

    void badRingListRingsTheBuiltInRing()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, logged);
        // Each row gets a new, empty folder that is deleted with this object, so the list of one
        // row cannot be found by the next.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("ring_signals.xml"));
        if (!list.isNull()) {
            // The inner scope closes the file, which flushes it, before defaultRingFile opens the
            // same path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(list);
        }
        m_Log->mark();
        QCOMPARE(
            Utils::Sounds::defaultRingFile(DefaultRing::IncomingCall, path), Utils::Sounds::Files::BuiltInIncomingRing);
        const QStringList records = m_Log->records();
        // One record per faulty list, and the next check finds the reason in exactly one record.
        // The malformed row looks only for the words "Ring list", so it does not depend on the XML
        // reader's wording.
        QCOMPARE(records.filter(QStringLiteral("Ring list")).size(), 1);
        QVERIFY2(records.filter(logged).size() == 1, qPrintable(records.join('\n')));
    }

    void goodRingListGivesItsDefaults()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("ring_signals.xml")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The two marks sit on different rows, so each default must be looked up by its own
        // attribute. The unknown element in front must not disturb the reading.
        file.write("<ringers><other/><ringer file=\":/sounds/dr3_ShortShortLong.wav\" default=\"true\"/>"
                   "<ringer file=\":/sounds/dr5_Ringsplash.wav\" defaultTeamTelephony=\"true\"/></ringers>");
        // The file object lives on to the end of the test, so it is closed here by hand to get the
        // text to disk before it is read.
        file.close();
        QCOMPARE(Utils::Sounds::defaultRingFile(DefaultRing::IncomingCall, file.fileName()), Dr3);
        QCOMPARE(Utils::Sounds::defaultRingFile(DefaultRing::TeamTelephony, file.fileName()),
            QStringLiteral(":/sounds/dr5_Ringsplash.wav"));
    }

    // An exclusive preview cuts the previous one off; a non-exclusive one takes a stopped place.
    void previewsReplaceEachOther()
    {
        QObject parent;
        Utils::Sounds::playPreview(Dr3, &parent, true);
        QCOMPARE(parent.children().size(), 1);
        // The preview player is a child of the given parent. QPointer turns null when its object
        // is deleted, so the check after the next preview shows that the old player is gone at
        // once and not at a later pass of the event loop.
        QPointer<QObject> first = parent.children().first();
        Utils::Sounds::playPreview(QStringLiteral(":/sounds/ringing.wav"), &parent, true);
        QVERIFY(first.isNull());
        QCOMPARE(parent.children().size(), 1);
        QPointer<QObject> second = parent.children().first();
        // Whether the sound has already stopped depends on the engine, so the state is noted
        // first. If stopped, the new player replaces it and one child remains; if still playing,
        // both stay and there are two.
        const bool secondStopped = static_cast<Utils::Sounds::TemporaryFilePlayer*>(second.data())->isStopped();
        Utils::Sounds::playPreview(Dr3, &parent, false);
        QCOMPARE(second.isNull(), secondStopped);
        QCOMPARE(parent.children().size(), secondStopped ? 1 : 2);
        // All three previews reached the engine, whichever way the last one was placed.
        QCOMPARE(played().size(), 3);
    }

    // Without a media engine a player is silent and stopped, and a preview player that went with
    // its parent leaves no dangling entry.
    void noMediaEngineIsSilent()
    {
        // Ending the session takes the media engine away from the previews too, which are given no
        // session of their own.
        m_Fixture.endSession();
        Utils::Sounds::TemporaryFilePlayer player(nullptr, Dr3);
        // Endless looping is the hard case: without an engine the player must still report
        // stopped. The stop() after it must be harmless on a sound that never began.
        player.setLoops(-1);
        player.play();
        QVERIFY(player.isStopped());
        player.stop();
        {
            // The parent's end deletes the preview player with it. The exclusive preview below
            // then looks for an earlier player to cut off, and would reach a deleted object if its
            // entry had stayed.
            QObject parent;
            Utils::Sounds::playPreview(Dr3, &parent, false);
        }
        QObject parent;
        Utils::Sounds::playPreview(Dr3, &parent, true);
        QCOMPARE(parent.children().size(), 1);
        // The fixture is shared, so the session is started again for cleanup() and for whatever
        // test may follow.
        QVERIFY(m_Fixture.start(SessionFixture::SignIn::Connected));
    }

private:
    // Asked from the fixture each time and not kept, because noMediaEngineIsSilent ends the
    // session and starts another.
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    // Turns the recorded play requests into pairs of file and repeat flag, in the order the
    // recorder returns them, so that a test can compare the whole sequence at once.
    QList<QPair<QString, bool>> played() const
    {
        QList<QPair<QString, bool>> sounds;
        for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests(QStringLiteral("sound played")))
            sounds.append({ request.details.value(QStringLiteral("file")).toString(),
                request.details.value(QStringLiteral("repeat")).toBool() });
        return sounds;
    }

    Zelcor::Setting::Settings m_Settings { Zelcor::Setting::SettingKey::User };
    std::unique_ptr<TestSupport::LogFile> m_Log;
    SessionFixture m_Fixture { SessionFixture::Engine::None };
};

QTEST_MAIN(TestSoundPlayers)
#include "tst_sound_players.moc"
