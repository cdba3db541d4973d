/*
 * Starts the application step by step, waits up to two minutes for the signed-out state and fills
 * in the demo account, leaving the sign-in itself to the caller.
 */
#include "bench_application.h"

#include "bench_support.h"

namespace TestSupport {

std::unique_ptr<BenchApplication> benchApplicationReadyToSignIn(ApplicationArguments& arguments)
{
    prepareApplication(arguments);
    Startup::prepareBeforeApplication();
    auto application = std::make_unique<BenchApplication>(arguments.argc(), arguments.argv());
    Startup::initializeSharedOpenGLContext();
    Startup::initializeWebEngine();
    if (!application->initialize())
        return nullptr;
    Zelcor::LoginHandler* handler = application->loginHandler();
    // Returning null here also destroys the application, which the unique_ptr owns.
    if (!handler
        || !runEventsUntil([handler] { return handler->getLoginState() == Zelcor::LoginHandler::SignedOut; }, 120000))
        return nullptr;
    handler->setUsername(QStringLiteral("demo"));
    handler->setPassword(QStringLiteral("demo"));
    return application;
}

} // namespace TestSupport
