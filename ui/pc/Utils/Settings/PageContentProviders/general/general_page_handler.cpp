/*
 * Builds the sections of the General page and serves the texts, values and errors of their items.
 * populateSection first ties the handler to the session through initSection and then fills the
 * section by its type. The items are created with this handler as their provider, so the chosen
 * language, the password entries and the update channel live here and are reached by text id
 * through getText, setText and getValues. Most plain switches are bound straight to a settings
 * key, and some also drive a second switch that makes sense only while the first is on.
 */
#include "Utils/Settings/PageContentProviders/general/general_page_handler.h"

#include "Utils/Menu/Model/session_state_watcher_enabler.h"
#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "i18n.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Utils {
namespace Settings {

namespace {

using Key = Zelcor::Setting::SettingKey;
namespace Keys = Zelcor::Setting::Keys;

const char* const TranslationsFolder = ":/translations";
// Used in two places: as the language when none is stored, and as the translation to load when a
// code has no entry in the language names.
const char* const DefaultLanguage = "en";

// Configuration ids that decide which always-ask switches exist.
enum ConfigurationId { HistoryId = 143, CallingId = 111, ChatId = 339, LocationId = 402 };

Zelcor::Setting::Settings applicationSettings()
{
    return Zelcor::Setting::Settings(Key::Application);
}

} // namespace

GeneralPageHandler::GeneralPageHandler(QObject* parent)
    : PageContentProvider(parent)
{ }

// Turns the map from code to name into one from name to code, and keeps a language only if its ui
// translation is in the folder. With en to English and de to Deutsch but only ui_en.qm present,
// the result is just English to en. If two codes share a name, the later code in key order
// replaces the earlier one.
QMap<QString, QString> GeneralPageHandler::offeredLanguages(
    const QMap<QString, QString>& codeToName, const QString& folder)
{
    QMap<QString, QString> offered;
    for (auto it = codeToName.constBegin(); it != codeToName.constEnd(); ++it) {
        if (QFileInfo::exists(folder + QStringLiteral("/ui_") + it.key() + QStringLiteral(".qm")))
            offered.insert(it.value(), it.key());
    }
    return offered;
}

void GeneralPageHandler::pageActiveChanged(bool)
{
    // The flag is ignored, so the drop-down is filled again when the page is left as well as when
    // it is opened.
    populateUpdateChannelDropDown();
}

void GeneralPageHandler::populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(section);
    // Has to come before the sections are filled, because the login switches rely on the
    // credentials manager that it sets.
    initSection(config);
    switch (section->getType()) {
    case SettingsSectionType::Language:
        populateLanguageSettings(section, itemParent);
        break;
    case SettingsSectionType::Login:
        populateLoginSettings(section, config, itemParent);
        break;
    case SettingsSectionType::Notifications:
        populateNotificationsSettings(section, config, itemParent);
        break;
    case SettingsSectionType::Accessibility:
        populateAccessibilitySettings(section, config, itemParent);
        break;
    case SettingsSectionType::SoftwareUpdate:
        populateSoftwareUpdateSettings(section, config, itemParent);
        break;
    default:
        ASSERT_RETURN(false);
    }
}

void GeneralPageHandler::initSection(const SettingsConfig& config)
{
    Zelcor::Sessions::SessionManagerBase* session = config.session();
    // This runs once for each section, so the session must be wired only the first time;
    // connecting again would send each password update more than once. Without a session nothing
    // is wired, and a later section that brings one gets its turn. A different credentials manager
    // means the wiring is out of date and is made anew.
    if (!session || (m_NetworkEnabler && m_CredentialsManager == session->getCredentialsManager()))
        return;
    if (m_NetworkEnabler) {
        LOG_ERROR << "!m_NetworkEnabler"
                  << " failed";
        delete m_NetworkEnabler.data();
    }
    m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EQviSession, this);
    m_CredentialsManager = session->getCredentialsManager();
    // The two connections form a round trip: a request to change the password goes out to the
    // session, and its result comes back to passwordChangeResult.
    CHECKED_CONNECT(
        this, &GeneralPageHandler::updatePassword, session, &Zelcor::Sessions::SessionManagerBase::sendCredentials);
    CHECKED_CONNECT(session, &Zelcor::Sessions::SessionManagerBase::passwordChangeResult, this,
        &GeneralPageHandler::passwordChangeResult);
}

QString GeneralPageHandler::getDescriptionText(const SettingsItem& item, bool languageRefresh) const
{
    // The texts go through tr on each call instead of being kept, so a call after a language
    // change returns the new language.
    switch (item.getTextId()) {
    case SettingsItemTextId::None:
    case SettingsItemTextId::Languages:
        return QString();
    case SettingsItemTextId::SignInAutomatically:
        return tr("Sign in automatically");
    case SettingsItemTextId::RunOnStartup:
        return tr("Run this program when the system starts");
    case SettingsItemTextId::UpdatePassword:
        return tr("Update password");
    case SettingsItemTextId::CurrentPassword:
        return tr("Current password");
    case SettingsItemTextId::NewPassword:
        return tr("New password");
    case SettingsItemTextId::ForgotPassword:
        return tr("Forgot password?");
    case SettingsItemTextId::VerifyNewPassword:
        return tr("Verify new password");
    case SettingsItemTextId::RememberPassword:
        return tr("Remember password");
    case SettingsItemTextId::AskBeforeDeletingContact:
        return tr("Ask before deleting a contact");
    case SettingsItemTextId::AskBeforeDeletingHistoryInformation:
        return tr("Ask before deleting history information");
    case SettingsItemTextId::AskBeforePublishingLocation:
        return tr("Ask before publishing location information");
    case SettingsItemTextId::AskBeforeEndingCommunication:
        return tr("Ask before ending a communication");
    case SettingsItemTextId::AskBeforeHoldingCall:
        return tr("Ask to hold a call when starting a new call");
    case SettingsItemTextId::EnablePopupErrors:
        return tr("Enable pop-up errors");
    case SettingsItemTextId::EnableTooltips:
        return tr("Enable tooltips");
    case SettingsItemTextId::EnableSpellChecker:
        return tr("Enable spell checker");
    case SettingsItemTextId::EnableSpellCheckerAutoCapitalization:
        return tr("Enable auto-capitalization");
    case SettingsItemTextId::EnableAutomaticUpdate:
        return tr("Enable Automatic Update");
    case SettingsItemTextId::UpdateChannels:
        return tr("Update Channel");
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

QString GeneralPageHandler::getErrorText(const SettingsItem& item, bool languageRefresh) const
{
    // The choice is made by the item's error id, not by its text id, so one item can show
    // different errors over time.
    switch (item.getErrorTextId()) {
    case SettingsItemTextId::NoError:
        return QString();
    case SettingsItemTextId::CurrentPasswordWrong:
        //: ERROR
        return tr("Current password isn't correct");
    case SettingsItemTextId::NewPasswordEmpty:
        //: ERROR
        return tr("New password can't be empty");
    case SettingsItemTextId::VerifyPasswordDifferentFromNewPassword:
        //: ERROR
        return tr("New passwords don't match");
    case SettingsItemTextId::PasswordUpdateFailed:
        // Two lines: the error text as it was kept, then the code. A text of Denied with code 5
        // gives Denied and, below it, Error Code: 5.
        return m_PasswordErrorText
            + QLatin1Char('\n')
            //: ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1
            + tr("Error Code: %1").arg(m_PasswordErrorCode);
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getErrorTextId());
        return QString();
    }
}

QString GeneralPageHandler::getText(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        // Goes through languageText and not straight to m_Language, so that the drop-down has a
        // valid entry even when no stored language matched.
        return languageText();
    case SettingsItemTextId::CurrentPassword:
        return m_CurrentPassword;
    case SettingsItemTextId::NewPassword:
        return m_NewPassword;
    case SettingsItemTextId::VerifyNewPassword:
        return m_VerifyNewPassword;
    case SettingsItemTextId::UpdateChannels:
        return m_UpdateChannel;
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QString();
    }
}

bool GeneralPageHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        if (!m_Languages.contains(text))
            return false;
        // Only the name is remembered here. Storing the code and loading the translations is left
        // to languageChanged, which is connected to the drop-down's valueChanged.
        m_Language = text;
        return true;
    case SettingsItemTextId::CurrentPassword:
    case SettingsItemTextId::NewPassword:
    case SettingsItemTextId::VerifyNewPassword: {
        // A reference to the matching member, so the check and the assignment below serve all
        // three password fields.
        QString& stored = item.getTextId() == SettingsItemTextId::CurrentPassword ? m_CurrentPassword
            : item.getTextId() == SettingsItemTextId::NewPassword                 ? m_NewPassword
                                                                                  : m_VerifyNewPassword;
        // An unchanged entry is refused, but an empty one is accepted even when the field is
        // already empty. With abc stored, abc returns false; with nothing stored, an empty text
        // returns true.
        if (!text.isEmpty() && text == stored)
            return false;
        stored = text;
        return true;
    }
    case SettingsItemTextId::UpdateChannels:
        LOG_INFO << "Update channel chosen: " << text;
        if (!m_UpdateChannels.contains(text))
            return false;
        // Choosing the current channel again still counts as accepted, but it neither writes the
        // setting nor emits the signal. For a new channel the member changes before the signal, so
        // a slot that calls getText gets the new one.
        if (text != m_UpdateChannel) {
            m_UpdateChannel = text;
            applicationSettings().setValue(Keys::UpdateChannel, text);
            emit updateChannelChanged(text);
        }
        return true;
    default:
        textIdAssertion(false, __FUNCTION__, item.getTextId());
        return false;
    }
}

QStringList GeneralPageHandler::getValues(const SettingsItem& item, bool languageRefresh) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        // The keys are the language names, and the map keeps them sorted, so the list follows the
        // names and not the codes.
        return m_Languages.keys();
    case SettingsItemTextId::UpdateChannels:
        return m_UpdateChannels;
    default:
        textIdAssertion(languageRefresh, __FUNCTION__, item.getTextId());
        return QStringList();
    }
}

QString GeneralPageHandler::getLanguageCode(const QString& language) const
{
    // A name that is not offered gives an empty code.
    return m_Languages.value(language);
}

QString GeneralPageHandler::languageText() const
{
    if (m_Languages.contains(m_Language))
        return m_Language;
    // The emptiness test is needed because firstKey requires a map with entries. With Deutsch and
    // English offered and no current language, the answer is Deutsch.
    return m_Languages.isEmpty() ? QString() : m_Languages.firstKey();
}

// ---- language

void GeneralPageHandler::populateLanguageSettings(SettingsSection* section, QObject* itemParent)
{
    auto* languages = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::Languages, itemParent);
    CHECKED_CONNECT(languages, &SettingsItem::valueChanged, this, &GeneralPageHandler::languageChanged);
    const QString stored = applicationSettings().value(Keys::Language, QLatin1String(DefaultLanguage)).toString();
    const QMap<QString, QString> offered = offeredLanguages(I18N::languageNames(), QLatin1String(TranslationsFolder));
    for (auto it = offered.constBegin(); it != offered.constEnd(); ++it) {
        m_Languages.insert(it.key(), it.value());
        // The setting holds a code while the drop-down works with names, so the stored code is
        // translated here: de selects Deutsch. If the stored language has no translation in the
        // folder, nothing matches, m_Language keeps its value and languageText supplies the
        // fallback.
        if (it.value() == stored)
            m_Language = it.key();
    }
    // Added last, when the names and the current language are ready for getValues and getText.
    section->addItem(languages);
}

void GeneralPageHandler::languageChanged(const QString& language)
{
    // setText may have moved m_Language to this name already; then there is nothing to do here. An
    // unknown name is ignored, and the code below is that of the language still in force.
    if (language != m_Language && m_Languages.contains(language))
        m_Language = language;
    QString code = m_Languages.value(m_Language);
    Zelcor::Setting::Settings settings = applicationSettings();
    // The comparison is with the stored code and not with m_Language, because setText can change
    // m_Language before this slot runs. Comparing names would then find no difference, and the new
    // language would be neither stored nor loaded.
    if (settings.value(Keys::Language, QLatin1String(DefaultLanguage)).toString() == code)
        return;
    settings.setValue(Keys::Language, code);
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().setApplicationLanguage(code);
    I18N::setInstallerLanguage(code);

    auto* application = Utils::ApplicationServices::current();
    // The setting is already written at this point, so without the application object only the
    // switch of the running translations is skipped.
    if (!application) {
        LOG_ERROR << "app"
                  << " failed";
        return;
    }
    // Only the translations fall back to English; the setting, the analytics and the installer
    // have already received the chosen code.
    if (!I18N::languageNames().contains(code))
        code = QLatin1String(DefaultLanguage);
    // Installing the translators posts the language change that retranslates every window.
    const QString folder = QLatin1String(TranslationsFolder);
    // The same code selects all three translations: de asks for ui_de, qt_de and ui_custom_de from
    // the one folder.
    application->setTranslator(Utils::ApplicationServices::Ui, QStringLiteral("ui_") + code, folder);
    application->setTranslator(Utils::ApplicationServices::Qt, QStringLiteral("qt_") + code, folder);
    application->setTranslator(Utils::ApplicationServices::UiCustom, QStringLiteral("ui_custom_") + code, folder);
    application->setTranslator(Utils::ApplicationServices::OnTheFlyBranding, QString(), QString());
}

// ---- login

void GeneralPageHandler::populateLoginSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    // The switch is handed on to the automatic sign-in, which depends on it, so it has to be
    // created first.
    SettingsItem* rememberPassword = populateRememberPasswordSettings(section, itemParent);
    populateSigninAutomaticallySettings(section, rememberPassword, itemParent);
    populateRunOnStartupSettings(section, itemParent);
    populateUpdatePasswordSettings(section, config, itemParent);
}

SettingsItem* GeneralPageHandler::populateRememberPasswordSettings(SettingsSection* section, QObject* itemParent)
{
    auto* rememberPassword
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::RememberPassword, itemParent);
    bindSwitch(rememberPassword, Keys::RememberPassword, false, this);
    // After the binding: the stored choice is what the credential store follows.
    CHECKED_CONNECT(rememberPassword, &SettingsItem::onChanged, this, &GeneralPageHandler::savePassword);
    section->addItem(rememberPassword);
    return rememberPassword;
}

void GeneralPageHandler::savePassword(bool)
{
    // The manager is set by initSection and only when there is a session, so the switch must not
    // be toggled before that.
    ASSERT_RETURN(m_CredentialsManager);
    // The credential store keeps the service password only while remember-password (now stored)
    // is on; handing it the current credentials again keeps or forgets the password.
    const Zelcor::Utils::Credentials::UserCredentials credentials = m_CredentialsManager->getUserCredentials();
    if (credentials.types().isEmpty())
        return;
    m_CredentialsManager->addCredentials(credentials);
}

void GeneralPageHandler::populateSigninAutomaticallySettings(
    SettingsSection* section, SettingsItem* rememberPassword, QObject* itemParent)
{
    ASSERT_RETURN(rememberPassword);
    auto* autoSignin = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::SignInAutomatically, itemParent);
    // The connection below reacts only to later changes, so the starting state has to be taken
    // from the remember-password switch here.
    autoSignin->setEnabled(rememberPassword->isOn());
    const QPointer<SettingsItem> autoSigninItem = autoSignin;
    // Automatic sign-in needs a remembered password, so turning that off also turns this one off.
    // Turning it on again only enables it: with both on, an off and on of remember password leaves
    // automatic sign-in enabled but off. The guarded pointer covers the case that this switch is
    // destroyed before the other.
    CHECKED_CONNECT(rememberPassword, &SettingsItem::onChanged, this, [autoSigninItem](bool on) {
        if (!autoSigninItem)
            return;
        autoSigninItem->setEnabled(on);
        if (!on)
            autoSigninItem->setOn(false);
    });
    bindSwitch(autoSignin, Keys::AutoLogin, false, this);
    section->addItem(autoSignin);
}

// ---- notifications and accessibility

SettingsItem* GeneralPageHandler::addSwitch(SettingsSection* section, SettingsItemTextId::Value textId,
    const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* itemParent)
{
    // The item is returned so that a caller can tie it to another switch, as the spell checker and
    // its auto-capitalization are.
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    bindSwitch(item, key, defaultValue, this);
    section->addItem(item);
    return item;
}

void GeneralPageHandler::populateNotificationsSettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(config.session());
    // This question does not depend on a configuration flag; the others do. With only 339 set, the
    // page asks about deleting a contact and ending a communication. With only 111 set, holding a
    // call is added to those two.
    addSwitch(section, SettingsItemTextId::AskBeforeDeletingContact, Keys::ConfirmContactDeletion, true, itemParent);
    if (config.configurationFlag(HistoryId)) {
        addSwitch(section, SettingsItemTextId::AskBeforeDeletingHistoryInformation, Keys::ConfirmDeleteChatHistory,
            true, itemParent);
    }
    if (config.configurationFlag(LocationId))
        addPublishLocationSwitch(section, itemParent);
    if (config.configurationFlag(CallingId) || config.configurationFlag(ChatId)) {
        addSwitch(section, SettingsItemTextId::AskBeforeEndingCommunication, Keys::ConfirmCloseActiveSession, true,
            itemParent);
    }
    if (config.configurationFlag(CallingId)) {
        addSwitch(
            section, SettingsItemTextId::AskBeforeHoldingCall, Keys::ConfirmCallDuringActiveCall, true, itemParent);
    }
}

void GeneralPageHandler::addPublishLocationSwitch(SettingsSection* section, QObject* itemParent)
{
    // The stored key says "publish without asking": the switch shows its opposite.
    auto* item = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::AskBeforePublishingLocation, itemParent);
    // With nothing stored the default is true, meaning do not ask, so the switch starts off.
    const bool dontAsk = storedBool(Keys::LocationDontAskAgain, true);
    item->setOn(!dontAsk);
    auto* value = new Zelcor::Utils::SettingsValueBool(Keys::LocationDontAskAgain, dontAsk, this);
    // The value object outlives the page's items: the switch is followed only while it exists.
    const QPointer<SettingsItem> publishLocation = item;
    // Both directions negate, so a round trip ends at the value it began with: a stored false
    // turns the switch on, and the switch being on writes false again. Dropping one of the
    // negations would make the two sides contradict each other.
    CHECKED_CONNECT(value, &Zelcor::Utils::SettingsValueBool::valueChanged, this, [publishLocation](bool on) {
        if (publishLocation)
            publishLocation->setOn(!on);
    });
    // The value object is created with this handler as its parent, and the handler is also the
    // context of the connection, so the plain pointer needs no guard, unlike the switch above.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, this, [value](bool on) { value->setValue(!on); });
    section->addItem(item);
}

void GeneralPageHandler::populateAccessibilitySettings(
    SettingsSection* section, const SettingsConfig& config, QObject* itemParent)
{
    ASSERT_RETURN(config.session());
    addSwitch(section, SettingsItemTextId::EnablePopupErrors, Keys::ShowErrorDetailsImmediately, false, itemParent);
    addSwitch(section, SettingsItemTextId::EnableTooltips, Keys::ShowTooltips, true, itemParent);
    SettingsItem* spellChecker
        = addSwitch(section, SettingsItemTextId::EnableSpellChecker, Keys::SpellCheckEnabled, false, itemParent);
    SettingsItem* autoCapitalization = addSwitch(section, SettingsItemTextId::EnableSpellCheckerAutoCapitalization,
        Keys::AutoCapitalizationEnabled, false, itemParent);
    // Auto-capitalization follows the spell checker as automatic sign-in follows remember
    // password: the starting state is copied here, and the connection handles later changes.
    autoCapitalization->setEnabled(spellChecker->isOn());
    const QPointer<SettingsItem> autoCapitalizationItem = autoCapitalization;
    CHECKED_CONNECT(spellChecker, &SettingsItem::onChanged, this, [autoCapitalizationItem](bool on) {
        if (!autoCapitalizationItem)
            return;
        autoCapitalizationItem->setEnabled(on);
        // Switched off and not just disabled, so it does not come back on by itself when the spell
        // checker is enabled again.
        if (!on)
            autoCapitalizationItem->setOn(false);
    });
}

} // namespace Settings
} // namespace Utils
