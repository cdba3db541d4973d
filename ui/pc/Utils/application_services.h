#pragma once
// What the helpers under Utils ask of the running application: its main window, providers,
// client and session, and the few application-wide operations they start. The application
// implements it; Utils reaches it through current() and never includes the application's own
// header, so that the dependency runs from the application down to Utils only.

#include <QPointer>
#include <QString>

namespace QML {
class MainWindow;
}
namespace Providers {
class DefaultCallActionProvider;
class MenuActionProvider;
} // namespace Providers
namespace Zelcor {
class Client;
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {
class NativeEventObserver;
}
} // namespace Zelcor

namespace Utils {

class MainWindowInterface;

class ApplicationServices
{
public:
    enum TranslatorType { Ui = 0, Qt = 1, UiCustom = 2, OnTheFlyBranding = 3 };

    // The process's application; null when the process runs another application class (tests
    // that build parts of the program without it).
    static ApplicationServices* current();

    // A communication-controls policy ("always", or "api" while the local API starts the
    // communication) asks for the session's own window and the dial pad.
    static bool isCommunicationControlsPolicyActive(
        const QString& policy, const Zelcor::Sessions::SessionManagerBase* session);

    virtual QPointer<QML::MainWindow> getMainWindow() const = 0;
    // The same window as Utils sees it; null while there is none.
    virtual MainWindowInterface* getMainWindowInterface() const = 0;
    virtual Providers::MenuActionProvider* getMenuActionProvider() const = 0;
    virtual Providers::DefaultCallActionProvider* getDefaultCallActionProvider() const = 0;
    virtual Zelcor::Client* getClient() const = 0;
    virtual Zelcor::Configuration::Config* getConfig() const = 0;
    virtual Zelcor::Utils::NativeEventObserver* getNativeEventObserver() const = 0;
    // The signed-in session; empty while none is open.
    virtual QPointer<Zelcor::Sessions::SessionManagerBase> getSettingsSource() const = 0;
    virtual bool isAlwaysOnTop() = 0;
    // Asks the session's version update handler again; false without one.
    virtual bool checkForUpdate() = 0;
    // Loads one of the four translators (created and installed at first use).
    virtual bool setTranslator(TranslatorType type, const QString& fileName, const QString& directory) = 0;
    virtual void enableBasicLogging(bool enable) = 0;
    virtual void enableAdvancedLogging(bool enable) = 0;
    virtual void openLogFolder() = 0;
    virtual void deleteLogFiles() = 0;

protected:
    ApplicationServices() = default;
    virtual ~ApplicationServices() = default;
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;
};

} // namespace Utils
