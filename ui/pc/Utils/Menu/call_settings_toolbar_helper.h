#pragma once
// The call-settings quick menu of the main window (and, in the live-meeting variant, of a
// session): the audio-device entry and the entries that open the settings window on its
// incoming-calls and outgoing-calls pages. The window forwards openCallSettings to the settings
// window and calls retranslate when the language changes.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section_type.h"

#include <QObject>
#include <QPointer>

namespace Providers {
class MediaAudioHelper;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

class CallSettingsToolbarHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool toolbarEnabled READ toolbarEnabled CONSTANT)
    Q_PROPERTY(Utils::Menu::MenuModel* menuModel READ menuModel CONSTANT)

public:
    // The main window's helper: its entries follow the session's configuration.
    CallSettingsToolbarHelper(Zelcor::Sessions::SessionManagerBase* sessionManager,
        Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent);
    // A helper without a session: the audio-device entry only.
    CallSettingsToolbarHelper(Providers::MediaAudioHelper* mediaAudioHelper, QObject* parent);

    bool toolbarEnabled() const { return m_ToolbarEnabled; }
    Menu::MenuModel* menuModel() const { return m_MenuModel; }

    // Writes the entries' texts again in the current language.
    void retranslate();

signals:
    void openCallSettings(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section,
        Utils::Settings::SettingsItemTextId::Value item = Utils::Settings::SettingsItemTextId::Invalid);

private:
    void addAudioDeviceEntry();
    void addSettingsPageEntries();
    void updateTexts();

    Menu::MenuModel* m_MenuModel;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Menu::MenuItem> m_IncomingCallsItem;
    QPointer<Menu::MenuItem> m_OutgoingCallsItem;
    Providers::MediaAudioHelper* m_MediaAudioHelper;
    bool m_ToolbarEnabled = false;
    bool m_ShowSettingsPageItems = false;
};

} // namespace Utils
