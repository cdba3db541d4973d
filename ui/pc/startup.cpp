#include "startup.h"
#include "kelo_build_paths.h"

#include "Utils/app_logging.h"
#include "argument_list_frame.h"
#include "confroom_application.h"
#include "kelo_application.h"
#include "lmc_application.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QtGui/private/qopenglcontext_p.h>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace Startup {

namespace {

const char glIntegrationVariable[] = "QT_XCB_GL_INTEGRATION";
bool webEngineAllowed = false;
QQuickWebEngineProfile* webProfile = nullptr;

using StartWebEngine = bool (*)(QQuickWebEngineProfile**, QWebEngineCookieStore**);

// The folder of the library this code is built into: the build's program folder, or the
// installed program's library folder.
QString ownLibraryFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&startWebEngine), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// The web-engine module lies beside the program or beside its library (where it is installed);
// a test finds it in the build's program folder.
StartWebEngine resolveWebEngineStart()
{
    const QStringList folders { QCoreApplication::applicationDirPath(), ownLibraryFolder(),
        QStringLiteral(KELO_PROGRAM_BUILD_DIR) };
    for (const QString& folder : folders) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("kelo_webengine")));
        if (auto start = reinterpret_cast<StartWebEngine>(module.resolve("keloStartWebEngine")))
            return start;
        LOG_DEBUG << "No web-engine module in " << folder << ": " << module.errorString();
    }
    return nullptr;
}

} // namespace

QStringList argumentsFromArgv(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void setDpiAwareness()
{
    using SetProcessDpiAwarenessInternal = long (*)(int);
    QLibrary user32(QStringLiteral("user32.dll"));
    if (auto function
        = reinterpret_cast<SetProcessDpiAwarenessInternal>(user32.resolve("SetProcessDpiAwarenessInternal")))
        function(0);
    // Where no system scales the program's windows for it, Qt does, from the screen's density:
    // QML windows and widget menu bars alike, whether or not the desktop exports Qt's scale
    // variables (which still win when it does).
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void applyLoggingRulesDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.scenegraph.info.debug=true");
}

void applyCommandLineOptions(const QStringList& arguments)
{
    Zelcor::Setting::Settings::setRunMode(0);
    const bool openGl = arguments.contains(QStringLiteral("--opengl"), Qt::CaseInsensitive);
    Zelcor::Setting::Settings::setIs2dRendererEnabled(!openGl);
}

void chooseSceneGraphBackend()
{
    QQuickWindow::setSceneGraphBackend(Zelcor::Setting::Settings::is2dRendererEnabled() ? QSGRendererInterface::Software
                                                                                        : QSGRendererInterface::OpenGL);
}

void prepareBeforeApplication()
{
    // The software scene graph and the web engine draw without OpenGL; without this the window
    // system's GL driver (Mesa and LLVM, tens of MiB) is loaded for a shared context nobody uses.
    // A value the user set stays in force.
    if (Zelcor::Setting::Settings::is2dRendererEnabled() && qEnvironmentVariableIsEmpty(glIntegrationVariable))
        qputenv(glIntegrationVariable, "none");
    // The web engine shares the program's OpenGL context (initializeSharedOpenGLContext); it is
    // itself loaded with the first web view (startWebEngine).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
}

Application* createApplication(int runMode, int& argc, char** argv)
{
    switch (runMode) {
    case 0:
    case 1:
        LOG_INFO << "Run mode " << runMode << ": KELOApplication";
        return new KELOApplication(argc, argv);
    case 2:
    case 3:
        LOG_INFO << "Run mode " << runMode << ": ConferenceRoomApplication";
        return new ConferenceRoomApplication(argc, argv);
    case 4:
        LOG_INFO << "Run mode " << runMode << ": LiveMeetingApplication";
        return new LiveMeetingApplication(argc, argv);
    default:
        return nullptr;
    }
}

QString secondStartMessage(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return QStringLiteral("activate!");
    return SingleApp::encodeArgumentList(arguments);
}

void initializeSharedOpenGLContext()
{
    if (Zelcor::Setting::Settings::is2dRendererEnabled() || qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    // Normally set before the application object already (prepareBeforeApplication).
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
}

void initializeWebEngine()
{
    if (Zelcor::Setting::Settings::isConferenceRoomVariant()) {
        LOG_INFO << "Web engine not started in the conference-room variant";
        return;
    }
    // The profile starts the engine's helper processes, so it waits for the first web view.
    webEngineAllowed = true;
}

void allowWebEngine()
{
    webEngineAllowed = true;
}

QQuickWebEngineProfile* startWebEngine()
{
    if (!webEngineAllowed || webProfile)
        return webProfile;
#ifdef Q_OS_UNIX
    // The web engine's sandbox refuses to run as root and ends the whole process; as root the
    // pages run without it rather than take the program down.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        LOG_WARNING << "Running as root: web pages run without the web engine's sandbox";
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
#endif
    const StartWebEngine start = resolveWebEngineStart();
    QWebEngineCookieStore* cookieStore = nullptr;
    if (!start || !start(&webProfile, &cookieStore)) {
        LOG_ERROR << "The web engine cannot start: web pages stay empty";
        webEngineAllowed = false;
        return nullptr;
    }
    LOG_INFO << "Web engine started";
    if (!Zelcor::Sessions::OstrelLogin::cookieStore())
        Zelcor::Sessions::OstrelLogin::setCookieStore(cookieStore);
    return webProfile;
}

} // namespace Startup
