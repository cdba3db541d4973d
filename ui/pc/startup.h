#pragma once
// The steps of the entry function, kept here so tests run the same code as the program.

#include <QString>
#include <QStringList>

class Application;
class QQuickWebEngineProfile;

namespace Startup {

// Every argument converted with QString::fromLocal8Bit, the program path first.
QStringList argumentsFromArgv(int argc, char** argv);
// DPI awareness through user32 when it is there (skipped silently elsewhere), and Qt's own
// high-density scaling; before the application object.
void setDpiAwareness();
// Sets QT_LOGGING_RULES to "qt.scenegraph.info.debug=true" when it is empty.
void applyLoggingRulesDefault();
// Run mode 0, then the software (2D) renderer unless an argument equals "--opengl" in any case.
void applyCommandLineOptions(const QStringList& arguments);
// The scene-graph back end of the renderer choice; before any window exists.
void chooseSceneGraphBackend();
// What Qt 5.15 wants before the application object: shared OpenGL contexts (the web engine's too);
// for the software renderer, no OpenGL driver.
void prepareBeforeApplication();
// The application class of a run mode; null for a run mode outside 0 to 4.
Application* createApplication(int runMode, int& argc, char** argv);
// What a second start hands to the running instance: "activate!" for the program path alone,
// else the framed argument list, so each argument arrives as it was given.
QString secondStartMessage(const QStringList& arguments);
// The global shared OpenGL context, when Qt has none yet; none for the software renderer.
void initializeSharedOpenGLContext();
// Lets the web engine start later (not in the conference-room variant); starts nothing itself.
void initializeWebEngine();
// Lets the web engine start with the first web view in any run mode: the meeting-room setup's
// calendar sign-in is a web page although the room screen itself shows none.
void allowWebEngine();
// What the first web view calls before it is made: loads the web-engine module and returns the
// default profile of the web views, its cookie store handed to the core library once. Null when the
// web engine may not or cannot start (one error record).
QQuickWebEngineProfile* startWebEngine();

} // namespace Startup
