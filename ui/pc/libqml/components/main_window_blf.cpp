// The team telephony (busy-lamp) window of the main window: made once busy lamps are available,
// placed beside the main window and shown by the user's setting.

#include "libqml/components/main_window.h"

#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/blf_window.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QGuiApplication>

namespace QML {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

} // namespace

BlfWindow* MainWindow::blfWindow() const
{
    return m_BlfWindow.data();
}

void MainWindow::createBlfWindow(bool blfAvailable)
{
    LOG_INFO << "blfAvailable: " << blfAvailable;
    if (!blfAvailable || m_BlfWindow || !configFlag(Ids::TeamTelephonyEnabled))
        return;
    Zelcor::Sessions::SessionManagerBase* current = session();
    const auto contacts
        = current ? current->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    ASSERT_RETURN(contacts);
    m_BlfWindow = new BlfWindow(contacts->getModel(Zelcor::Contacts::Contacts::BlfModel), current, m_MenuHandler,
        m_ProvidersFactory, m_CommsWindowManager.data(),
        Settings(SettingKey::User).value(Keys::TeamTelephonyWindowAlwaysOnTop, true).toBool(),
        configFlag(Ids::TransferEnabled), nullptr);
    // Appearing on its own, the window leaves the focus where the user has it.
    const QPointer<QWindow> focused = QGuiApplication::focusWindow();
    placeBlfWindow();
    if (focused && focused != m_BlfWindow)
        focused->requestActivate();
}

void MainWindow::showBlfWindow()
{
    ASSERT_RETURN(m_BlfWindow);
    Settings(SettingKey::User).setValue(Keys::ShowTeamTelephonyWindow, true);
    m_BlfWindow->showAndActivate();
    placeBlfWindow();
}

void MainWindow::placeBlfWindow()
{
    // Configuration 4 leaves the window where it is.
    if (!m_BlfWindow || configFlag(Ids::StartMinimised))
        return;
    m_BlfWindow->positionBeside(frameGeometry());
    m_BlfWindow->applyShowWindowSetting();
}

} // namespace QML
