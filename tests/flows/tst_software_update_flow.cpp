// The General page's software update in the signed-in program over the simulated service: the
// server's channels (a script event) reach the page's choice, the channel chosen is the one the
// next update check asks for, an automatic update is only offered while the user has automatic
// update off, and the server forbidding automatic update turns the switch off.

#include "application_test.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settings_items.h"
#include "top_level.h"

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "libqml/components/auto_update_request_dialog.h"
#include "zelcor/client.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionRoad;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPage;
using Utils::Settings::SettingsPageType;

// Runs against one application object that initTestCase initializes and signs in once, so the
// tests share its session and the settings they leave behind. A test lets the simulation driver
// play the server, then reads the outcome from the settings entries, a client signal, open dialogs
// or the recorder's list of requests. The entries come from the application's own settings model,
// looked up by text id on the General page. Effects that may arrive later are awaited with the
// QTRY macros, which keep the event loop running.
class TestSoftwareUpdateFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestSoftwareUpdateFlow(SessionRoadApplication* application)
        : m_Application(application)
    { }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Application->initialize());
        QVERIFY(waitForSignedOut(m_Application));
        QVERIFY(signIn(m_Application));
    }

    // Runs after each data row too, so the dialog that the "on" row opens cannot be found by a
    // later check for open dialogs.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        for (QML::AutoUpdateRequestDialog* dialog : TestSupport::topLevels<QML::AutoUpdateRequestDialog>())
            dialog->close();
    }

    void theServersChannelsReachTheChoiceAndTheNextCheck()
    {
        driver()->changeUpdateChannels({ QStringLiteral("stable"), QStringLiteral("preview") }, true);
        showGeneralPage();
        SettingsItem* channels = item(SettingsItemTextId::UpdateChannels);
        QVERIFY(channels);
        QCOMPARE(channels->getValues(), QStringList({ "stable", "preview" }));
        channels->setValue(QStringLiteral("preview"));

        // Requests recorded before this point are dropped, so an earlier update check cannot
        // satisfy the wait below.
        recorder()->clear();
        m_Application->currentSession()->fetchConfigTriggeredByMenu();
        QTRY_VERIFY(!recorder()->requests(QStringLiteral("update check")).isEmpty());
        QCOMPARE(recorder()->requests(QStringLiteral("update check")).last().details.value("channel").toString(),
            QStringLiteral("preview"));
    }

    void anAutomaticUpdateIsOnlyOfferedWhileAutomaticUpdateIsOff_data()
    {
        QTest::addColumn<bool>("automaticUpdate");
        QTest::newRow("off: offered") << false;
        QTest::newRow("on: installed") << true;
    }

    // Both rows get the same offer, so the switch alone makes the difference: off expects the
    // signal with false and no request dialog, on expects it with true and a dialog.
    void anAutomaticUpdateIsOnlyOfferedWhileAutomaticUpdateIsOff()
    {
        QFETCH(bool, automaticUpdate);
        SettingsItem* automatic = item(SettingsItemTextId::EnableAutomaticUpdate);
        QVERIFY(automatic);
        automatic->setOn(automaticUpdate);
        // The spy has to exist before the offer is made, as it records only signals emitted after
        // its creation.
        QSignalSpy found(m_Application->getClient(), &Zelcor::Client::newVersionFound);
        driver()->offerUpdate(
            QStringLiteral("99.1"), false, true, QUrl(QStringLiteral("https://updates.velmora.test/99.1")));
        QTRY_COMPARE(found.count(), 1);
        QCOMPARE(found.first().at(2).toBool(), automaticUpdate);
        // Only the automatic form downloads and installs by itself; the other is the user's to fetch.
        QTRY_COMPARE(!TestSupport::topLevels<QML::AutoUpdateRequestDialog>().isEmpty(), automaticUpdate);
    }

    void theServerForbiddingAutomaticUpdateTurnsTheSwitchOff()
    {
        SettingsItem* automatic = item(SettingsItemTextId::EnableAutomaticUpdate);
        QVERIFY(automatic);
        // Switched on first, so that finding it off later is the work of the server's ban. The
        // same item is read to the end and must therefore outlive both channel changes.
        automatic->setOn(true);
        driver()->changeUpdateChannels({ QStringLiteral("stable") }, false);
        QTRY_VERIFY(!automatic->isOn());
        QVERIFY(!automatic->isEnabled());
        // The user's own choice comes back with the server's leave.
        driver()->changeUpdateChannels({ QStringLiteral("stable") }, true);
        QTRY_VERIFY(automatic->isEnabled());
        QVERIFY(automatic->isOn());
    }

private:
    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::instance(); }
    // Goes through the current session without a null check, so it may be called only while there
    // is one.
    Zelcor::Simulation::Recorder* recorder() const { return m_Application->currentSession()->server()->recorder(); }
    Utils::Settings::SettingsModel* model() const
    {
        return m_Application->findChild<Utils::Settings::SettingsModel*>();
    }
    // Visits another page first, so that General is activated anew even if it was already the
    // current page. Without a model it does nothing.
    void showGeneralPage()
    {
        if (Utils::Settings::SettingsModel* settings = model()) {
            settings->activatePage(SettingsPageType::Advanced);
            settings->activatePage(SettingsPageType::General);
        }
    }
    // Returns null when there is no model or no such entry, so callers verify the result before
    // use. Entries with the same text id on other pages are passed over.
    SettingsItem* item(SettingsItemTextId::Value textId) const
    {
        if (!model())
            return nullptr;
        for (SettingsPage* page : model()->pages()) {
            if (page->getType() != SettingsPageType::General)
                continue;
            for (const Utils::Settings::SettingsSection* section : page->getSections()) {
                if (SettingsItem* found = TestSupport::findSettingsItem(section->getItems(), textId))
                    return found;
            }
        }
        return nullptr;
    }

    // Not owned: it is handed in through the constructor and not deleted here.
    SessionRoadApplication* m_Application;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSoftwareUpdateFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_software_update_flow.moc"
