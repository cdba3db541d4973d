#include "startup.h"

#include "Utils/app_logging.h"
#include "argument_list_frame.h"
#include "confroom_application.h"
#include "kelo_application.h"
#include "lmc_application.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/setting/settings.h"

#include <QLibrary>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QtGui/private/qopenglcontext_p.h>
#include <QtWebEngine/qtwebengineglobal.h>

namespace Startup {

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
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, true);
    if (!Zelcor::Setting::Settings::isConferenceRoomVariant())
        QtWebEngine::initialize();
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
    if (qt_gl_global_share_context())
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
    if (QWebEngineProfile* profile = QWebEngineProfile::defaultProfile())
        Zelcor::Sessions::OstrelLogin::setCookieStore(profile->cookieStore());
}

} // namespace Startup
