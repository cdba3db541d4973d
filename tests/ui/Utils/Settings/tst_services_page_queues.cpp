// The Services page's call-centre Queues section over the simulated server: the agent state and
// queues the server keeps, uploads of the agent's choices, a refused upload, an agent the server
// does not know, and large or odd queue lists.

#include "../../../platform/zelcor/services_session.h"
#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "settle.h"
#include "user_settings_folder.h"

#include <QtTest>

#include <memory>

using Fixture::ServicesSession;
using Utils::Settings::ServicesPageHandler;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Simulation::CallCentreQueue;
using Zelcor::Simulation::ServiceData;

namespace {

// One Services page with its Queues section, shown as the active page.
struct QueuesPage
{
    // The constructor activates the page and returns without settling, so answers are still on
    // their way. Tests settle before they look at the items, except the one that closes the page
    // early.
    explicit QueuesPage(const std::function<void(ServiceData&)>& change = {})
        : fixture(change)
    {
        fixture.session()->start();
        fixture.connectSubSessions();
        provider.reset(new ServicesPageHandler(nullptr));
        section.reset(new SettingsSection(SettingsSectionType::Queues, nullptr));
        section->populate(provider.get(), SettingsConfig(fixture.session()));
        provider->pageActiveChanged(true);
    }

    // Null when the user is no call-centre agent. The helpers below use the result unchecked, so
    // they need a settled page with a column.
    SettingsItem* column() const { return section->getItems().isEmpty() ? nullptr : section->getItems().first(); }
    // The helpers go by position. In the column, child 0 is the state dropdown, child 1 the status
    // text and the last child the list of queues; in a queue's row, child 0 is the name and child
    // 1 the In/Out dropdown.
    SettingsItem* states() const { return column()->getChildItems().at(0); }
    SettingsItem* statusLabel() const { return column()->getChildItems().at(1); }
    // Fetched anew on each call, because an answer from the server replaces the rows and older row
    // pointers must not be kept.
    QList<SettingsItem*> rows() const { return column()->getChildItems().last()->getChildItems(); }
    SettingsItem* availability(int row) const { return rows().at(row)->getChildItems().at(1); }
    // Returns a copy of what the server holds now, so it has to be called again after a change.
    Zelcor::Simulation::CallCentre stored() const
    {
        return fixture.server()->callServices().callCentre(ServicesSession::account());
    }
    // A running total, so a test notes it before a step and compares afterwards.
    int uploads() const { return fixture.recorder()->kinds().count(QStringLiteral("call centre agent changed")); }

    TestSupport::UserSettingsFolder userSettings;
    ServicesSession fixture;
    // Held by pointer so that a test can delete the section and the provider while the session
    // lives on. The section comes last in the struct and is destroyed before the provider it was
    // populated with.
    std::unique_ptr<ServicesPageHandler> provider;
    std::unique_ptr<SettingsSection> section;
};

} // namespace

// The tests write to the dropdowns as a user would, settle, and then compare the page with the
// server's stored call centre.
class TestServicesPageQueues : public QObject
{
    Q_OBJECT

private slots:
    void showsTheServersAgentStateAndQueues()
    {
        // Uses the simulated server's own data: an available agent, required reason codes and two
        // queues, the second of which is locked.
        QueuesPage page;
        QVERIFY(TestSupport::settle());
        QVERIFY(page.column());
        QVERIFY(!page.column()->isWaiting());
        // Codes are required: no plain "Unavailable", one entry per reason after "Sign-Out".
        QCOMPARE(page.states()->getValues(),
            QStringList({ "Sign-In", "Available", "Wrap-Up", "Sign-Out", "Unavailable: Lunch", "Unavailable: Meeting",
                "Unavailable: Training" }));
        QCOMPARE(page.states()->getValue(), QStringLiteral("Available"));
        QCOMPARE(page.statusLabel()->getDescription(), QStringLiteral("You are ready to receive calls."));
        QCOMPARE(page.rows().size(), 2);
        // The label is the queue's name and number on two lines.
        QCOMPARE(page.rows().at(0)->getChildItems().at(0)->getDescription(), QStringLiteral("Support line\n+15550500"));
        QCOMPARE(page.availability(0)->getValue(), QStringLiteral("In"));
        QCOMPARE(page.availability(0)->getValues(), QStringList({ "In", "Out" }));
        QVERIFY(page.availability(0)->isEnabled());
        QCOMPARE(page.availability(1)->getValue(), QStringLiteral("Out"));
        QVERIFY(!page.availability(1)->isEnabled()); // the server does not let the agent leave it
    }

    void choicesAreUploadedWithTheReasonsCode()
    {
        QueuesPage page;
        QVERIFY(TestSupport::settle());
        // The dropdown has one text for state and reason, but the server keeps them apart:
        // "Unavailable: Lunch" must be stored as status "Unavailable" with code "1".
        page.states()->setValue(QStringLiteral("Unavailable: Lunch"));
        QVERIFY(page.column()->isWaiting());
        // The status text follows the choice at once, while the upload is still pending.
        QCOMPARE(page.statusLabel()->getDescription(), QStringLiteral("You are not available to receive calls: Lunch"));
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.column()->isWaiting());
        QCOMPARE(page.stored().status, QStringLiteral("Unavailable"));
        QCOMPARE(page.stored().unavailableCode, QStringLiteral("1"));

        // The state already chosen sends nothing; a queue switched to "Out" goes with the state.
        const int before = page.uploads();
        page.states()->setValue(QStringLiteral("Unavailable: Lunch"));
        QCOMPARE(page.uploads(), before);
        page.availability(0)->setValue(QStringLiteral("Out"));
        QVERIFY(TestSupport::settle());
        // One upload carries the queue change together with the agent's state. The code is still
        // "1" afterwards, so switching a queue does not lose the reason chosen earlier.
        QCOMPARE(page.uploads(), before + 1);
        QVERIFY(!page.stored().queues.at(0).available);
        QCOMPARE(page.stored().unavailableCode, QStringLiteral("1"));
    }

    void aRefusedUploadShowsTheErrorUntilTheNextFetch()
    {
        QueuesPage page;
        QVERIFY(TestSupport::settle());
        // Refuses the next call-centre change. The message "No" is chosen to be unlike the text
        // the page shows.
        page.fixture.server()->callServices().refuseNextChange(QStringLiteral("callCentre"), 500, QStringLiteral("No"));
        page.states()->setValue(QStringLiteral("Wrap-Up"));
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.column()->isWaiting());
        // This section shows a fixed text in place of the server's message and code, unlike the
        // Availability Rules section.
        QCOMPARE(page.column()->getErrorText(),
            QStringLiteral("Error: There was an error saving your changes. Please try again later or contact your "
                           "system administrator"));
        QCOMPARE(page.stored().status, QStringLiteral("Available"));

        page.provider->pageActiveChanged(false);
        // Leaving and returning makes the page fetch again. The answer clears the error and moves
        // the dropdown from the refused "Wrap-Up" back to the server's "Available".
        page.provider->pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        QVERIFY(page.column()->getErrorText().isEmpty());
        QCOMPARE(page.states()->getValue(), QStringLiteral("Available"));
    }

    void anUnknownStateUploadsNoQueueChange()
    {
        QueuesPage page([](ServiceData& data) {
            // "Paused" matches none of the dropdown's entries, so no state is selected.
            data.accountData[ServicesSession::account()].callCentre.status = QStringLiteral("Paused");
        });
        QVERIFY(TestSupport::settle());
        QVERIFY(page.states()->getValue().isEmpty());
        page.availability(0)->setValue(QStringLiteral("Out"));
        QVERIFY(TestSupport::settle());
        // A queue goes up together with the agent's state. With no known state to send, nothing is
        // uploaded and the server keeps the agent in the queue.
        QCOMPARE(page.uploads(), 0);
        QVERIFY(page.stored().queues.at(0).available);
    }

    void aUserWhoIsNoAgentHasNoSection()
    {
        QueuesPage page([](ServiceData& data) { data.accountData[ServicesSession::account()].hasCallCentre = false; });
        QVERIFY(TestSupport::settle());
        // The section is read directly, as column() would give null here.
        QVERIFY(page.section->getItems().isEmpty());
    }

    void manyQueuesWithRepeatedNamesShowEachQueueOnce()
    {
        QueuesPage page([](ServiceData& data) {
            QList<CallCentreQueue>& queues = data.accountData[ServicesSession::account()].callCentre.queues;
            queues.clear();
            // All the names are equal and just the first field and the number differ, so rows
            // matched by name would collapse into one. The last queue, number 999, must show
            // "+1555999".
            for (int i = 0; i < 1000; ++i)
                queues.append({ QStringLiteral("queue-%1").arg(i), QStringLiteral("Same name"),
                    QStringLiteral("+1555%1").arg(i), i % 2 == 0, true });
        });
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.rows().size(), 1000);
        QCOMPARE(page.rows().at(999)->getChildItems().at(0)->getDescription(), QStringLiteral("Same name\n+1555999"));
        // A second answer replaces the rows instead of adding to them.
        page.provider->pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        // Activating an already active page asks again. Appending the second answer would give
        // 2000 rows.
        QCOMPARE(page.rows().size(), 1000);
    }

    void anAnswerForAClosedPageIsDropped()
    {
        QueuesPage page;
        // Closed without settling, while the answers to the constructor's requests are still due.
        // The section goes first because it uses the provider.
        page.section.reset();
        page.provider.reset();
        // The late answers arrive here with no page left to take them, and the test passes if the
        // session still settles.
        QVERIFY(TestSupport::settle());
    }
};

QTEST_MAIN(TestServicesPageQueues)
#include "tst_services_page_queues.moc"
