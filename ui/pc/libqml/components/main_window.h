#pragma once
// The signed-in main window. It is neither loaded nor shown until activate().

#include "libqml/window/qml_window.h"

#include <QPointer>

namespace Zelcor {
class Client;
}
namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers
namespace Utils {
class CommunicationsWindowManager;
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class MainWindow : public Window
{
    Q_OBJECT
public:
    MainWindow(Zelcor::Client* client, Providers::Factory* factory, Providers::MenuActionProvider* menuActionProvider,
        Utils::CommunicationsWindowManager* windowManager, Utils::Settings::SettingsModel* settingsModel,
        bool alwaysOnTop, QWindow* parent);

    // Publishes the context properties and loads the document; does not show the window.
    void activate();

    bool needsToMinimize() const { return m_NeedsToMinimize; }
    void setNeedsToMinimize(bool needsToMinimize) { m_NeedsToMinimize = needsToMinimize; }

public slots:
    void cbSessionClosed();
    void showSettings();
    void showDialpad();
    void preferencesChanged();

signals:
    void hasGroupsChanged();
    void keloLinkClicked(const QString& link);
    void openSettingsPage(int page, int section, int item);

private:
    Zelcor::Client* m_Client;
    Providers::Factory* m_Factory;
    Providers::MenuActionProvider* m_MenuActionProvider;
    QPointer<Utils::CommunicationsWindowManager> m_WindowManager;
    QPointer<Utils::Settings::SettingsModel> m_SettingsModel;
    bool m_NeedsToMinimize = false;
};

} // namespace QML
