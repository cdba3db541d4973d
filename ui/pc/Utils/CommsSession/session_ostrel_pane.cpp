// Utils::SessionOstrelPane: the pane's flags and loader, and the document for its page.

#include "Utils/CommsSession/session_ostrel_pane.h"

#include "Utils/CommsSession/ostrel_json_writers.h"
#include "Utils/app_logging.h"
#include "Utils/ostrel_url_loader.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/hashed_hex.h"
#include "zelcor/utils/json_builder.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QXmppUtils.h>

namespace Utils {

using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Utils::JsonBuilder;
using namespace OstrelJson;

namespace {

// Shared by both profiles, so that the buddy's and the user's address have the same members.
const QStringList AddressKeys { QStringLiteral("street"), QStringLiteral("city"), QStringLiteral("state"),
    QStringLiteral("country"), QStringLiteral("postal") };

// The empty skeleton of a profile: the page expects these members even when nothing is known.
void writeEmptyProfile(JsonBuilder& json, const QString& profile, const QStringList& members)
{
    // For "buddy_profile" with phone and avatar this writes the empty strings buddy_profile/phone
    // and buddy_profile/avatar, then the five members below buddy_profile/address.
    for (const QString& member : members)
        json.set(QStringList { profile, member }, QString());
    for (const QString& key : AddressKeys)
        json.set(QStringList { profile, QStringLiteral("address"), key }, QString());
}

// Chooses between the two forms of the document. It is true for every group, so outside the group
// form a session has to have a contact; jsonModified() relies on this when it reads the contact
// without a further check.
bool isGroupForm(const CommunicationSession* session)
{
    return session->isMyRoomSession() || session->isGroup();
}

QString groupType(const CommunicationSession* session)
{
    // The room is tested first: the user's own room reads "myRoom" even when it is also a group.
    return session->isMyRoomSession() ? QStringLiteral("myRoom") : QStringLiteral("groupChat");
}

// Whether the pane is offered at all; true when nothing was stored. This is an application
// setting, apart from the user setting OstrelPanelVisible, which keeps whether an offered pane is
// shown.
bool ostrelViewEnabled()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
        .value(Zelcor::Setting::Keys::OstrelViewEnabled, true)
        .toBool();
}

} // namespace

// The configuration is read once, here. If it does not offer the pane, m_UrlLoader stays null for
// the life of this object and enableForSession() does nothing.
SessionOstrelPane::SessionOstrelPane(
    CommunicationSession* session, Zelcor::Sessions::SessionManagerBase* sessionManager, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_SessionManager(sessionManager)
{
    createUrlLoader();
}

void SessionOstrelPane::createUrlLoader()
{
    // A missing session manager counts as a configuration without the pane.
    const Zelcor::Configuration::Config* config = m_SessionManager ? m_SessionManager->config() : nullptr;
    if (!config || !config->value(Zelcor::Configuration::Ids::OstrelSessionPanelEnabled).toBool())
        return;
    LOG_INFO << "Setup ostrelurl loader.";
    m_UrlLoader = new OstrelUrlLoader(
        config->value(Zelcor::Configuration::Ids::OstrelSessionPanelUrl).toString(), true, m_SessionManager, this);
    m_UrlLoader->reload();
    // The watcher starts from the current value and reports later changes straight to
    // setEnabled(), so switching the setting takes effect in a running session. As a child of the
    // pane it ends with it.
    auto* watched
        = new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::OstrelViewEnabled, ostrelViewEnabled(), this);
    CHECKED_CONNECT(watched, &Zelcor::Utils::SettingsValueBool::valueChanged, this, &SessionOstrelPane::setEnabled);
}

void SessionOstrelPane::enableForSession()
{
    const CommunicationSession* session = m_Session.data();
    if (!session || !m_UrlLoader)
        return;
    // A one-to-one session needs a contact other than the user. A group passes with a contact, or
    // without one while its chat is active: a group with neither stays as it is until this is
    // called again.
    const bool withContact = session->getContact() && !session->isOwnContactSession();
    const bool groupWithContact = session->getContact() && session->isGroup();
    const bool groupChat = session->isGroup() && session->chatActive();
    if (withContact || groupWithContact || groupChat) {
        LOG_INFO << "Enable ostrel.";
        // A session that qualifies still follows the setting: with the setting off this call
        // disables the pane.
        setEnabled(ostrelViewEnabled());
    }
}

void SessionOstrelPane::setEnabled(bool enable)
{
    // A repeated value emits nothing. Enabling needs a live session, while disabling works without
    // one, so that releaseJson() can withdraw the pane at any time.
    if (enable == m_Enabled || (enable && !m_Session))
        return;
    LOG_DEBUG << "Handling change for ostrel enabled state: " << enable;
    // Stored before the signal, so a slot that asks enabled() gets the new value.
    m_Enabled = enable;
    emit enabledChanged(enable);
    // Enabling brings back the user's last choice, shown if there was none; disabling hides the
    // pane without reading the setting.
    const bool visible = enable
        && Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
               .value(Zelcor::Setting::Keys::OstrelPanelVisible, true)
               .toBool();
    // Not the user's doing, so the stored choice stays: a pane hidden because it was disabled
    // comes back when it is enabled again.
    setVisible(visible, false);
}

void SessionOstrelPane::setVisible(bool visible, bool modifySettings)
{
    // An unchanged value ends here, so it is neither stored nor announced.
    if (visible == m_Visible)
        return;
    m_Visible = visible;
    if (modifySettings)
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::OstrelPanelVisible, visible);
    emit visibleChanged(visible);
}

// The user's own contact is entry 0 of the contact list. The result is a plain pointer that keeps
// nothing alive, so it is fetched anew for each use and not stored; it is null without a session
// manager or a contact list.
IContact* SessionOstrelPane::ownContact() const
{
    const auto contacts = m_SessionManager ? m_SessionManager->contactsManager()
                                           : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    return contacts ? contacts->getContact(0).data() : nullptr;
}

void SessionOstrelPane::initializeJson(bool notify)
{
    // A filled root means the document exists. releaseJson() empties it, which is what makes the
    // next page load build it again.
    if (!m_JsonRoot.isEmpty()) {
        if (notify)
            emit contextualJsonChanged();
        return;
    }
    ASSERT_RETURN(m_Session);
    LOG_DEBUG << "Initializing ostrel json for " << this;

    // Built again after every release: the previous watchers go first.
    for (const QMetaObject::Connection& connection : qAsConst(m_JsonConnections))
        disconnect(connection);
    m_JsonConnections.clear();
    // Both watchers pass m_Visible as the reload flag: a shown pane loads its page again, a hidden
    // one only has its document brought up to date.
    m_JsonConnections.append(connect(m_Session.data(), &CommunicationSession::contactChanged, this, [this] {
        LOG_OTHER << "Manage ostrel json, contact changed.";
        jsonModified(m_Visible);
    }));
    if (IContact* own = ownContact()) {
        m_JsonConnections.append(connect(own, &IContact::modified, this, [this] {
            LOG_OTHER << "Manage ostrel json, own contact modified.";
            jsonModified(m_Visible);
        }));
    }

    {
        // The block ends this builder before jsonModified() opens its own on the same m_JsonRoot.
        JsonBuilder json(m_JsonRoot);
        if (isGroupForm(m_Session)) {
            // No subtype is written for the group form. jsonModified() below finds it empty and
            // makes it "initial", the first step of a group's document.
            json.set(QStringLiteral("type"), groupType(m_Session));
        } else {
            json.set(QStringLiteral("type"), QStringLiteral("gadget"));
            json.set(QStringLiteral("subtype"), QStringLiteral("expanded"));
            writeEmptyProfile(
                json, QStringLiteral("buddy_profile"), { QStringLiteral("phone"), QStringLiteral("avatar") });
        }
        writeEmptyProfile(json, QStringLiteral("user_profile"),
            { QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("avatar") });
    }
    // Fills the skeleton with the real values. The page has just loaded, so asking for a reload
    // here would only make it load once more.
    jsonModified(false);
}

void SessionOstrelPane::jsonModified(bool reload)
{
    ASSERT_RETURN(m_Session);
    CommunicationSession* session = m_Session.data();
    IContact* contact = session->getContact();
    // Has to come before any use of the contact. Losing the contact of a one-to-one session ends
    // its document and disables the pane.
    if (!session->isGroup() && !contact) {
        releaseJson();
        return;
    }
    if (m_JsonRoot.isEmpty())
        LOG_ERROR << "!m_JsonRoot.isEmpty() failed";
    const IContact* own = ownContact();
    ASSERT_RETURN(own);

    JsonBuilder json(m_JsonRoot);
    json.set(QStringLiteral("hvId"), own->directoryId());
    json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("email") }, own->email());
    json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("jid") }, own->jid());
    if (!isGroupForm(session)) {
        json.set(QStringLiteral("contextId"), getContextIdOf(contact));
        const QString buddy = QStringLiteral("buddy_profile");
        json.set(QStringList { buddy, QStringLiteral("jid") }, contact->jid());
        json.set(QStringList { buddy, QStringLiteral("name") }, contact->displayName());
        json.set(QStringList { buddy, QStringLiteral("phone") }, contact->mainPhone());
        json.set(QStringList { buddy, QStringLiteral("email") }, contact->email());
        // What runs now is written as if it had just started.
        const uint state = session->getState();
        updateJsonForChatCtx(json, session, 0, state, own, contact);
        updateJsonForCallCtx(json, session, 0, state, own, contact);
        updateJsonForShareCtx(json, session, 0, state, false, own, contact);
    } else {
        // Stays empty for the user's own room when that session is not a group, because
        // groupContextId() answers for groups alone.
        json.set(QStringLiteral("contextId"), groupContextId());
        json.set(QStringLiteral("type"), groupType(session));
        json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("name") }, composedName(own));
        // The subtype moves one step with each rebuild and then stays: empty becomes "initial",
        // "initial" becomes "update", and "update" is kept.
        const QString subtype = m_JsonRoot.value(QStringLiteral("subtype")).toString();
        if (subtype != QLatin1String("update"))
            json.set(QStringLiteral("subtype"),
                subtype == QLatin1String("initial") ? QStringLiteral("update") : QStringLiteral("initial"));
        LOG_DEBUG << "Json modified.";
        // After the subtype, because writeParticipants() reads it back from the root to decide
        // whether to follow the participant count.
        writeParticipants(json);
    }

    // A reload is asked for even when no value changed, and it replaces the change signal; without
    // a reload, an unchanged document stays silent.
    if (reload)
        emit reloadComponent();
    else if (json.hasChanges())
        emit contextualJsonChanged();
}

void SessionOstrelPane::writeParticipants(JsonBuilder& json)
{
    // A false result also leaves the participant count unwatched; a later call can still connect
    // it.
    if (!updateJsonForParticipants(json, m_Session, ownContact()))
        return;
    // The group's document follows its people once the page has it.
    if (m_JsonRoot.value(QStringLiteral("subtype")).toString() == QLatin1String("initial"))
        UNIQUE_CONNECT(m_Session->getParticipants(),
            &Zelcor::Models::CommsSessionParticipants::participantsCountChanged, this,
            &SessionOstrelPane::handleParticipantsChanged);
}

void SessionOstrelPane::handleParticipantsChanged()
{
    // Without this check a session that is no longer a group could reach the release in
    // jsonModified() merely because its participant count changed.
    if (!m_Session || !m_Session->isGroup())
        return;
    LOG_INFO << "Handling participant change, no reload.";
    // If the document read "initial", this rebuild turns it into "update", so the page can tell a
    // change of people from the first document.
    jsonModified(false);
}

bool SessionOstrelPane::updateFromSessionState(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    LOG_OTHER << "Old: " << oldState << " New: " << newState << " Incoming: " << incoming;
    // Nothing is lost by leaving early: when the page loads, jsonModified() takes the state of
    // that moment from the session.
    if (m_JsonRoot.isEmpty()) {
        LOG_WARNING << "Ostrel json not ready yet.";
        return false;
    }
    // Only a state with the room bit can do without a contact. The false returned after a release
    // does not mean that nothing happened: the document is gone and the pane is disabled.
    if (!session || (!(newState & RoomBit) && !session->getContact())) {
        releaseJson();
        return false;
    }
    const IContact* own = ownContact();
    ASSERT_RETURN_VALUE(own, false);

    JsonBuilder json(m_JsonRoot);
    // The new state decides here, not isGroup() as in jsonModified(), so a session that turns into
    // a room is written as one from that very change.
    if (newState & RoomBit) {
        // When the room bit first appears, the subtype becomes "initial". At the next change the
        // old state already carries the bit and it becomes "update". A document that reads
        // "update" is not set back.
        const bool wasUpdate
            = (oldState & RoomBit) || m_JsonRoot.value(QStringLiteral("subtype")).toString() == QLatin1String("update");
        json.set(QStringLiteral("subtype"), wasUpdate ? QStringLiteral("update") : QStringLiteral("initial"));
        LOG_DEBUG << "State updated.";
        writeParticipants(json);
    } else {
        IContact* contact = session->getContact();
        updateJsonForChatCtx(json, session, oldState, newState, own, contact);
        updateJsonForCallCtx(json, session, oldState, newState, own, contact);
        updateJsonForShareCtx(json, session, oldState, newState, incoming, own, contact);
    }
    LOG_DEBUG << "Json changed: " << json.hasChanges();
    // contextualJsonChanged() is not emitted on this path; the result is how the caller learns
    // that there is something to announce.
    return json.hasChanges();
}

void SessionOstrelPane::releaseJson()
{
    LOG_DEBUG << "releasing ostrel json root for " << this;
    // Cleared before the pane is disabled, so a slot on enabledChanged() that asks for the
    // document no longer gets the old one's content.
    m_JsonRoot.clear();
    setEnabled(false);
}

QString SessionOstrelPane::contextualJson() const
{
    // The same condition under which jsonModified() drops the document; the page gets an empty
    // string, not an empty object.
    if (!m_Session || (!m_Session->getContact() && !m_Session->isGroup()))
        return QString();
    const QString text = JsonBuilder::toString(m_JsonRoot, false);
    // The document names the user and the other parties: the log gets only its size and digest.
    LOG_DEBUG << "Returning JSON for Ostrel webview: " << text.size() << " characters, "
              << Zelcor::Utils::toHashedHex(text);
    return text;
}

QString SessionOstrelPane::groupContextId() const
{
    const Zelcor::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    if (!m_Session || !m_Session->isGroup() || !chat) {
        LOG_WARNING << "No context id available.";
        return QString();
    }
    QString id = chat->getRoomId();
    // "team@rooms" becomes "team"; an id without "@" is used as it is.
    if (id.contains(QLatin1Char('@')))
        id = QXmppUtils::jidToUser(id);
    LOG_INFO << "Use w/out domain: " << id;
    return id;
}

} // namespace Utils
