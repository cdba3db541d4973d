#pragma once
// The session's hub of the user interface: makes every core action provider the windows ask for
// and wires it to the program's handlers, owns the helpers many windows share (configuration
// flags, profile pictures, audio, session texts, presence), makes the session's image providers,
// keeps the call-settings actions and the availability menu enabled as the server allows, and
// reports a group communication that exceeds the server's limit. One per open session.

#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/actions_provider_factory.h"
#include "zelcor/actions/source.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/shared_pointer.h"

#include <QPointer>

class QQmlImageProviderBase;

namespace Utils {
class AggregationEnabler;
class CommunicationSessionUiHelper;
class CommunicationsWindowManager;
class PresenceHelper;
class SessionStateWatcherEnabler;
} // namespace Utils
namespace Zelcor {
namespace MediaEngine {
class DeviceWatcher;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {

class ConfigXML;
class MediaAudioHelper;
class ProfilePictureHelper;

class Factory : public Zelcor::Actions::ActionsProviderFactory
{
    Q_OBJECT
public:
    Factory(Zelcor::Sessions::SessionManagerBase* session,
        Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts,
        Utils::CommunicationsWindowManager* windowManager, QObject* parent = nullptr);
    ~Factory() override;

    // The new provider's triggered and to-be-confirmed actions come to this factory.
    Zelcor::Actions::Provider* createActionsProvider(
        QObject* parent, bool sessionEnablers, const Zelcor::Configuration::Config* config = nullptr) override;

    Zelcor::Sessions::SessionManagerBase* getSessionManager() const { return session(); }
    ConfigXML* getConfigXml() const { return m_ConfigXml; }
    ConfigXML* configXml() const { return m_ConfigXml; }
    ProfilePictureHelper* getProfilePictureHelper() const { return m_ProfilePictureHelper; }
    ProfilePictureHelper* profilePictureHelper() const { return m_ProfilePictureHelper; }
    // Null unless the session has audio.
    MediaAudioHelper* getMediaAudioHelper() const { return m_MediaAudioHelper; }
    // The sound devices and cameras of the session's media engine; null without a call controller.
    Zelcor::MediaEngine::DeviceWatcher* getDeviceWatcher() const { return m_DeviceWatcher; }
    // Null unless the session has presence.
    Utils::PresenceHelper* getPresenceHelper() const { return m_PresenceHelper; }
    Utils::CommunicationSessionUiHelper* getCommunicationSessionUiHelper() const
    {
        return m_CommunicationSessionUiHelper;
    }
    // The "Incoming Calls" and "Outgoing Calls" actions follow it.
    Utils::AggregationEnabler* getCallSettingsEnabler() const { return m_CallSettingsEnabler; }
    // The same enabler under the name the application uses for the entries of the availability
    // menu that open the call settings (Incoming Calls, Outgoing Calls).
    Utils::AggregationEnabler* getAvailabilityMenuEnabler() const { return m_CallSettingsEnabler; }
    // Null once the manager is gone.
    Utils::CommunicationsWindowManager* getCommunicationsWindowManager() const;
    // What the availability menu was last told: enabled while the chat line is connected and the
    // own presence has arrived, or in offline mode.
    bool isAvailabilityMenuEnabled() const { return m_AvailabilityMenuEnabled; }

    // Whether message windows are kept on top; false when the window manager is gone.
    bool isWindowAlwaysOnTop() const;
    void setWindowAlwaysOnTop(bool alwaysOnTop);

    // The first-run questions a session may ask when it opens (provider_factory_confirmations.cpp).
    // Each is asked only while its answer is not stored.
    void showOutlookFirstRunDialog();
    void showCallProtocolFirstRunDialog();

    // The session's image providers (provider_factory_images.cpp); the engine they are added to
    // owns them. The preview provider is null without a web-collaboration controller.
    QQmlImageProviderBase* createAvatarImageProvider();
    QQmlImageProviderBase* createPreviewImageProvider();
    static QQmlImageProviderBase* createFlippedImageProvider();

public slots:
    // The group communication would exceed the server's limit of max participants.
    void cbGroupCommunicationError(int max, bool existingSession);
    void showProfilePhotosTriggered(bool show);
    void onCallSettingsServicesReady();
    void onActionTriggered(Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    // Asks before a call or meeting holds the active call, or before a second share; Yes runs the
    // action (provider_factory_confirmations.cpp).
    void onActionConfirmationRequired(
        Zelcor::Actions::Action& action, Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source);
    void updateAvailabilityMenuEnabled();

    // Contact, favourite and group actions (provider_factory_contacts.cpp). The group slots take
    // the group id from the sender's data (a QAction or a menu item), the contacts from its
    // "CONTACT_ID" property.
    void addToGroupTriggered();
    void removeFromGroupTriggered();
    void editGroupTriggered();
    // Asks first unless the user turned the question off; a long group name is cut in the text.
    void removeGroupTriggered();
    void removeGroupAccepted();
    // Replaces the contact's details with the directory's, unless several users matched.
    void onContactSynchronized();

signals:
    // The user accepted the mail-program question, or it did not need asking.
    void outlookFirstRunQueryAccepted();

public:
    // The data a group menu entry carries: of a QAction or a menu item; invalid for others.
    static QVariant getData(QObject* sender);
    // The contact ids in the object's "CONTACT_ID" property: one int or a QList<int>.
    static QList<int> getContactIdsFrom(QObject* object);
    // Asks the directory for the contact's details when its address or numbers may find it.
    void syncContact(Zelcor::Contacts::IContact* contact);

private:
    void createPresenceObjects();
    // provider_factory_contacts.cpp
    void changeGroupMembership(bool add);
    QList<Zelcor::Contacts::IContact*> collectContacts(Zelcor::Actions::Source& source) const;
    void copyDetail(Zelcor::Actions::Source& source, Zelcor::Contacts::IContact* contact,
        const Zelcor::Actions::ActionData& data) const;
    void addFavourites(const QList<Zelcor::Contacts::IContact*>& contacts);
    void addContactTriggered(Zelcor::Contacts::IContact* contact, const Zelcor::Actions::ActionData& data);
    void removeContactTriggered(Zelcor::Contacts::IContact* contact);
    void openLink(const Zelcor::Actions::ActionData& data);
    // The session answers true: the active call is a meeting's.
    bool isActiveCallInMeeting() const;
    bool configFlag(int id) const;

    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowMgr;
    ConfigXML* m_ConfigXml = nullptr;
    ProfilePictureHelper* m_ProfilePictureHelper = nullptr;
    MediaAudioHelper* m_MediaAudioHelper = nullptr;
    Zelcor::MediaEngine::DeviceWatcher* m_DeviceWatcher = nullptr;
    Utils::AggregationEnabler* m_CallSettingsEnabler = nullptr;
    // Created from the own presence data when configuration value 10 is set (createPresenceObjects).
    Utils::PresenceHelper* m_PresenceHelper = nullptr;
    // Created with the session and the call services enabler.
    Utils::CommunicationSessionUiHelper* m_CommunicationSessionUiHelper = nullptr;
    // The session-state vote of the call-settings actions; one at a time.
    QPointer<Utils::SessionStateWatcherEnabler> m_CallSettingsWatcher;
    bool m_AvailabilityMenuEnabled = false;
};

} // namespace Providers
