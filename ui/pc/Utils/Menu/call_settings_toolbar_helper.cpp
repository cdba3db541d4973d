/*
 * Builds the quick menu for call settings once, at construction, and keeps its texts current. The
 * constructors fill the model in row order, the audio device first; the one with a session also
 * reads the configuration to decide on the settings entries and the toolbar flag. A click on a
 * settings entry only emits openCallSettings, so a listener has to open the window. Texts are
 * written apart from creation, so that the same code also serves a language change.
 */
#include "Utils/Menu/call_settings_toolbar_helper.h"

#include "Providers/toggle_audio_device_menu_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

namespace {
namespace Ids = Zelcor::Configuration::Ids;
using Settings::SettingsPageType;
using Settings::SettingsSectionType;
} // namespace

CallSettingsToolbarHelper::CallSettingsToolbarHelper(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent)
    : QObject(parent)
    , m_MenuModel(new Menu::MenuModel(this, -1))
    , m_SessionManager(sessionManager)
    , m_MediaAudioHelper(mediaAudioHelper)
{
    // A null session manager gives a null config, which leaves the menu empty and toolbarEnabled
    // false.
    const Zelcor::Configuration::Config* config = sessionManager ? sessionManager->config() : nullptr;
    // Without the server's call services there is nothing to set up from here.
    if (config && sessionManager->getCallSettingsHandler()) {
        m_ShowSettingsPageItems = config->value(Ids::CallSettingsPagesInToolbar).toBool();
        addAudioDeviceEntry();
        if (m_ShowSettingsPageItems)
            addSettingsPageEntries();
        // Both settings must be on: with the toolbar enabled but the pages off, the result is
        // false. The property is declared CONSTANT, so a later configuration change is not picked
        // up.
        m_ToolbarEnabled = config->value(Ids::CallSettingsToolbarEnabled).toBool() && m_ShowSettingsPageItems;
    }
    updateTexts();
}

CallSettingsToolbarHelper::CallSettingsToolbarHelper(Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent)
    : QObject(parent)
    , m_MenuModel(new Menu::MenuModel(this, -1))
    , m_MediaAudioHelper(mediaAudioHelper)
    , m_ShowSettingsPageItems(true)
{
    addAudioDeviceEntry();
}

void CallSettingsToolbarHelper::retranslate()
{
    updateTexts();
}

void CallSettingsToolbarHelper::addAudioDeviceEntry()
{
    if (!m_MediaAudioHelper)
        return;
    auto* audio = new Providers::ToggleAudioDeviceMenuHelper(false, m_MediaAudioHelper, this);
    m_MenuModel->addMenuItem(audio->getCreateToggleAudioDeviceMenu(), -1);
    m_MenuModel->addSeparator(-1);
}

void CallSettingsToolbarHelper::addSettingsPageEntries()
{
    // Created without text; updateTexts must run afterwards, as the constructor does.
    m_IncomingCallsItem = m_MenuModel->createMenuItem(QString());
    m_OutgoingCallsItem = m_MenuModel->createMenuItem(QString());
    CHECKED_CONNECT(m_IncomingCallsItem.data(), &Menu::MenuItem::triggered, this,
        [this]() { emit openCallSettings(SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls); });
    CHECKED_CONNECT(m_OutgoingCallsItem.data(), &Menu::MenuItem::triggered, this, [this]() {
        emit openCallSettings(
            SettingsPageType::OutgoingCalls, SettingsSectionType::SupplementaryServicesAndHighlightCall);
    });
    m_MenuModel->addSeparator(-1);
    m_MenuModel->addMenuItem(m_IncomingCallsItem, -1);
    m_MenuModel->addMenuItem(m_OutgoingCallsItem, -1);
}

void CallSettingsToolbarHelper::updateTexts()
{
    // A null pointer means that the entry was not created or is gone. The text is looked up at
    // each call, so it follows the current language.
    if (m_IncomingCallsItem)
        m_IncomingCallsItem->setText(tr("Incoming Calls"));
    if (m_OutgoingCallsItem)
        m_OutgoingCallsItem->setText(tr("Outgoing Calls"));
}

} // namespace Utils
