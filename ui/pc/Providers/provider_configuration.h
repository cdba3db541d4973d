/*
 * Splits the feature flags into an abstract interface for QML and a class that stores them. Every
 * property except the voicemail state is CONSTANT, so QML may read it once and keep the result;
 * the values must therefore be final when the constructor returns. The voicemail state may change
 * later and has a notify signal for that. A new flag needs a property and a pure virtual getter in
 * the base, an override with a member in the derived class, and a read during construction.
 */
#pragma once
// The server configuration flags of the signed-in session that decide which features QML shows:
// QML::ConfigXML is what QML reads (the uncreatable type "ConfigXML", exposed by the main and
// communications windows as "configXml"); Providers::ConfigXML reads the flags once from the
// session's configuration, and follows the voicemail helper for voiceMailEnabled.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

// Holds no data itself: the getters are pure virtual, so another implementation can stand behind
// the same QML properties. The class shares its name with the one in Providers, so the namespace
// matters wherever both are visible.
class ConfigXML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool playingFileIntoCall READ playingFileIntoCall CONSTANT)
    Q_PROPERTY(int callTransferType READ callTransferType CONSTANT)
    Q_PROPERTY(bool offlineMsgIndicatorEnabled READ offlineMsgIndicatorEnabled CONSTANT)
    Q_PROPERTY(bool conferenceBridgeAutoDetect READ conferenceBridgeAutoDetect CONSTANT)
    Q_PROPERTY(bool roomsUseVindel READ roomsUseVindel CONSTANT)
    Q_PROPERTY(bool conferenceModeratorControls READ conferenceModeratorControls CONSTANT)
    Q_PROPERTY(bool presenceEnabled READ presenceEnabled CONSTANT)
    Q_PROPERTY(bool locationEnabled READ locationEnabled CONSTANT)
    Q_PROPERTY(bool projectRoomsEnabled READ projectRoomsEnabled CONSTANT)
    Q_PROPERTY(bool myRoomEnabled READ myRoomEnabled CONSTANT)
    Q_PROPERTY(bool voiceMailEnabled READ voiceMailEnabled NOTIFY voiceMailEnabledChanged)
    Q_PROPERTY(bool visualVoiceMailEnabled READ visualVoiceMailEnabled CONSTANT)
    Q_PROPERTY(QObject* bannerUrlLoader READ bannerUrlLoader CONSTANT)
    Q_PROPERTY(int bannerHeight READ bannerHeight CONSTANT)
    Q_PROPERTY(bool xmppEnabled READ xmppEnabled CONSTANT)
    Q_PROPERTY(bool chatEnabled READ chatEnabled CONSTANT)
    Q_PROPERTY(bool isQviOnly READ isQviOnly CONSTANT)
    Q_PROPERTY(bool chatImSyncEnabled READ chatImSyncEnabled CONSTANT)
    Q_PROPERTY(bool audioCallsEnabled READ audioCallsEnabled CONSTANT)
    Q_PROPERTY(bool transferButtonEnabled READ transferButtonEnabled CONSTANT)
    Q_PROPERTY(bool conferenceButtonEnabled READ conferenceButtonEnabled CONSTANT)
    Q_PROPERTY(bool callParkButtonEnabled READ callParkButtonEnabled CONSTANT)
    Q_PROPERTY(int messageRetentionTimeDays READ messageRetentionTimeDays CONSTANT)
    Q_PROPERTY(bool groupMessagingEnabled READ groupMessagingEnabled CONSTANT)
public:
    // The numbers reach QML as the int of callTransferType, so renumbering them would break a
    // script that compares with a literal.
    enum CallTransferType { NoCT = 0, TalkFirstCT = 1, BlindCT = 2, FullCT = 3 };
    Q_ENUM(CallTransferType)

    explicit ConfigXML(QObject* parent = nullptr);

    virtual bool playingFileIntoCall() const = 0;
    virtual bool offlineMsgIndicatorEnabled() const = 0;
    virtual bool conferenceBridgeAutoDetect() const = 0;
    virtual bool roomsUseVindel() const = 0;
    virtual bool conferenceModeratorControls() const = 0;
    // One of the CallTransferType values; NoCT also stands for a configured text that was not
    // recognised.
    virtual int callTransferType() const = 0;
    virtual bool presenceEnabled() const = 0;
    virtual bool locationEnabled() const = 0;
    virtual bool projectRoomsEnabled() const = 0;
    virtual bool myRoomEnabled() const = 0;
    virtual bool voiceMailEnabled() const = 0;
    virtual bool visualVoiceMailEnabled() const = 0;
    // Null without a banner, so QML has to test it before use. The QObject type spares this header
    // the loader's declaration.
    virtual QObject* bannerUrlLoader() const = 0;
    virtual int bannerHeight() const = 0;
    virtual bool xmppEnabled() const = 0;
    virtual bool chatEnabled() const = 0;
    // True when chat, audio calls, presence and sharing are all off. A session without a
    // configuration still reports false, since the test is then never made.
    virtual bool isQviOnly() const = 0;
    virtual bool chatImSyncEnabled() const = 0;
    virtual bool audioCallsEnabled() const = 0;
    virtual bool transferButtonEnabled() const = 0;
    virtual bool conferenceButtonEnabled() const = 0;
    virtual bool callParkButtonEnabled() const = 0;
    // Already includes the chat flag, so a caller need not test chatEnabled too.
    virtual bool groupMessagingEnabled() const = 0;
    // A value that cannot be read as a number also gives 0, so 0 does not tell a configured zero
    // from a missing setting.
    virtual int messageRetentionTimeDays() const = 0;

signals:
    // Sent once the getter already returns the new value, and only on a real change.
    void voiceMailEnabledChanged(bool isVoiceMailEnabled);
};

} // namespace QML

namespace Providers {

// Fills its members in the constructor and keeps neither the session nor the configuration
// pointer, so showing a changed configuration takes a new object.
class ConfigXML : public QML::ConfigXML
{
    Q_OBJECT
public:
    // A session without configuration leaves every flag false, NoCT, no banner and retention 0.
    ConfigXML(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    bool playingFileIntoCall() const override { return m_PlayingFileIntoCall; }
    bool offlineMsgIndicatorEnabled() const override { return m_OfflineMsgIndicatorEnabled; }
    bool conferenceBridgeAutoDetect() const override { return m_ConferenceBridgeAutoDetect; }
    bool roomsUseVindel() const override { return m_RoomsUseVindel; }
    bool conferenceModeratorControls() const override { return m_ConferenceModeratorControls; }
    int callTransferType() const override { return m_CallTransferType; }
    bool presenceEnabled() const override { return m_PresenceEnabled; }
    bool locationEnabled() const override { return m_LocationEnabled; }
    bool projectRoomsEnabled() const override { return m_ProjectRoomsEnabled; }
    bool myRoomEnabled() const override { return m_MyRoomEnabled; }
    bool voiceMailEnabled() const override { return m_VoiceMailEnabled; }
    bool visualVoiceMailEnabled() const override { return m_VisualVoiceMailEnabled; }
    QObject* bannerUrlLoader() const override { return m_BannerUrlLoader; }
    int bannerHeight() const override { return m_BannerHeight; }
    bool xmppEnabled() const override { return m_XmppEnabled; }
    bool chatEnabled() const override { return m_ChatEnabled; }
    bool isQviOnly() const override { return m_IsQviOnly; }
    bool chatImSyncEnabled() const override { return m_ChatImSyncEnabled; }
    bool audioCallsEnabled() const override { return m_AudioCallsEnabled; }
    bool transferButtonEnabled() const override { return m_TransferButtonEnabled; }
    bool conferenceButtonEnabled() const override { return m_ConferenceButtonEnabled; }
    bool callParkButtonEnabled() const override { return m_CallParkButtonEnabled; }
    bool groupMessagingEnabled() const override { return m_GroupMessagingEnabled; }
    int messageRetentionTimeDays() const override { return m_MessageRetentionTimeDays; }

public slots:
    // Changes should go through this slot rather than the member, which keeps the getter and the
    // signal in step.
    void setVoiceMailEnabled(bool voiceMailEnabled);

private:
    // Reads the first group of flags only; audio calls, the call buttons, group messaging and
    // message retention are read by the constructor afterwards.
    void readConfiguration(const Zelcor::Configuration::Config& config);
    // The banner's page loader: the Ostrel banner before the plain one; none without either.
    void createBannerLoader(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config& config);

    // These initial values are what a session without a configuration shows, so a new flag has to
    // start in its off state here.
    bool m_PlayingFileIntoCall = false;
    bool m_OfflineMsgIndicatorEnabled = false;
    bool m_ConferenceBridgeAutoDetect = false;
    bool m_RoomsUseVindel = false;
    bool m_ConferenceModeratorControls = false;
    int m_CallTransferType = NoCT;
    bool m_PresenceEnabled = false;
    bool m_LocationEnabled = false;
    bool m_ProjectRoomsEnabled = false;
    bool m_MyRoomEnabled = false;
    bool m_VoiceMailEnabled = false;
    bool m_VisualVoiceMailEnabled = false;
    // Set once during construction, which the CONSTANT property relies on.
    QObject* m_BannerUrlLoader = nullptr;
    int m_BannerHeight = 0;
    bool m_XmppEnabled = false;
    bool m_ChatEnabled = false;
    // Derived in readConfiguration from four flags, not a setting of its own.
    bool m_IsQviOnly = false;
    bool m_ChatImSyncEnabled = false;
    bool m_AudioCallsEnabled = false;
    bool m_TransferButtonEnabled = false;
    bool m_ConferenceButtonEnabled = false;
    bool m_CallParkButtonEnabled = false;
    bool m_GroupMessagingEnabled = false;
    int m_MessageRetentionTimeDays = 0;
};

} // namespace Providers
