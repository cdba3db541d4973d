#pragma once
// The main window's team telephony (busy-lamp) window: made once busy lamps are available, placed
// beside the main window and shown by the user's setting. It has no Qt parent: it goes with the
// holder.

#include <QObject>
#include <QPointer>

class QWindow;

namespace Providers {
class Factory;
}
namespace Utils {
class CommunicationsWindowManager;
class MenuHandler;
} // namespace Utils
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class BlfWindow;

class BlfWindowHolder : public QObject
{
    Q_OBJECT

public:
    // `mainWindow` is the window it is placed beside and its parent.
    BlfWindowHolder(QWindow* mainWindow, Zelcor::Sessions::SessionManagerBase* session,
        const Zelcor::Configuration::Config* clientConfig);
    ~BlfWindowHolder() override;

    // What the busy-lamp window uses of the main window's helpers.
    void setHelpers(Utils::MenuHandler* menuHandler, Providers::Factory* factory,
        Utils::CommunicationsWindowManager* windowManager);
    BlfWindow* window() const;
    // Once, when busy lamps are available and team telephony is on; the focus stays where it is.
    void create(bool blfAvailable);
    // The user asked for it: shown from now on.
    void show();
    // Beside the main window and shown by the user's setting, unless configuration 4 says otherwise.
    void place();
    // After the main window changed its size: the shown window moves off it, unless configuration
    // 4 leaves it where it is or the main window fills the screen.
    void keepClear();
    void deleteWindow();

private:
    bool configFlag(int id) const;

    QWindow* m_MainWindow = nullptr;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    const Zelcor::Configuration::Config* m_Config = nullptr;
    Utils::MenuHandler* m_MenuHandler = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowManager;
    QPointer<BlfWindow> m_BlfWindow;
};

} // namespace QML
