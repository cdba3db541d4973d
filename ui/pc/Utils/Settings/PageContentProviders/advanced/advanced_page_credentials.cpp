// The Credentials section of the Advanced page: the configuration address and the account's
// credentials (shown), the directory's credentials (edited as a pair) and the meeting room's
// dial-in number and PINs. The PINs are secrets: they live in the credential store.

#include "Utils/Settings/PageContentProviders/advanced/advanced_page_handler.h"
#include "Utils/Settings/PageContentProviders/advanced/settings_credential_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

namespace Utils {
namespace Settings {

namespace {

namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Utils::Credentials::CredentialsData;
using Zelcor::Utils::Credentials::CredentialsManager;
using Zelcor::Utils::Credentials::UserCredentials;

// Configuration ids of the meeting-room items.
enum ConfigurationId { MyRoomHiddenId = 84, MyRoomReadOnlyId = 92 };

// Stripped from the stored dial-in number before it is shown: "4711@extensionOnly" appears as
// "4711".
const char* const ExtensionOnlySuffix = "@extensionOnly";
// A PIN is digits, as a phone's keypad sends them; the credential store keeps three of them
// beside the passwords, so each stays short.
const int MaximumPinDigits = 16;
// Counted in characters, so 80 pass and an 81st makes the whole value fail dialInNumberPattern.
const int MaximumDialInCharacters = 80;

// Serves both the input field's validator and the check in setMyRoomText, so the two agree on what
// a PIN is. The lower bound of 0 lets an empty text match, which is how a PIN is cleared; 16
// digits match and 17 do not.
QRegExp pinPattern()
{
    // The pattern has no anchors, so code that tests a text itself must use exactMatch; a plain
    // search would find a match in any text, since zero digits already satisfy it.
    return QRegExp(QStringLiteral("[0-9]{0,%1}").arg(MaximumPinDigits));
}

// The dial-in number is a setting of its own, of one line.
QRegExp dialInNumberPattern()
{
    // Line breaks are the only characters excluded, so "+", spaces and letters pass, while a
    // pasted two-line text fails as a whole. An empty text matches and clears the number.
    return QRegExp(QStringLiteral("[^\\r\\n]{0,%1}").arg(MaximumDialInCharacters));
}

// The credential-store names of the meeting room's PINs.
QString pinSecretName(SettingsItemTextId::Value textId)
{
    // These names are the keys under which PINs are already saved: reading and writing both go
    // through here, and a changed name would no longer find a PIN stored under the old one. An id
    // that is no PIN gives an empty name.
    switch (textId) {
    case SettingsItemTextId::MyRoomHostPin:
        return QStringLiteral("myRoom/hostPin");
    case SettingsItemTextId::MyRoomPin1:
        return QStringLiteral("myRoom/pin1");
    case SettingsItemTextId::MyRoomPin2:
        return QStringLiteral("myRoom/pin2");
    default:
        return QString();
    }
}

// Turns a credential type of the store into the text id of its item. Invalid marks a type this
// page has no item for, and addCredentialItems passes over it, so a new type stays hidden until it
// gets a case here and a name in getDescriptionText.
SettingsItemTextId::Value credentialsTextId(int type)
{
    switch (type) {
    case Zelcor::Utils::Credentials::Sip:
        return SettingsItemTextId::SIPCredentials;
    case Zelcor::Utils::Credentials::Xmpp:
        return SettingsItemTextId::XMPPCredentials;
    case Zelcor::Utils::Credentials::ServiceId:
        return SettingsItemTextId::QVICredentials;
    case Zelcor::Utils::Credentials::Ldap:
        return SettingsItemTextId::LDAPCredentials;
    default:
        return SettingsItemTextId::Invalid;
    }
}

} // namespace

// Relies on populateSection having set m_Session just before. The address comes first, then the
// credentials, then the meeting room, and each part decides for itself whether it adds anything.
void AdvancedPageHandler::populateCredentialsSettings(SettingsSection* section, QObject* itemParent)
{
    ASSERT_RETURN(m_Session);
    // updateCredentials emits the signal after an edit, and this connection hands the new set, the
    // old pair and the type on to the session.
    CHECKED_CONNECT(this, &AdvancedPageHandler::credentialsChanged, m_Session.data(),
        &Zelcor::Sessions::SessionManagerBase::credentialsChanged);
    // A build with a configuration address of its own keeps the account's details to itself.
    const bool withAccount = Zelcor::Setting::Settings::KDefaultDmUrl.isEmpty();
    // A configuration address the program was never given is no detail to show.
    const bool withAddress = !Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                  .value(Keys::ConfigurationUrl, QString())
                                  .toString()
                                  .isEmpty();
    // The two conditions are separate because withAccount also governs the account's credentials
    // below: with no stored address the address is left out, yet the account items can still
    // appear.
    if (withAccount && withAddress) {
        section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::DMUrl, itemParent));
        // Label and field share one text id: the heading comes from getDescriptionText and the
        // content from getText. setText refuses this id as well, so the address cannot be changed
        // from here even apart from the read-only flag.
        auto* address = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::DMUrl, itemParent);
        address->setReadOnly(true);
        section->addItem(address);
    }
    addCredentialItems(section, withAccount, itemParent);
    addMyRoomItems(section, itemParent);
}

// Adds one item per credential type the manager offers, in the manager's order. Only the
// directory's item can be edited; the others show a user name and nothing more.
void AdvancedPageHandler::addCredentialItems(SettingsSection* section, bool withAccount, QObject* itemParent)
{
    CredentialsManager* manager = m_Session->getCredentialsManager();
    ASSERT_RETURN(manager);
    const Zelcor::Configuration::Config* configuration = m_Session->config();
    for (int type : manager->availableTypes()) {
        const SettingsItemTextId::Value textId = credentialsTextId(type);
        if (textId == SettingsItemTextId::Invalid)
            continue;
        const bool directory = type == Zelcor::Utils::Credentials::Ldap;
        // The directory's item is left out when the configuration supplies those credentials
        // itself, and stays when there is no configuration at all. Every other type depends only
        // on withAccount.
        if (directory ? configuration && configuration->hasLdapCredentials() : !withAccount)
            continue;
        CredentialsData data;
        manager->getCurrentCredentials(type, data);
        auto* item = new SettingsCredentialItem(this, textId, itemParent);
        item->setUsername(data.getUsername());
        // Only the editable item is given its password, because committing it sends back both
        // halves of the pair. For the read-only items the password is never handed to the item.
        if (directory) {
            item->setPassword(data.getPassword());
            CHECKED_CONNECT(item, &SettingsCredentialItem::committed, this, &AdvancedPageHandler::saveLdapCredentials);
        } else {
            item->setReadOnly(true);
        }
        section->addItem(item);
    }
}

void AdvancedPageHandler::saveLdapCredentials()
{
    // The committed item is found through sender(), so this works only when called as a slot by a
    // signal; a direct call finds no item and saves nothing.
    if (const auto* item = qobject_cast<SettingsCredentialItem*>(sender()))
        updateCredentials(Zelcor::Utils::Credentials::Ldap, item);
}

// Replaces the pair of one type within the user's whole set of credentials, stores the set and
// announces the change. Pairs of other types are written back as they were read.
void AdvancedPageHandler::updateCredentials(int type, const SettingsItem* item)
{
    ASSERT_RETURN(m_Session && m_Session->getCredentialsManager());
    const auto* credentialItem = qobject_cast<const SettingsCredentialItem*>(item);
    ASSERT_RETURN(credentialItem);
    CredentialsManager* manager = m_Session->getCredentialsManager();
    UserCredentials credentials = manager->getUserCredentials();
    // A user without any credentials has no set to change, so the edit ends here without a signal.
    if (credentials.types().isEmpty())
        return;
    // Taken before setCredentials overwrites the pair, because the signal reports the old pair
    // beside the new set.
    const CredentialsData oldData = credentials.getCredentials(type);
    const CredentialsData newData(credentialItem->getUsername(), credentialItem->getPassword());
    // A password without a user name is of no use to anybody: it is not kept.
    if (newData.getUsername().isEmpty() && !newData.getPassword().isEmpty())
        return;
    // A pair with both halves empty gets this far and clears the entry; a user name with an empty
    // password is stored too.
    credentials.setCredentials(type, newData);
    // The manager receives the new set before the signal goes out, so a receiver that asks the
    // manager is not a step behind.
    manager->addCredentials(credentials);
    emit credentialsChanged(credentials, oldData, type);
}

// ---- the meeting room

void AdvancedPageHandler::addMyRoomItems(SettingsSection* section, QObject* itemParent)
{
    // The controller may be null, in which case the section simply has no meeting-room items.
    Zelcor::MyRoom::Controller* myRoom = m_Session->myroomController();
    const Zelcor::Configuration::Config* configuration = m_Session->config();
    // The room appears only in desktop collaborate mode and with a controller. A missing
    // configuration does not hide it; only a configuration that sets MyRoomHiddenId does.
    if (!Zelcor::Setting::Settings::isDesktopCollaborateMode() || !myRoom
        || (configuration && configuration->value(MyRoomHiddenId).toBool()))
        return;
    // The stored values are loaded first and serve as the fallback for when the server has not
    // supplied any yet.
    m_MyRoomDialInNumber = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                               .value(Keys::MyRoomDialInNumber, QString())
                               .toString()
                               .remove(QLatin1String(ExtensionOnlySuffix));
    const CredentialsManager* manager = m_Session->getCredentialsManager();
    // Without a credential store the PINs start out empty, and setMyRoomText then refuses to
    // change them.
    m_MyRoomHostPin = manager ? manager->secret(pinSecretName(SettingsItemTextId::MyRoomHostPin)) : QString();
    m_MyRoomPin1 = manager ? manager->secret(pinSecretName(SettingsItemTextId::MyRoomPin1)) : QString();
    m_MyRoomPin2 = manager ? manager->secret(pinSecretName(SettingsItemTextId::MyRoomPin2)) : QString();
    // Data the server gave before this page was built is not announced again.
    const Zelcor::MyRoom::ConferenceData& known = myRoom->conferenceData();
    // A dial-in number or a conference id is enough to count as server data. All four values are
    // then taken together, so stored PINs are not mixed with the server's number; a code the
    // server left empty shows as empty.
    if (!known.dialinNumber.isEmpty() || !known.conferenceId.isEmpty()) {
        // The server's names differ from the page's: the moderator code is the host PIN, the
        // conference id is PIN 1 and the security PIN is PIN 2. onMyRoomDataChanged must keep the
        // same pairing.
        m_MyRoomDialInNumber = known.dialinNumber;
        m_MyRoomHostPin = known.moderatorCode;
        m_MyRoomPin1 = known.conferenceId;
        m_MyRoomPin2 = known.securityPin;
    }
    // Covers the data that arrives after the values above were read.
    CHECKED_CONNECT(
        myRoom, &Zelcor::MyRoom::Controller::conferenceDataChanged, this, &AdvancedPageHandler::onMyRoomDataChanged);

    const bool readOnly = configuration && configuration->value(MyRoomReadOnlyId).toBool();
    // Set before the heading is created, because getDescriptionText decides through
    // myRoomFieldsShown whether the heading has a text.
    m_MyRoomReadOnly = readOnly;
    // Kept in a member so that onMyRoomDataChanged can refresh the heading; the QPointer turns
    // null if the item is destroyed first.
    m_CallBridgeLabel = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::CallBridge, itemParent);
    section->addItem(m_CallBridgeLabel);
    // Pairs each field with the signal that carries its new value. The order of the rows is the
    // order in which the fields are added to the section.
    const QList<QPair<SettingsItemTextId::Value, void (AdvancedPageHandler::*)(const QString&)>> fields = {
        { SettingsItemTextId::MyRoomDialInNumber, &AdvancedPageHandler::myRoomDialInNumberChanged },
        { SettingsItemTextId::MyRoomHostPin, &AdvancedPageHandler::myRoomHostPinChanged },
        { SettingsItemTextId::MyRoomPin1, &AdvancedPageHandler::myRoomPin1Changed },
        { SettingsItemTextId::MyRoomPin2, &AdvancedPageHandler::myRoomPin2Changed },
    };
    for (const auto& field : fields) {
        auto* item = new SettingsItem(SettingsItemType::InputField, this, field.first, itemParent);
        item->setReadOnly(readOnly);
        // Checked as typed: a pasted value that does not fit is not taken.
        item->setValidatorRegExp(
            field.first == SettingsItemTextId::MyRoomDialInNumber ? dialInNumberPattern() : pinPattern());
        // This is how data from the server reaches a field already on the page: the handler's
        // signal is passed on as the item's own valueChanged.
        CHECKED_CONNECT(this, field.second, item, &SettingsItem::valueChanged);
        section->addItem(item);
    }
}

bool AdvancedPageHandler::myRoomFieldsShown() const
{
    // Editable fields always count as shown, since an empty one can still be filled in. When
    // read-only, one value is enough: PIN 1 "1234" alone keeps the heading.
    return !m_MyRoomReadOnly || !m_MyRoomDialInNumber.isEmpty() || !m_MyRoomHostPin.isEmpty() || !m_MyRoomPin1.isEmpty()
        || !m_MyRoomPin2.isEmpty();
}

QString AdvancedPageHandler::myRoomText(SettingsItemTextId::Value textId) const
{
    // Answers from the members rather than the stores, because data from the server lives only in
    // the members.
    switch (textId) {
    case SettingsItemTextId::MyRoomDialInNumber:
        return m_MyRoomDialInNumber;
    case SettingsItemTextId::MyRoomHostPin:
        return m_MyRoomHostPin;
    case SettingsItemTextId::MyRoomPin1:
        return m_MyRoomPin1;
    case SettingsItemTextId::MyRoomPin2:
        return m_MyRoomPin2;
    default:
        return QString();
    }
}

// Checks, stores and only then remembers a value typed by the user. False means that nothing
// changed, neither in the store nor in the member.
bool AdvancedPageHandler::setMyRoomText(SettingsItemTextId::Value textId, const QString& text)
{
    // The values belong to the signed-in user: without the session there is nowhere to keep them.
    if (!m_Session)
        return false;
    const QRegExp pattern = textId == SettingsItemTextId::MyRoomDialInNumber ? dialInNumberPattern() : pinPattern();
    // The whole text must fit: "12a4" is refused as a PIN rather than shortened to "12", while an
    // empty text is accepted.
    if (!pattern.exactMatch(text)) {
        // Only the length is logged, because the text may be a PIN.
        LOG_WARNING << "Meeting-room value of " << text.size() << " characters refused";
        return false;
    }
    if (textId == SettingsItemTextId::MyRoomDialInNumber) {
        // The member follows only after a successful write, so the page does not go on showing a
        // number that was not kept.
        if (!Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).setValue(Keys::MyRoomDialInNumber, text))
            return false;
        m_MyRoomDialInNumber = text;
        return true;
    }
    CredentialsManager* manager = m_Session->getCredentialsManager();
    if (!manager || !manager->setSecret(pinSecretName(textId), text))
        return false;
    // The last branch stands for PIN 2: setText passes on just four ids, and the dial-in number
    // has already returned above. A further PIN would need a branch of its own here.
    if (textId == SettingsItemTextId::MyRoomHostPin)
        m_MyRoomHostPin = text;
    else if (textId == SettingsItemTextId::MyRoomPin1)
        m_MyRoomPin1 = text;
    else
        m_MyRoomPin2 = text;
    return true;
}

// Takes over all four values, empty ones included, and announces each. The bridge id is not used.
void AdvancedPageHandler::onMyRoomDataChanged(const QString&, const QString& dialinNumber, const QString& conferenceId,
    const QString& moderatorCode, const QString& securityPin)
{
    // Each member is set before its signal, so a receiver that answers by calling getText reads
    // the new value.
    m_MyRoomDialInNumber = dialinNumber;
    emit myRoomDialInNumberChanged(m_MyRoomDialInNumber);
    m_MyRoomHostPin = moderatorCode;
    emit myRoomHostPinChanged(m_MyRoomHostPin);
    m_MyRoomPin1 = conferenceId;
    emit myRoomPin1Changed(m_MyRoomPin1);
    m_MyRoomPin2 = securityPin;
    emit myRoomPin2Changed(m_MyRoomPin2);
    // The heading comes last because its text depends on all four members. In a read-only room
    // without values it is empty, and the first value to arrive turns it into "Call bridge".
    if (m_CallBridgeLabel)
        emit m_CallBridgeLabel->descriptionChanged(getDescriptionText(*m_CallBridgeLabel, false));
}

} // namespace Settings
} // namespace Utils
