/*
 * Owns the BLF window and keeps it beside the main window. create makes it once availability and
 * configuration allow, using the helpers from setHelpers, which therefore has to be called first.
 * place positions it and applies the show setting, keepClear moves it out of the main window's
 * way, and the destructor deletes it.
 */
#include "libqml/components/MainWindow/blf_window_holder.h"

#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/app_logging.h"
#include "libqml/components/blf_window.h"
#include "zelcor/configuration/config.h"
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

BlfWindowHolder::BlfWindowHolder(QWindow* mainWindow, Zelcor::Sessions::SessionManagerBase* session,
    const Zelcor::Configuration::Config* clientConfig)
    : QObject(mainWindow)
    , m_MainWindow(mainWindow)
    , m_Session(session)
    , m_Config(clientConfig)
{ }

BlfWindowHolder::~BlfWindowHolder()
{
    deleteWindow();
}

void BlfWindowHolder::setHelpers(
    Utils::MenuHandler* menuHandler, Providers::Factory* factory, Utils::CommunicationsWindowManager* windowManager)
{
    m_MenuHandler = menuHandler;
    m_ProvidersFactory = factory;
    m_CommsWindowManager = windowManager;
}

BlfWindow* BlfWindowHolder::window() const
{
    return m_BlfWindow.data();
}

bool BlfWindowHolder::configFlag(int id) const
{
    // Without a configuration every flag reads as false: no window is created.
    return m_Config && m_Config->value(id).toBool();
}

void BlfWindowHolder::create(bool blfAvailable)
{
    LOG_INFO << "blfAvailable: " << blfAvailable;
    // Repeated calls keep the existing window, and a call with false does not remove it.
    if (!blfAvailable || m_BlfWindow || !configFlag(Ids::TeamTelephonyEnabled))
        return;
    const auto contacts
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    ASSERT_RETURN(contacts);
    m_BlfWindow = new BlfWindow(contacts->getModel(Zelcor::Contacts::Contacts::BlfModel), m_Session.data(),
        m_MenuHandler, m_ProvidersFactory, m_CommsWindowManager.data(),
        Settings(SettingKey::User).value(Keys::TeamTelephonyWindowAlwaysOnTop, true).toBool(),
        configFlag(Ids::TransferEnabled), nullptr);
    // Appearing on its own, the window leaves the focus where the user has it.
    const QPointer<QWindow> focused = QGuiApplication::focusWindow();
    place();
    // The focused window may have gone in the meantime, and it is null when the application had no
    // focus; in both cases nothing is activated.
    if (focused && focused != m_BlfWindow)
        focused->requestActivate();
}

void BlfWindowHolder::show()
{
    ASSERT_RETURN(m_BlfWindow);
    // Stored before place(), which ends by applying the show setting.
    Settings(SettingKey::User).setValue(Keys::ShowTeamTelephonyWindow, true);
    m_BlfWindow->showAndActivate();
    place();
}

void BlfWindowHolder::place()
{
    // Configuration 4 leaves the window where it is.
    if (!m_BlfWindow || configFlag(Ids::StartMinimised))
        return;
    // The frame geometry includes title bar and borders, so the window is placed against the
    // visible edge.
    m_BlfWindow->positionBeside(m_MainWindow->frameGeometry());
    m_BlfWindow->applyShowWindowSetting();
}

void BlfWindowHolder::keepClear()
{
    if (!m_BlfWindow || configFlag(Ids::StartMinimised))
        return;
    // In these states the main window's frame is no useful guide: maximised or full screen it
    // leaves no room beside it, and minimised it is not on the screen.
    if (m_MainWindow->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    m_BlfWindow->stayClearOf(m_MainWindow->frameGeometry());
}

void BlfWindowHolder::deleteWindow()
{
    // Deleting null does nothing, so this may be called without a window.
    delete m_BlfWindow.data();
}

} // namespace QML
