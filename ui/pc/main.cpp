/*
 * Starts the program in a fixed order: process-wide setup and the command line come first, then
 * the application object for the run mode is created. If another instance is running, this start
 * hands it a message and ends; otherwise it initializes and runs the event loop. The exit code is
 * 2 for an unknown run mode.
 */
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
            // An instance that holds the data folder but does not answer keeps it: this start ends.
            exitCode = application->sendMessage(Startup::secondStartMessage(arguments), 5000) ? 0 : 1;
            if (exitCode != 0)
                LOG_ERROR << "Another instance uses the data folder and did not answer; this start ends";
        } else {
            // Reached only when no other instance runs, so a second start ends without this
            // set-up.
            Zelcor::Utils::GPUSettings::initialize();
            Startup::initializeSharedOpenGLContext();
            Startup::initializeWebEngine();
            exitCode = application->initialize() ? QApplication::exec() : 1;
        }
        delete application;
    }
    return exitCode;
}
