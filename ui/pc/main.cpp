#include "Utils/app_logging.h"
#include "application.h"
#include "startup.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/gpu_settings.h"

int main(int argc, char** argv)
{
    Startup::setDpiAwareness();
    Startup::applyLoggingRulesDefault();
    int exitCode = 0;
    {
        const QStringList arguments = Startup::argumentsFromArgv(argc, argv);
        Startup::applyCommandLineOptions(arguments);
        Startup::chooseSceneGraphBackend();

        const int runMode = Zelcor::Setting::Settings::getRunMode();
        Startup::prepareBeforeApplication();
        Application* application = Startup::createApplication(runMode, argc, argv);
        if (!application) {
            LOG_ERROR << "Unknown run mode " << runMode << "; no application is started";
            return 2;
        }

        if (application->isRunning()) {
            application->sendMessage(Startup::secondStartMessage(arguments), 5000);
            exitCode = 0;
        } else {
            Zelcor::Utils::GPUSettings::initialize();
            Startup::initializeSharedOpenGLContext();
            Startup::initializeWebEngine();
            exitCode = application->initialize() ? QApplication::exec() : 1;
        }
        delete application;
    }
    return exitCode;
}
