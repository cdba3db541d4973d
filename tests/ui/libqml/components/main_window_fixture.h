#pragma once
// The demo account signed in, its provider factory and a main window over them, not activated.

#include "simulated_session.h"

#include "Providers/provider_factory.h"
#include "libqml/components/main_window.h"

#include <QMap>
#include <QScopedPointer>
#include <QVariant>

#include <functional>

class NotificationManager;
namespace Utils {
class CommunicationsWindowManager;
}

namespace TestSupport {

using ConfigValues = QMap<int, QVariant>;

class MainWindowFixture
{
public:
    // `configuration` overrides values of the built-in data; `change` edits the data further.
    // `withWindowManager`: the window shows the communication tabs of a window manager of its own.
    explicit MainWindowFixture(const ConfigValues& configuration = {},
        const std::function<void(Zelcor::Simulation::ServiceData&)>& change = {}, bool withWindowManager = false);
    ~MainWindowFixture();

    Zelcor::Sessions::SessionManagerBase* session() const { return simulated.session(); }
    // The left-pane button the window last recorded: its type and index.
    QPair<int, int> lastActiveView() const;

    SimulatedSession simulated;
    QScopedPointer<NotificationManager> notifications;
    QScopedPointer<Utils::CommunicationsWindowManager> manager;
    QScopedPointer<Providers::Factory> factory;
    QScopedPointer<QML::MainWindow> window;
};

} // namespace TestSupport
