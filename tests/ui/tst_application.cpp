// The application object of the default run mode, in process: start-up builds the actions, the
// settings model and a sign-in window whose document loads without warnings; a language change
// reaches menus and QML windows; teardown removes the windows and the shared engine.

#include "Providers/menu_action_provider.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"
#include "Utils/qobject_language_change.h"
#include "Utils/shared_qml_engine.h"
#include "application_test.h"
#include "kelo_application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/utils/style.h"
#include "qor/core/logging/apache_logger.h"
#include "settle.h"
#include "zelcor/client.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/path.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <QtTest>

namespace {

// Drives one live application object through start-up, settings, language, start message and
// logging checks. Qt Test runs the slots in the order they are declared, and that order matters:
// the first slot reads the state before initialize() is called, the second calls it, and later
// slots reuse the sign-in window, actions and models that exist from then on. Warnings of the
// shared QML engine collect in this list, which is file-level so that it outlives the engine. What
// teardown leaves behind can only be seen once the runner has returned, so main checks that
// itself.
QStringList qmlWarnings;

// Counts what the shared engine reports; the engine hands its warnings over instead of printing.
void watchEngine()
{
    // The pointer is used without a test here; constructionPreparedEverything() has already
    // checked that the engine exists.
    QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
    engine->setOutputWarningsToStandardError(false);
    // The lambda has no receiver object, so the connection lasts as long as the engine; it
    // captures nothing and touches only the file-level list.
    QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            qmlWarnings.append(warning.toString());
    });
}

// Counts the language-change events delivered to it, standing in for an object that retranslates
// its own texts.
class Subscriber : public QObject
{
public:
    int languageChanges = 0;
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++languageChanges;
        return QObject::event(event);
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestApplication(KELOApplication* application)
        : m_Application(application)
    { }

private slots:
    void constructionPreparedEverything()
    {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velmora"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Tarnel"));
        // The installed desktop entry's id: the desktop matches the windows to it.
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("example.tarnel.Velmora"));
        QCOMPARE(m_Application->id(), QStringLiteral("Tarnel_Velmora"));
        QVERIFY(Utils::SharedQmlEngineHelper::getSharedQmlEngine());
        QVERIFY(QML::Style::instance());
        // QCOMPARE needs both operands to be of one type, hence the size_t.
        QCOMPARE(m_Application->lyncMenuStrings().size(), size_t(8));
        QCOMPARE(QString::fromStdWString(m_Application->lyncMenuStrings().at(L"HomePhone")), QStringLiteral("Home"));
        QVERIFY(!m_Application->isLyncLocalizationRun());
        // The lookup goes by spelling: a type not registered under exactly this name, namespace
        // and asterisk included, gives UnknownType.
        QVERIFY(QMetaType::type("Zelcor::Sessions::SessionModel*") != QMetaType::UnknownType);
        QCOMPARE(Zelcor::Setting::Settings::filePath(1),
            QDir(Zelcor::Utils::Path::writableDataPath()).filePath(QStringLiteral("application_setting.ini")));
    }

    void initializeBuildsTheSignInSide()
    {
        // Must come before initialize(), which loads the sign-in document: warnings sent before
        // the connection exists would be lost, and the last check of this slot would pass without
        // having seen them.
        watchEngine();
        QVERIFY(m_Application->initialize());
        QVERIFY(m_Application->getClient());
        QVERIFY(!m_Application->getClient()->currentSession());
        QVERIFY(!m_Application->getConfig());
        // Qt's default is true, so this has to be switched off explicitly; otherwise closing the
        // last window would end the event loop.
        QVERIFY(!QApplication::quitOnLastWindowClosed());

        Providers::MenuActionProvider* actions = m_Application->getMenuActionProvider();
        // Walks the ids from 0 up to MenuActionCount - 1, so an id added to the enum before the
        // count but given no action fails here.
        for (int id = 0; id < int(Providers::MenuActionId::MenuActionCount); ++id)
            QVERIFY(actions->getAction(Providers::MenuActionId(id)));
        // The count is one past the last id and names no action, so the lookup has to answer null
        // instead of reading out of range.
        QVERIFY(!actions->getAction(Providers::MenuActionId::MenuActionCount));

        // The language was chosen and stored.
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        QCOMPARE(settings.value(Zelcor::Setting::Keys::Language), QVariant(QStringLiteral("en")));

        // The sign-in window is shown at once, while the proxy initialiser still runs.
        QML::LoginWindow* window = loginWindow();
        QVERIFY(window);
        // Ready means the document loaded and its root object was created. A failed check leaves
        // the slot at once, so rootObject() below is not reached with a null root.
        QCOMPARE(window->status(), QQuickView::Ready);
        QVERIFY(window->isVisible());
        QCOMPARE(window->rootObject()->objectName(), QStringLiteral("loginRoot"));
        QVERIFY(window->showPreferencesLink());
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
    }

    // Depends on the language that initialize() settled on. {language} becomes "en" and {token}
    // becomes nothing, so "lang={language}&t={token}" ends as "lang=en&t=", with the parameter
    // name kept.
    void privacyAddressIsResolvedByTheApplication()
    {
        // Signed out: the language is known, a sign-in token is not.
        QCOMPARE(QML::QmlHelper().resolvePrivacyPolicyUrl(
                     QStringLiteral("https://www.velmora.test/privacy?lang={language}&t={token}")),
            QStringLiteral("https://www.velmora.test/privacy?lang=en&t="));
    }

    void settingsModelIsAConsistentModel()
    {
        auto* model = m_Application->findChild<Utils::Settings::SettingsModel*>();
        QVERIFY(model);
        // Attached before the pages are created, so that the tester also sees the signals sent
        // while the model is being filled. In QtTest mode a broken model rule counts as a failure
        // of this slot.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model->createPages(Utils::Settings::SettingsConfig(), false);
        model->activatePage(Utils::Settings::SettingsPageType::General);
        QCOMPARE(model->activePageType(), Utils::Settings::SettingsPageType::General);
        // A number that belongs to no page must leave the active page as it was: General stays
        // active after 42.
        model->activatePage(42);
        QCOMPARE(model->activePageType(), Utils::Settings::SettingsPageType::General);
    }

    void languageChangeReachesWindowsAndSubscribers()
    {
        QML::LoginWindow* window = loginWindow();
        QSignalSpy windowSpy(window, &QML::Window::languageChanged);
        Subscriber subscriber;
        Utils::QObjectLanguageChange::Subscribe(&subscriber);
        Utils::QObjectLanguageChange::Subscribe(&subscriber);
        // Subscribing twice must leave one entry.
        QCOMPARE(Utils::QObjectLanguageChange::instance()->subscribers().count(&subscriber), 1);

        QAction* quit = m_Application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
        // Emptied first, so that the "Exit" read below can only come from the retranslation and
        // not from the text set at start-up.
        quit->setText(QString());
        QEvent change(QEvent::LanguageChange);
        // sendEvent() returns after the event is handled, so the action texts can be compared
        // straight away, while the window's signal is given time to arrive.
        QCoreApplication::sendEvent(m_Application, &change);
        QCOMPARE(quit->text(), QStringLiteral("Exit"));
        QCOMPARE(m_Application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionAbout)->text(),
            QStringLiteral("&About Velmora"));
        QTRY_COMPARE(windowSpy.count(), 1);

        // A translator change reaches subscribers through the hidden widget.
        auto* translator = new QTranslator(m_Application);
        QCoreApplication::installTranslator(translator);
        QTRY_VERIFY(subscriber.languageChanges >= 1);
        QCoreApplication::removeTranslator(translator);
    }

    void secondStartMessagesAreParsed()
    {
        QML::LoginWindow* window = loginWindow();
        // Hidden to show that activation leaves it alone; it is shown again before the malformed
        // messages, whose final check needs a visible window.
        window->hide();
        // A hidden sign-in window is not brought up by activation.
        m_Application->onMessageReceived(QStringLiteral("ACTIVATE!"));
        QVERIFY(!window->isVisible());
        window->show();
        // Malformed input: an empty message, switches and schemes with nothing behind them, a
        // value of letters, and 5000 dashes. The slot passes when each call returns and the window
        // is still visible afterwards.
        for (const QString& message :
            { QString(), QStringLiteral("--"), QStringLiteral("x --kelo:"), QStringLiteral("/lync --kelo:abc"),
                QStringLiteral("tel:"), QStringLiteral("--dalvio:"), QString(5000, QLatin1Char('-')) })
            m_Application->onMessageReceived(message);
        QVERIFY(window->isVisible());
    }

    void preferencesWatcherFoldsABurst()
    {
        auto* watcher = m_Application->findChild<Preferences::Watcher*>();
        QVERIFY(watcher);
        QSignalSpy spy(watcher, &Preferences::Watcher::preferencesChanged);
        // Runs before clear(), so that signals arriving from the work of earlier slots are dropped
        // and the count starts at zero.
        QVERIFY(TestSupport::settle());
        spy.clear();
        Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        // A burst of writes to keys no code reads.
        const int firstUnreadKey = 100;
        // Writes the keys 100 to 104, each with its own number as the value: five changes that
        // should be told as one.
        for (int key = firstUnreadKey; key < firstUnreadKey + 5; ++key)
            settings.setValue(Zelcor::Setting::SettingKey(Zelcor::Setting::SettingKey::ApplicationKey(key)), key);
        // Nothing may be sent during the writes themselves; a watcher that reported each write
        // directly would already stand at 5. The event loop runs only in the next check, where the
        // single folded signal arrives.
        QCOMPARE(spy.count(), 0);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        QTest::qWait(50); // longer than the watcher's own folding delay
        QCOMPARE(spy.count(), 1);
    }

    void logsLiveInTheDataFolderAndCanBeSwitchedAndCleared()
    {
        using Qor::Core::Logging::ApacheLogger;
        const QString logs = QDir(Zelcor::Utils::Path::writableDataPath()).filePath(QStringLiteral("logs"));
        QCOMPARE(QDir::cleanPath(ApacheLogger::logFolder()), QDir::cleanPath(logs));
        // Writes a record first, so that there is a log file to find and later to clear.
        LOG_INFO << "a record before the logs are cleared";
        QVERIFY(QFile::exists(ApacheLogger::logFilePath()));

        QSignalSpy switched(m_Application, &Application::basicLoggingEnabled);
        m_Application->enableBasicLogging(false);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), false);
        QVERIFY(!ApacheLogger::isStarted());
        // Logging is started again before the files are deleted, so clearing is tested with a
        // running logger, and later output is still logged.
        m_Application->enableBasicLogging(true);
        QVERIFY(ApacheLogger::isStarted());

        QSignalSpy cleared(m_Application, &Application::clearLogs);
        m_Application->deleteLogFiles();
        QCOMPARE(cleared.count(), 1);
        // A small limit instead of zero, because the running logger may write again right after
        // clearing. A file that does not exist has size 0 and passes too.
        QVERIFY(QFile(ApacheLogger::logFilePath()).size() < 4096);
    }

private:
    // Searches the open windows on each call instead of keeping a pointer, so a window that has
    // been deleted is never returned. The cast gives null for other kinds of window, and the
    // result is null when there is no sign-in window.
    QML::LoginWindow* loginWindow() const
    {
        for (QWindow* window : QGuiApplication::allWindows()) {
            if (auto* login = qobject_cast<QML::LoginWindow*>(window))
                return login;
        }
        return nullptr;
    }

    // Handed in by the runner and not deleted here.
    KELOApplication* m_Application;
};

int main(int argc, char** argv)
{
    // The result is kept until the leftovers are checked: one that survived turns even a passed
    // run into exit code 1.
    const int result = TestSupport::runApplicationTest<TestApplication>(argc, argv);
    // Teardown removed the windows, the shared engine and the style with the application.
    if (Utils::SharedQmlEngineHelper::getSharedQmlEngine() || QML::Style::instance()
        || Utils::QObjectLanguageChange::instance()) {
        std::fprintf(stderr, "FAIL: teardown left the shared engine, the style or the subscriptions\n");
        return 1;
    }
    return result;
}

#include "tst_application.moc"
