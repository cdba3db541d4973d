// The main window's availability dialogs over the signed-in demo session: opening the advanced
// presence dialog makes its recent numbers once and shows it, a repeated show is no change, the
// presence-rules entry asks once however often it is added, and without a session or a presence
// helper the dialog opens without numbers and no entry comes.

#include "session_fixture.h"
#include "user_settings_folder.h"

#include "Providers/provider_factory.h"
#include "Utils/presence_helper.h"
#include "libqml/components/MainWindow/presence_dialogs.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using QML::PresenceDialogs;

// Runs PresenceDialogs against a signed-in session and the presence helper of one provider
// factory, both made once and shared by the tests. Each test makes its own dialogs object and
// watches its signals, and drives the rules entry by emitting the helper's signal itself. Because
// the helper lives on between tests, what an earlier dialogs object did to it could still be
// there. The factory points into the session, so it is made after the start and dropped before the
// stop.
class TestPresenceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_UserSettings.isValid());
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        // The tests use the helper without checking it, so a missing one has to end the run here.
        QVERIFY(m_Factory->getPresenceHelper());
    }
    void init() { m_Fixture.beginTest(); }
    void cleanup() { m_Fixture.endTest(); }
    void cleanupTestCase()
    {
        // The factory was given pointers to the session and its contacts manager, so it goes
        // before the fixture stops the session.
        m_Factory.reset();
        m_Fixture.stop();
    }

    void advancedDialogMakesItsRecentNumbersOnce()
    {
        PresenceDialogs dialogs(session(), m_Factory->getPresenceHelper(), nullptr);
        QSignalSpy shown(&dialogs, &PresenceDialogs::advancedShownChanged);
        QSignalSpy numbersMade(&dialogs, &PresenceDialogs::recentNumbersChanged);
        // The numbers are made only when the dialog is first opened; until then there is no model.
        QVERIFY(!dialogs.recentNumbers());
        QVERIFY(!dialogs.isAdvancedShown());

        dialogs.openAdvanced();
        QAbstractItemModel* numbers = dialogs.recentNumbers();
        QVERIFY(numbers);
        // The first row is a fixed choice, not a number, so recent numbers can start at row 1 at
        // the earliest.
        QCOMPARE(numbers->index(0, 0).data().toString(), QStringLiteral("Do Not Transfer"));
        QVERIFY(dialogs.isAdvancedShown());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toBool(), true);

        // The dialog is shown already, so the count stays at 1.
        dialogs.setAdvancedShown(true);
        QCOMPARE(shown.count(), 1);
        dialogs.setAdvancedShown(false);
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toBool(), false);
        dialogs.openAdvanced();
        // Closing keeps the model: the second opening returns the same pointer and numbersMade
        // stays at 1, while shown reaches 3 for open, close and open.
        QCOMPARE(dialogs.recentNumbers(), numbers);
        QCOMPARE(numbersMade.count(), 1);
        QCOMPARE(shown.count(), 3);
    }

    void presenceRulesEntryAsksOnce()
    {
        PresenceDialogs dialogs(session(), m_Factory->getPresenceHelper(), nullptr);
        QSignalSpy asked(&dialogs, &PresenceDialogs::presenceRulesAsked);
        // Before the entry is added, the helper's signal must go unheard.
        emit m_Factory->getPresenceHelper()->configureActionTriggered();
        QCOMPARE(asked.count(), 0);
        dialogs.addPresenceRulesEntry();
        // If the second call connected once more, the single trigger that follows would be counted
        // twice.
        dialogs.addPresenceRulesEntry();
        emit m_Factory->getPresenceHelper()->configureActionTriggered();
        QCOMPARE(asked.count(), 1);
    }

    void withoutSessionOrHelperTheDialogOpensBare()
    {
        PresenceDialogs dialogs(nullptr, nullptr, nullptr);
        QSignalSpy numbersMade(&dialogs, &PresenceDialogs::recentNumbersChanged);
        QSignalSpy asked(&dialogs, &PresenceDialogs::presenceRulesAsked);
        dialogs.openAdvanced();
        QVERIFY(dialogs.isAdvancedShown());
        QVERIFY(!dialogs.recentNumbers());
        dialogs.addPresenceRulesEntry();
        // This helper belongs to the factory and was not given to the dialogs, so adding the entry
        // must not have connected them to it.
        emit m_Factory->getPresenceHelper()->configureActionTriggered();
        QCOMPARE(numbersMade.count(), 0);
        QCOMPARE(asked.count(), 0);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    // Declared before the fixture, so the folder is there when the fixture is constructed and is
    // removed only after the fixture is gone.
    TestSupport::UserSettingsFolder m_UserSettings;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
};

QTEST_MAIN(TestPresenceDialogs)
#include "tst_presence_dialogs.moc"
