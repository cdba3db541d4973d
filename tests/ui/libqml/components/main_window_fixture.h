#pragma once
// The demo account signed in, its provider factory and a main window over them, not activated;
// with the application's menu actions when a test gives them.

#include "qml_test_window.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "libqml/components/main_window.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAction>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using ConfigValues = QMap<int, QVariant>;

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
    explicit MainWindowFixture(
        const ConfigValues& configuration = {}, Providers::MenuActionProvider* menuActions = nullptr)
        : simulated(dataWith(configuration), QStringLiteral("demo"))
    {
        QVERIFY(simulated.start());
        factory.reset(new Providers::Factory(session(), session()->contactsManager(), nullptr));
        window.reset(new QML::MainWindow(nullptr, factory.data(), menuActions, nullptr, nullptr, false, nullptr));
    }

    Zelcor::Sessions::SessionManagerBase* session() const { return simulated.session(); }
    Models::LeftPaneButtonsModel* leftPane() const
    {
        return qobject_cast<Models::LeftPaneButtonsModel*>(window->leftPaneButtonsModel());
    }
    QPair<int, int> lastActiveView() const { return { leftPane()->lastActiveView(), leftPane()->lastActiveIndex() }; }
    // An object the window published to its scene (activated windows only).
    template <typename T> T* published(const char* name) const
    {
        const QQmlContext* context = QQmlEngine::contextForObject(window->rootObject());
        return context ? qobject_cast<T*>(context->contextProperty(QLatin1String(name)).template value<QObject*>())
                       : nullptr;
    }

    TestSupport::SimulatedSession simulated;
    QScopedPointer<Providers::Factory> factory;
    QScopedPointer<QML::MainWindow> window;

private:
    static Zelcor::Simulation::ServiceData dataWith(const ConfigValues& configuration)
    {
        Zelcor::Simulation::ServiceData data = TestSupport::SimulatedSession::readData(
            QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
        for (auto it = configuration.cbegin(); it != configuration.cend(); ++it)
            data.configuration.insert(it.key(), it.value());
        return data;
    }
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
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        return true;
    }
    void stop() { m_Engine.reset(); }

    TestSupport::UserSettingsFolder userSettings;
    QTemporaryDir applicationSettings;

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};
