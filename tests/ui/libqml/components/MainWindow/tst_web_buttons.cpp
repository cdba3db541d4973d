// The main window's web buttons over the demo account: only the buttons the configuration enables
// exist, each with its handler and helper, in the user's language; none without a session.

#include "simulated_session.h"

#include "Utils/web_button_ui_helper.h"
#include "libqml/components/MainWindow/web_buttons.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QML::WebButtons;
using TestSupport::SimulatedSession;

// Builds WebButtons from small configurations over a simulated session and asks for the handler
// and UI helper of each index. The application settings are moved to a temporary folder before the
// session starts, since the language is stored there and must not touch the user's own. Handlers
// and helpers are made together but do not end together, which the first test follows to the end.
class TestWebButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        Zelcor::Setting::Settings::setPath(Zelcor::Setting::SettingKey::Application, m_Folder.path());
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->start());
    }
    void cleanupTestCase() { m_Simulated.reset(); }

    void onlyEnabledButtonsExist()
    {
        // Stored before the buttons are made, because they take their first language from this
        // setting.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::Language, QStringLiteral("de"));
        // Button 1 is left out between two enabled ones, so a mix-up of index and position would
        // show.
        Zelcor::Configuration::Config config({ { Zelcor::Configuration::Config::getWebButtonEnabledKey(0), true },
            { Zelcor::Configuration::Config::getWebButtonEnabledKey(1), false },
            { Zelcor::Configuration::Config::getWebButtonEnabledKey(2), true } });
        WebButtons buttons(m_Simulated->session(), &config, nullptr);
        // Runs one step past both ends, from -1 to Count, to check that an index out of range
        // gives null.
        for (int index = -1; index <= WebButtons::Count; ++index) {
            const bool enabled = index == 0 || index == 2;
            // The double negation turns the pointer into a bool, as QCOMPARE needs both sides to
            // be of one type.
            QCOMPARE(!!buttons.handler(index), enabled);
            QCOMPARE(!!buttons.uiHelper(index), enabled);
        }
        // The list has no gap for the disabled button: position 1 holds button 2, so a position in
        // it is not a button index.
        QCOMPARE(buttons.uiHelpers(), (QList<Utils::WebButtonUiHelper*> { buttons.uiHelper(0), buttons.uiHelper(2) }));
        QCOMPARE(buttons.handler(0)->activeLanguage(), QStringLiteral("de"));
        buttons.setActiveLanguage(QStringLiteral("fr"));
        // Button 2 is asked this time, to see that the change goes beyond the first handler.
        QCOMPARE(buttons.handler(2)->activeLanguage(), QStringLiteral("fr"));

        // The helpers go first; the handlers stay until the buttons go.
        const QPointer<Utils::WebButtonUiHelper> helper = buttons.uiHelper(0);
        // The helper is checked without running the event loop in between, so it has to be deleted
        // at once and not later.
        buttons.deleteUiHelpers();
        QVERIFY(!helper);
        QVERIFY(!buttons.uiHelper(0));
        QVERIFY(buttons.handler(0));
    }

    void noButtonsWithoutSession()
    {
        // The button is enabled, so only the missing session can be the reason that none is made.
        Zelcor::Configuration::Config config({ { Zelcor::Configuration::Config::getWebButtonEnabledKey(0), true } });
        WebButtons buttons(nullptr, &config, nullptr);
        QVERIFY(!buttons.handler(0));
        QVERIFY(buttons.uiHelpers().isEmpty());
    }

private:
    // Declared first and so removed last, after the session that may still use the settings in it.
    QTemporaryDir m_Folder;
    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestWebButtons)
#include "tst_web_buttons.moc"
