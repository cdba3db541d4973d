#pragma once
// The demo account signed in, its provider factory and a main window over them, not activated;
// with the application's menu actions when a test gives them. Also the settings folders and the
// shared QML engine a main-window test runs in.

#include "qml_test_window.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "libqml/components/main_window.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QMap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QVariant>

#include <functional>
#include <memory>

class NotificationManager;
namespace Models {
class LeftPaneButtonsModel;
}
namespace Utils {
class CommunicationsWindowManager;
}
namespace Zelcor {
namespace Contacts {
class IContact;
}
} // namespace Zelcor
class QAbstractItemModel;

namespace TestSupport {

using ConfigValues = QMap<int, QVariant>;

// The contacts a contact list shows, each once, in list order; `rows` gets their first rows.
QList<Zelcor::Contacts::IContact*> listedContacts(const QAbstractItemModel* model, QList<int>* rows = nullptr);

// The application's menu actions, plain and checkable, without menus.
class MainWindowMenuActions : public Providers::MenuActionProvider
{
public:
    MainWindowMenuActions()
    {
        for (int id = 0; id < int(Providers::MenuActionId::MenuActionCount); ++id)
            addAction(Providers::MenuActionId(id), new QAction(this));
    }
    QMenu* getActionsMenu() override { return nullptr; }
    QMenu* getSettingsMenu() override { return nullptr; }
};

class MainWindowFixture
{
public:
    // `configuration` overrides values of the built-in data; `change` edits the data further.
    // `withWindowManager`: the window shows the communication tabs of a window manager of its own.
    explicit MainWindowFixture(const ConfigValues& configuration = {},
        const std::function<void(Zelcor::Simulation::ServiceData&)>& change = {}, bool withWindowManager = false,
        Providers::MenuActionProvider* menuActions = nullptr);
    ~MainWindowFixture();

    Zelcor::Sessions::SessionManagerBase* session() const { return simulated.session(); }
    Models::LeftPaneButtonsModel* leftPane() const;
    // The left-pane button the window last recorded: its type and index.
    QPair<int, int> lastActiveView() const;
    // An object the window published to its scene (activated windows only).
    template <typename T> T* published(const char* name) const
    {
        const QQmlContext* context = QQmlEngine::contextForObject(window->rootObject());
        return context ? qobject_cast<T*>(context->contextProperty(QLatin1String(name)).template value<QObject*>())
                       : nullptr;
    }

    SimulatedSession simulated;
    QScopedPointer<NotificationManager> notifications;
    QScopedPointer<Utils::CommunicationsWindowManager> manager;
    QScopedPointer<Providers::Factory> factory;
    QScopedPointer<QML::MainWindow> window;
};

// The settings groups of a main-window test in folders of their own, and the shared QML engine.
class MainWindowTestEnvironment
{
public:
    // Points the application group at its folder and opens the engine; false without folders.
    bool start()
    {
        if (!userSettings.isValid() || !applicationSettings.isValid())
            return false;
        Zelcor::Setting::Settings::setPath(Zelcor::Setting::SettingKey::Application, applicationSettings.path());
        m_Engine = std::make_unique<SharedQmlEngineScope>();
        return true;
    }
    void stop() { m_Engine.reset(); }

    UserSettingsFolder userSettings;
    QTemporaryDir applicationSettings;

private:
    std::unique_ptr<SharedQmlEngineScope> m_Engine;
};

} // namespace TestSupport
