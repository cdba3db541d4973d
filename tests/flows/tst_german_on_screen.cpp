// The signed-in program switched to German: every view of the main window and every settings page
// shows no text that the German translations give in German, also texts made from models and
// service data (the page list, presence words, the built-in groups) and the dates.

#include "application_test.h"
#include "kelo_build_paths.h"
#include "scene.h"
#include "session_fixture.h"

#include "Utils/Settings/settings_model.h"
#include "libqml/utils/qml_helper.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

using namespace SessionRoad;

namespace {

// The program's own texts that German writes differently: source to German, from the .ts file.
// A source that some context leaves alike in German is no sign of a missed text and is left out.
QHash<QString, QString> germanTexts()
{
    // Both collections are filled from the whole file before anything is taken out, because the
    // same source can occur in several contexts and a later one may be the one that leaves it
    // alike.
    QHash<QString, QString> texts;
    QSet<QString> alike;
    QFile file(QStringLiteral(KELO_SOURCE_DIR "/ui/pc/translations/ui_de.ts"));
    // An unreadable file gives an empty table. The size check in initTestCase then fails, where
    // otherwise each view would pass with nothing to look for.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // False comes back at every closing element, not just at the end of the document, so the
        // loop goes on until atEnd(), which a parse error also sets.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the
            // closing element. Any type, such as "unfinished", makes the entry be skipped.
            const QString kind = xml.attributes().value(QStringLiteral("type")).toString();
            // Plural translations hold their forms in child elements. Without this flag they would
            // raise an error and end the reading early.
            const QString german = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!kind.isEmpty() || german.isEmpty())
                continue;
            if (german == source)
                alike.insert(source);
            else
                texts.insert(source, german);
        }
    }
    // If one context turns "Status" into "Zustand" and another leaves it "Status", the source is
    // in both collections and goes out here.
    for (const QString& text : qAsConst(alike))
        texts.remove(text);
    return texts;
}

// Every text of the service's built-in data: names and descriptions the account keeps (a
// location called "Mobile") are the user's own and stay as they are.
void collectDataTexts(const QJsonValue& value, QSet<QString>& texts)
{
    // Trimmed like the screen texts in collectTexts, so that the two compare equal. Objects give
    // their values and not their keys; numbers, booleans and null add nothing.
    if (value.isString())
        texts.insert(value.toString().trimmed());
    else if (value.isArray())
        for (const QJsonValue& item : value.toArray())
            collectDataTexts(item, texts);
    else if (value.isObject())
        for (const QJsonValue& item : value.toObject())
            collectDataTexts(item, texts);
}

QSet<QString> serviceDataTexts()
{
    QSet<QString> texts;
    QFile file(QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
    if (file.open(QIODevice::ReadOnly))
        collectDataTexts(QJsonDocument::fromJson(file.readAll()).object(), texts);
    return texts;
}

// The texts a user sees in the window now: every shown item's text and placeholder.
void collectTexts(const QQuickItem* item, QStringList& texts)
{
    // A hidden or fully transparent item hides its children too, so the walk leaves out the whole
    // branch.
    if (!item || !item->isVisible() || item->opacity() <= 0.0)
        return;
    // An item without such a property returns an invalid variant, which is not a string, so every
    // kind of item can be asked.
    for (const char* name : { "text", "placeholderText" }) {
        const QVariant value = item->property(name);
        if (value.type() == QVariant::String && !value.toString().trimmed().isEmpty())
            texts << value.toString().trimmed();
    }
    for (const QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

} // namespace

// All tests share one signed-in program, switched to German once in initTestCase. Each brings
// something on screen, lets the events run and looks the shown texts up among the sources in
// m_German; a hit is a text still in English. Only whole texts match, so one with a number filled
// in is not found by its pattern.
class TestGermanOnScreen : public QObject
{
    Q_OBJECT
public:
    explicit TestGermanOnScreen(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        m_German = germanTexts();
        // Guards against a table that is empty or was read only in part.
        QVERIFY(m_German.size() > 100);
        // Account data that happens to equal a source would be reported as missed wherever it is
        // shown.
        for (const QString& text : serviceDataTexts())
            m_German.remove(text);
        QVERIFY(startAndSignInWithChat(m_App));
        QTRY_VERIFY(m_App->mainWindow()->isExposed());
        // Switched only after the window is up, so texts already on screen have to change as well.
        switchLanguage(QStringLiteral("de"));
    }

    void cleanupTestCase() { switchLanguage(QStringLiteral("en")); }

    void cleanup() { QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n'))); }

    // Each row runs the test once, and its name appears in a failure.
    void everyViewIsGerman_data()
    {
        QTest::addColumn<QString>("view");
        for (const char* view : { "contacts", "rooms", "calls", "chats", "dialpad", "directory" })
            QTest::newRow(view) << QString::fromLatin1(view);
    }
    void everyViewIsGerman()
    {
        QFETCH(QString, view);
        QML::MainWindow* window = m_App->mainWindow();
        // The last branch serves "directory"; a new row needs its own branch or it would show the
        // directory again.
        if (view == QLatin1String("contacts"))
            window->showContactList();
        else if (view == QLatin1String("rooms"))
            window->showRoomsList();
        else if (view == QLatin1String("calls"))
            window->showCallHistory();
        else if (view == QLatin1String("chats"))
            window->showChatHistory();
        else if (view == QLatin1String("dialpad"))
            window->showDialpad();
        else
            window->showEnterpriseDirectory();
        QVERIFY(settled());
        const QStringList missed = englishOnScreen();
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(" | "))));
    }

    void everySettingsPageIsGerman()
    {
        QML::MainWindow* window = m_App->mainWindow();
        window->showSettings();
        auto* settings
            = qobject_cast<Utils::Settings::SettingsModel*>(window->property("settingsModel").value<QObject*>());
        QVERIFY(settings);
        // With hardly any pages the loop below would prove nothing.
        QVERIFY(settings->rowCount() > 3);
        QStringList missed;
        for (int row = 0; row < settings->rowCount(); ++row) {
            const QModelIndex page = settings->index(row, 0);
            settings->activatePage(page.data(Utils::Settings::SettingsModel::TypeRole).toInt());
            QVERIFY(settled());
            // The whole window is read, not just the page, and findings are gathered so that one
            // run reports all pages.
            for (const QString& text : englishOnScreen())
                missed << page.data(Utils::Settings::SettingsModel::TitleRole).toString() + QStringLiteral(": ") + text;
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral(" | "))));
        window->showContactList();
    }

    void datesFollowTheLanguage()
    {
        // Day 26 cannot be taken for a month, and December is shortened to "Dez" in German but
        // "Dec" in English.
        const QDateTime boxingDay(QDate(2026, 12, 26), QTime(14, 5));
        auto* helper = qobject_cast<QML::QmlHelper*>(m_App->mainWindow()->property("qmlHelper").value<QObject*>());
        QVERIFY(helper);
        QCOMPARE(helper->formatDate(boxingDay),
            QLocale(QStringLiteral("de")).toString(boxingDay.date(), QLocale::NarrowFormat));
        QVERIFY(!helper->formatDate(boxingDay).contains(QStringLiteral("Dec")));

        // The own local time in the header, written before the switch, is written again.
        const QQuickItem* ownTime = TestSupport::findItem(m_App->mainWindow(), QStringLiteral("locationText"));
        QVERIFY(ownTime);
        const QString shown = ownTime->property("text").toString();
        // German writes 24-hour times. Emptiness is checked too, since an empty text would pass
        // the AM and PM checks.
        QVERIFY2(!shown.isEmpty() && !shown.contains(QStringLiteral("AM")) && !shown.contains(QStringLiteral("PM")),
            qPrintable(shown));
    }

private:
    // The code completes the three file names: "de" loads ui_de, qt_de and ui_custom_de.
    void switchLanguage(const QString& code)
    {
        const QString folder = QStringLiteral(":/translations");
        m_App->setTranslator(Application::Ui, QStringLiteral("ui_") + code, folder);
        m_App->setTranslator(Application::Qt, QStringLiteral("qt_") + code, folder);
        m_App->setTranslator(Application::UiCustom, QStringLiteral("ui_custom_") + code, folder);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The posted language change and the scene's bindings have run.
    bool settled()
    {
        // Handling one event may post another, hence several passes. Each processEvents() call
        // stops after 50 ms at the latest or when nothing is pending.
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        // The result is constant and only lets callers wrap the call in QVERIFY; the passes are a
        // fixed effort, not a measurement.
        return true;
    }

    QStringList englishOnScreen() const
    {
        QStringList texts;
        collectTexts(m_App->mainWindow()->contentItem(), texts);
        QStringList missed;
        for (const QString& text : qAsConst(texts)) {
            // A text shown by several items is reported once.
            if (m_German.contains(text) && !missed.contains(text))
                missed << text;
        }
        return missed;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
    // Filled in initTestCase. The lookups use only the keys, the English sources.
    QHash<QString, QString> m_German;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestGermanOnScreen, SessionRoadApplication>(argc, argv);
}

#include "tst_german_on_screen.moc"
