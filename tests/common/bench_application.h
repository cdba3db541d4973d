#pragma once
// The program's application as the benchmarks that sign in drive it: started as the program starts
// (in a child process of the benchmark), its client, sign-in and main window in reach.

#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/main_window.h"
#include "startup.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"

#include <memory>

namespace TestSupport {

class BenchApplication : public KELOApplication
{
public:
    using KELOApplication::KELOApplication;
    Zelcor::Client* client() const { return m_Client; }
    Zelcor::LoginHandler* loginHandler() const { return m_Client ? m_Client->getLoginHandler() : nullptr; }
    QML::MainWindow* mainWindow() const { return m_MainWindow.data(); }
};

// The application made as the program's entry makes it, initialised, its sign-in window ready for
// the demo account's name and password (given to the handler); null when any step failed.
std::unique_ptr<BenchApplication> benchApplicationReadyToSignIn(ApplicationArguments& arguments);

} // namespace TestSupport
