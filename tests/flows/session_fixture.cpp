#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/components/loginwindow.h"
#include "libqml/components/main_window.h"
#include "startup.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

SessionRoadApplication::SessionRoadApplication(int& argc, char** argv)
    : KELOApplication(argc, argv)
{ }

namespace SessionRoad {

namespace {

// QApplication keeps argc and argv for its whole life.
int applicationArgc = 0;
QList<QByteArray> applicationArguments;
QVector<char*> applicationArgv;

} // namespace

SessionRoadApplication* createApplication(const QStringList& arguments)
{
    applicationArguments = { QByteArray("velmora"), QByteArray("--disable-breakpad") };
    for (const QString& argument : arguments)
        applicationArguments.append(argument.toLocal8Bit());
    applicationArgv.clear();
    for (QByteArray& argument : applicationArguments)
        applicationArgv.append(argument.data());
    applicationArgv.append(nullptr);
    applicationArgc = applicationArguments.size();

    Startup::applyCommandLineOptions(Startup::argumentsFromArgv(applicationArgc, applicationArgv.data()));
    Startup::chooseSceneGraphBackend();
    return new SessionRoadApplication(applicationArgc, applicationArgv.data());
}

QStringList* watchQmlWarnings()
{
    static QStringList warnings;
    QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
    engine->setOutputWarningsToStandardError(false);
    QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& list) {
        for (const QQmlError& warning : list)
            warnings.append(warning.toString());
    });
    return &warnings;
}

Zelcor::LoginHandler* loginHandler(SessionRoadApplication* application)
{
    return application->getClient() ? application->getClient()->getLoginHandler() : nullptr;
}

bool waitForSignedOut(SessionRoadApplication* application)
{
    Zelcor::LoginHandler* handler = loginHandler(application);
    if (!handler)
        return false;
    return QTest::qWaitFor(
        [&] {
            return handler->getLoginState() == Zelcor::LoginHandler::SignedOut
                && !application->getClient()->currentSession() && application->loginWindow();
        },
        10000);
}

bool signIn(SessionRoadApplication* application, const QString& user, const QString& password)
{
    if (!waitForSignedOut(application))
        return false;
    Zelcor::LoginHandler* handler = loginHandler(application);
    handler->setUsername(user);
    handler->setPassword(password);
    handler->beginSignin();
    return QTest::qWaitFor([&] { return application->mainWindow() && application->mainWindow()->isVisible(); }, 10000);
}

void triggerAction(SessionRoadApplication* application, int actionId)
{
    if (QAction* action = application->getMenuActionProvider()->getAction(Providers::MenuActionId(actionId)))
        action->trigger();
}

bool signOut(SessionRoadApplication* application)
{
    triggerAction(application, int(Providers::MenuActionId::ActionSignOut));
    return QTest::qWaitFor([&] { return !application->getClient()->currentSession(); }, 10000)
        && waitForSignedOut(application);
}

QQuickItem* findItem(QQuickWindow* window, const QString& objectName)
{
    if (!window || !window->contentItem())
        return nullptr;
    const QList<QQuickItem*> items = window->contentItem()->childItems();
    for (QQuickItem* item : items) {
        if (item->objectName() == objectName)
            return item;
        if (auto* found = item->findChild<QQuickItem*>(objectName))
            return found;
    }
    return nullptr;
}

QList<Dialogs::MessageWindow*> messageWindows()
{
    QList<Dialogs::MessageWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Dialogs::MessageWindow*>(widget);
        if (window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

QList<Dialogs::MessageWindow*> messageWindows(const QString& title)
{
    QList<Dialogs::MessageWindow*> windows;
    for (Dialogs::MessageWindow* window : messageWindows()) {
        if (window->windowTitle() == title)
            windows.append(window);
    }
    return windows;
}

QString messageText(Dialogs::MessageWindow* window)
{
    return window ? window->messageLabel()->text() : QString();
}

QStringList buttonTexts(Dialogs::MessageWindow* window)
{
    QStringList texts;
    auto* box = window ? window->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (!box)
        return texts;
    for (QAbstractButton* button : box->buttons())
        texts.append(button->text());
    return texts;
}

bool clickButton(Dialogs::MessageWindow* window, const QString& text)
{
    auto* box = window ? window->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (!box)
        return false;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            button->click();
            return true;
        }
    }
    return false;
}

void closeMessageWindows()
{
    // Boxes are shown from the event loop: let those on their way appear first.
    QTest::qWait(20);
    for (Dialogs::MessageWindow* window : messageWindows())
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace SessionRoad
