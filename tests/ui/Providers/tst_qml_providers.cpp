// The QML-facing providers: the session's configuration flags, the profile-picture choice, the
// media engine's output volume across sessions, and the AppInfo singleton.

#include "Providers/media_audio_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Providers/provider_configuration.h"
#include "Utils/url_loader.h"
#include "libqml/items/qml_application_adapter.h"
#include "simulated_session.h"
#include "zelcor/configuration/config.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/utils/voice_mail_number_helper.h"

#include <QtTest>

#include <memory>

using ConfigValues = QMap<int, QVariant>;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// A session holding just the given configuration values, so the flags can be tested without a
// server or a sign-in.
class ConfiguredSession : public Zelcor::Sessions::SessionManagerBase
{
public:
    explicit ConfiguredSession(const QMap<int, QVariant>& values)
        : Zelcor::Sessions::SessionManagerBase(values)
    { }
};

} // namespace

class TestQmlProviders : public QObject
{
    Q_OBJECT
private slots:
    void transferType_data()
    {
        // The column holds a QVariant rather than a string so that the last row can pass an
        // invalid one, which stands for a value that is not configured.
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<int>("type");
        QTest::newRow("talk-first") << QVariant("talk-first") << int(QML::ConfigXML::TalkFirstCT);
        QTest::newRow("blind") << QVariant("blind") << int(QML::ConfigXML::BlindCT);
        QTest::newRow("full") << QVariant("full") << int(QML::ConfigXML::FullCT);
        // Texts are matched exactly: "Blind" with a capital is not "blind" and gives NoCT, the
        // same result as no value at all.
        QTest::newRow("other case") << QVariant("Blind") << int(QML::ConfigXML::NoCT);
        QTest::newRow("missing") << QVariant() << int(QML::ConfigXML::NoCT);
    }
    void transferType()
    {
        QFETCH(QVariant, text);
        QFETCH(int, type);
        ConfiguredSession session({ { Ids::CallTransferType, text } });
        Providers::ConfigXML config(&session);
        QCOMPARE(config.callTransferType(), type);
        // QML reads the value by property name, so the name and its conversion to int are checked
        // apart from the getter.
        QCOMPARE(config.property("callTransferType").toInt(), type);
    }

    void derivedFlags_data()
    {
        QTest::addColumn<ConfigValues>("values");
        QTest::addColumn<bool>("qviOnly");
        QTest::addColumn<bool>("groupMessaging");
        // An empty configuration counts as Qvi only; each of chat, audio calls, presence and
        // sharing is enough to end that, as the rows below show one at a time.
        QTest::newRow("nothing") << ConfigValues() << true << false;
        QTest::newRow("chat only") << ConfigValues({ { Ids::ChatEnabled, true } }) << false << false;
        QTest::newRow("group messaging") << ConfigValues(
            { { Ids::ChatEnabled, true }, { Ids::GroupMessagingEnabled, true } })
                                         << false << true;
        // Group messaging depends on chat. Set alone it reports false, and it does not end the
        // Qvi-only state either, so this row gives the same result as an empty configuration.
        QTest::newRow("group messaging without chat")
            << ConfigValues({ { Ids::GroupMessagingEnabled, true } }) << true << false;
        // Values may come as text, number or bool: "true", 1 and true all switch a flag on.
        QTest::newRow("audio calls") << ConfigValues({ { Ids::AudioCallsEnabled, "true" } }) << false << false;
        QTest::newRow("presence") << ConfigValues({ { Ids::PresenceEnabled, true } }) << false << false;
        QTest::newRow("sharing") << ConfigValues({ { Ids::SharingEnabled, 1 } }) << false << false;
        // The text "false" has to count as off. A test for a non-empty string would take it for on
        // and turn the first flag around.
        QTest::newRow("false texts") << ConfigValues(
            { { Ids::AudioCallsEnabled, "false" }, { Ids::ChatEnabled, "false" } })
                                     << true << false;
    }
    void derivedFlags()
    {
        // The alias is needed here: the comma in QMap<int, QVariant> would split the macro's
        // arguments.
        QFETCH(ConfigValues, values);
        QFETCH(bool, qviOnly);
        QFETCH(bool, groupMessaging);
        ConfiguredSession session(values);
        Providers::ConfigXML config(&session);
        QCOMPARE(config.isQviOnly(), qviOnly);
        QCOMPARE(config.groupMessagingEnabled(), groupMessaging);
    }

    void plainFlagsAndNumbers()
    {
        ConfiguredSession session({ { Ids::XmppEnabled, true }, { Ids::ImSyncEnabled, true },
            { Ids::PlayFileIntoCall, true }, { Ids::ConferenceBridgeAutoDetect, true }, { Ids::LocationEnabled, true },
            { Ids::VisualVoicemailEnabled, true }, { Ids::TransferButtonEnabled, true },
            { Ids::CallParkButtonEnabled, true }, { Ids::MessageRetentionDays, 30 } });
        Providers::ConfigXML config(&session);
        QVERIFY(config.xmppEnabled() && config.chatImSyncEnabled() && config.playingFileIntoCall());
        QVERIFY(config.conferenceBridgeAutoDetect() && config.locationEnabled() && config.visualVoiceMailEnabled());
        // The conference button is not in the map while its two neighbours are, so a getter that
        // read a neighbour's id would fail here.
        QVERIFY(config.transferButtonEnabled() && !config.conferenceButtonEnabled() && config.callParkButtonEnabled());
        // None of these three is configured, and a flag without a value reads as false.
        QVERIFY(!config.presenceEnabled() && !config.myRoomEnabled() && !config.roomsUseVindel());
        QCOMPARE(config.messageRetentionTimeDays(), 30);
        QCOMPARE(config.property("messageRetentionTimeDays").toInt(), 30);
        // With no banner configured there is no loader to hand out, and the height falls back to
        // 0.
        QVERIFY(!config.bannerUrlLoader());
        QCOMPARE(config.bannerHeight(), 0);
    }

    void bannerLoader_data()
    {
        QTest::addColumn<ConfigValues>("values");
        QTest::addColumn<bool>("ostrel");
        QTest::addColumn<int>("height");
        QTest::addColumn<QUrl>("url");
        const ConfigValues banner({ { Ids::BannerEnabled, true },
            { Ids::BannerUrl, "https://pages.velmora.test/banner" }, { Ids::BannerHeight, 60 } });
        ConfigValues both = banner;
        // The ordinary banner values stay in place, so this row shows which one wins: Ostrel's
        // height of 80 is expected, not 60.
        both.insert(Ids::OstrelBannerEnabled, true);
        both.insert(Ids::OstrelBannerUrl, "https://ostrel.velmora.test/banner?vrt=1");
        both.insert(Ids::OstrelBannerHeight, 80);
        QTest::newRow("banner") << banner << false << 60 << QUrl("https://pages.velmora.test/banner");
        // Without the web-services interface there is no Ostrel login, so no token to wait for.
        QTest::newRow("ostrel before the banner")
            << both << true << 80
            << QUrl(
                   "https://ostrel.velmora.test/banner?vrt=1&serviceProviderId=&resellerId=&companyId=&noostrelmetrics="
                   "yes&app_name="
                   + QCoreApplication::applicationName() + "&lang=");
    }
    void bannerLoader()
    {
        QFETCH(ConfigValues, values);
        QFETCH(bool, ostrel);
        QFETCH(int, height);
        QFETCH(QUrl, url);
        // With no delay the simulated server's answers need no waiting, which the state check at
        // the end relies on.
        Zelcor::Simulation::Clock::setDelayMs(0);
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        // Takes the Qvi part out of the built-in service data. The Ostrel address is then complete
        // without a token, and the loader has nothing to wait for.
        data.subSessions.removeAll(Zelcor::Simulation::SubSessionKind::Qvi);
        // insert() replaces an existing entry, so the row's values win over the built-in ones
        // while the rest of the configuration stays as it was.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            data.configuration.insert(it.key(), it.value());
        TestSupport::SimulatedSession simulated(data, QStringLiteral("demo"));
        Providers::ConfigXML config(simulated.session());
        // The cast gives null both when there is no loader and when the object is of another type,
        // so the check after it covers the two cases.
        auto* loader = qobject_cast<Utils::UrlLoader*>(config.bannerUrlLoader());
        QVERIFY(loader);
        QCOMPARE(loader->isOstrel(), ostrel);
        // The height comes from the same choice as the loader: 60 goes with the ordinary banner
        // and 80 with Ostrel's.
        QCOMPARE(config.bannerHeight(), height);
        // Loaded at once.
        QCOMPARE(loader->state(), Utils::UrlLoader::ESuccess);
        // For Ostrel the configured address already has a query, vrt=1, so the further parameters
        // are joined with an ampersand. Those without a value keep their name, as in "companyId=",
        // and only the application name is filled in.
        QCOMPARE(loader->url(), url);
    }

    void sessionWithoutConfiguration()
    {
        Zelcor::Sessions::SessionManagerBase session;
        Providers::ConfigXML config(&session);
        // Having no configuration differs from having an empty one: an empty map makes isQviOnly()
        // true, while here it has to be false along with the others.
        QVERIFY(!config.chatEnabled() && !config.isQviOnly() && !config.voiceMailEnabled());
        QCOMPARE(config.callTransferType(), int(QML::ConfigXML::NoCT));
        QCOMPARE(config.messageRetentionTimeDays(), 0);
    }

    void voiceMailFollowsItsHelper()
    {
        ConfiguredSession session({});
        // ConfigXML is given only the session, so it has to reach this helper through it. The flag
        // is set first, which makes the initial value true.
        auto* voiceMail = new Zelcor::Utils::VoiceMailNumberHelper(&session);
        voiceMail->setVoiceMailEnabled(true);
        Providers::ConfigXML config(&session);
        QVERIFY(config.voiceMailEnabled());
        QSignalSpy changed(&config, &QML::ConfigXML::voiceMailEnabledChanged);
        voiceMail->setVoiceMailEnabled(false);
        config.setVoiceMailEnabled(false);
        // Both calls lead to the same value, so only one change may be announced, carrying false.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QVERIFY(!config.property("voiceMailEnabled").toBool());
    }

    void profilePicturesAnnouncedEveryTime()
    {
        Zelcor::Sessions::SessionManagerBase session;
        Providers::ProfilePictureHelper helper(&session);
        // Compared as a number because the value is an int, not a bool; 1 means the pictures are
        // shown.
        QCOMPARE(helper.showProfilePictures(), 1);
        QSignalSpy changed(&helper, &Providers::ProfilePictureHelper::showProfilePicturesChanged);
        helper.setShowProfilePictures(false);
        // The repeated call changes nothing but still has to emit, unlike the voice mail flag
        // above; two calls give a count of 2.
        helper.setShowProfilePictures(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(helper.property("showProfilePictures").toInt(), 0);
        // The choice is the user's setting: the next session starts with it.
        Providers::ProfilePictureHelper next(&session);
        QCOMPARE(next.showProfilePictures(), 0);
    }

    void outputVolumeCarriesOverToTheNextSession()
    {
        // The handler is declared outside the block so that it outlives its helper.
        Zelcor::MediaEngine::IMediaHandlerAudio firstHandler;
        {
            // The block ends this helper before the next one is made, so the volume has to be
            // remembered somewhere other than in the helper.
            Providers::MediaAudioHelper helper(&firstHandler);
            QSignalSpy volume(&helper, &Providers::MediaAudioHelper::systemVolumeChanged);
            QSignalSpy mute(&helper, &Providers::MediaAudioHelper::systemMuteChanged);
            QSignalSpy headset(&helper, &Providers::MediaAudioHelper::usingHeadsetChanged);
            helper.setSystemVolume(73);
            helper.setSystemMute(true);
            helper.setIsUsingHeadset(true);
            QCOMPARE(volume.count(), 1);
            QCOMPARE(volume.at(0).at(0).toInt(), 73);
            QCOMPARE(mute.count(), 1);
            QCOMPARE(headset.count(), 1);
            QVERIFY(helper.systemMute() && helper.usingHeadset());
        }
        Zelcor::MediaEngine::IMediaHandlerAudio secondHandler;
        Providers::MediaAudioHelper next(&secondHandler);
        // Nobody sets a volume on the second handler. Creating a helper for it is enough to pass
        // on the remembered 73, and the handler itself is asked so that the engine's side is
        // proved too.
        QCOMPARE(secondHandler.outputVolume(), 73);
        QCOMPARE(next.systemVolume(), 73);
    }

    void handlerGoneReadsZero()
    {
        auto* handler = new Zelcor::MediaEngine::IMediaHandlerAudio;
        Providers::MediaAudioHelper helper(handler);
        // The engine's handler can go away while the helper is still in use. From here on getters
        // have to give 0 or false and setters have to do nothing, without touching the deleted
        // object.
        delete handler;
        QCOMPARE(helper.systemVolume(), 0);
        QVERIFY(!helper.systemMute());
        helper.setSystemVolume(10);
        helper.setIsUsingHeadset(true);
        // The setter was called with true just before; reading false shows that the value was not
        // kept without a handler.
        QVERIFY(!helper.usingHeadset());
    }

    void appInfo()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("22.5.2.99"));
        QML::ApplicationAdapter info;
        QCOMPARE(info.version(), QStringLiteral("22.5.2.99"));
        QCOMPARE(info.patchVersion(), QStringLiteral("22.5.2"));
        QVERIFY(info.privacyPolicyUrl().isEmpty());
        QVERIFY(info.termsUrl().startsWith(QLatin1String("https://")));
        // The word AMPERSAND in a configured address stands for the character itself and is
        // replaced when the address is read.
        QCOMPARE(QML::ApplicationAdapter::configuredAddress(QStringLiteral("https://x.example/?a=1AMPERSANDb=2")),
            QStringLiteral("https://x.example/?a=1&b=2"));
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::ConferenceRoomUCaaS);
        // The two questions are independent: this mode is a conference room and UCaaS at once, but
        // not a desktop.
        QVERIFY(info.isConferenceRoomVariant() && info.isUCaaSVariant() && !info.isDesktopVariant());
        // The run mode is static and this class has no cleanup(), so the test puts it back itself.
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::Desktop);

        QSignalSpy network(&info, &QML::ApplicationAdapter::networkAvailableChanged);
        QVERIFY(info.networkAvailable());
        // The adapter is not told directly; it has to follow the shared monitor. Each real change
        // gives one signal, so off and on again count 2.
        Zelcor::Utils::NetworkInterfaceMonitor::instance()->setNetworkAvailable(false);
        QCOMPARE(network.count(), 1);
        QVERIFY(!info.property("networkAvailable").toBool());
        // Also leaves the shared monitor in the state it was found in.
        Zelcor::Utils::NetworkInterfaceMonitor::instance()->setNetworkAvailable(true);
        QCOMPARE(network.count(), 2);
    }
};

QTEST_MAIN(TestQmlProviders)
#include "tst_qml_providers.moc"
