// The Incoming Calls page's single services, forwarding and web pop over the simulated server:
// the items follow the server (busy while a request is out, the server's error on a refusal),
// the forwarding switch follows the forwarding kinds, the page follows the server's sub-session,
// and bad input is refused with a clear error and nothing stored wrongly.

#include "incoming_calls_page.h"
#include "page_fixtures.h"
#include "settle.h"
#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Settings/PageContentProviders/incomingcalls/call_forwarding_item.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

#include <memory>

using Fixture::IncomingCallsPage;
using Utils::Settings::CallForwardingItem;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Zelcor::Simulation::CallServiceType;
using Zelcor::Simulation::ServiceData;
using T = SettingsItemTextId;
using TextIds = QList<int>;

namespace {

// Each test drives a freshly built page through its setting items and checks both ends: what the
// item shows, and what the simulated server or the user settings hold. Service edits travel to the
// server as requests, so tests call settle() before reading a result, while web pop writes are
// local and are compared at once. Changes from the other side come through pushService(), the
// driver or the sub-session. A lambda passed to the page's constructor adjusts the demo data for
// one test. Request counts are compared as differences from a reading taken just before the
// action.
QString storedWebpopUrl()
{
    // The fallback keeps a missing key apart from a stored empty text: the "emptied" row expects
    // "", and a key that was never written would give "<unset>" instead.
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .value(Zelcor::Setting::Keys::WebpopUrl, QStringLiteral("<unset>"))
        .toString();
}

// Takes a copy of the whole stored service, edits it and submits it to the server directly, so the
// fields the lambda leaves alone keep their values. The page's items are bypassed and have to
// learn of the change from the server.
void pushService(const IncomingCallsPage& page, CallServiceType type,
    const std::function<void(Zelcor::Simulation::CallService&)>& edit)
{
    Zelcor::Simulation::CallService service = page.stored(type);
    edit(service);
    // QVERIFY returns from this helper only: a refused change marks the test as failed, but the
    // calling test function runs on.
    QVERIFY(page.simulated().server()->callServices().changeCallService(page.simulated().account(), service).accepted);
}

} // namespace

class TestIncomingCallsHandler : public QObject
{
    Q_OBJECT

private slots:
    // Whole lists are compared, so an extra, missing or moved item fails as much as a wrong one.
    void theSectionListsTheAccountsServicesInOrder()
    {
        IncomingCallsPage page;
        QCOMPARE(Fixture::textIdsOf(&page.section),
            TextIds({ T::DoNotDisturb, T::AnonymousCallRejection, T::CallForwarding, T::None, T::RemoteOffice,
                T::CallWaiting, T::None, T::WebpopSwitch }));
        TextIds rows;
        // Other tests pick rows by position, at(0) for always, at(1) for busy and at(2) for
        // unanswered, so they depend on the order checked here.
        for (SettingsItem* row : page.item(T::CallForwarding)->getChildItems())
            rows << row->getTextId();
        QCOMPARE(rows,
            TextIds({ T::CallForwardingAlways, T::CallForwardingWhenBusy, T::CallForwardingWhenUnanswered,
                T::CallForwardingWhenUnreachable }));
        // The switches show the server's state once the page asked for it.
        QVERIFY(page.item(T::CallWaiting)->isOn());
        QVERIFY(!page.item(T::DoNotDisturb)->isOn());
        QCOMPARE(page.item(T::DoNotDisturb)->getDescription(), QStringLiteral("Do Not Disturb"));
        QCOMPARE(page.find(T::RemoteOfficeNumber)->getDescription(), QStringLiteral("Set number"));
    }

    // A rows value of -1 means that the forwarding item must be absent, not merely empty. The
    // first two rows differ only in id 232: with it all four kinds show, without it none does.
    void forwardingNeedsItsConfigurationAndItsServices_data()
    {
        QTest::addColumn<QList<int>>("offeredIds");
        QTest::addColumn<QList<int>>("forwardingTypes");
        QTest::addColumn<int>("rows");
        QTest::newRow("only id 232") << QList<int>({ 232 }) << QList<int>({ 2, 3, 4, 5 }) << 4;
        QTest::newRow("no id") << QList<int>() << QList<int>({ 2, 3, 4, 5 }) << -1;
        // Types 2, 4 and 5 are removed from the account, so the item stays with the single row for
        // type 3.
        QTest::newRow("only when busy") << QList<int>({ 230, 232, 233 }) << QList<int>({ 3 }) << 1;
        QTest::newRow("no forwarding service") << QList<int>({ 230 }) << QList<int>() << -1;
    }

    void forwardingNeedsItsConfigurationAndItsServices()
    {
        QFETCH(QList<int>, offeredIds);
        QFETCH(QList<int>, forwardingTypes);
        QFETCH(int, rows);
        IncomingCallsPage page([&](ServiceData& data) {
            // Each of the three ids is written as true or false, so a data row does not depend on
            // what the demo configuration holds for them.
            for (int id : { 230, 232, 233 })
                data.configuration.insert(id, offeredIds.contains(id));
            QList<Zelcor::Simulation::CallService>& services = data.accountData[QStringLiteral("demo")].callServices;
            // Walks backwards because removeAt() moves the later entries down: after removing
            // index 2, the old index 3 sits at 2 and has already been looked at.
            for (int i = services.size() - 1; i >= 0; --i) {
                const int type = static_cast<int>(services.at(i).type);
                // Only types 2 to 5 are candidates for removal; the account's other services stay,
                // so the page still has something to show.
                if (type >= 2 && type <= 5 && !forwardingTypes.contains(type))
                    services.removeAt(i);
            }
        });
        QVERIFY(TestSupport::settle());
        SettingsItem* forwarding = page.item(T::CallForwarding);
        // Turns a missing item into -1, which keeps it apart from an item with 0 children.
        QCOMPARE(forwarding ? forwarding->getChildItems().size() : -1, rows);
    }

    // Two rounds on the same item: a change whose answer is held back and then let through, and a
    // change the server refuses.
    void doNotDisturbWaitsForTheServerAndShowsItsRefusal()
    {
        IncomingCallsPage page;
        SettingsItem* dnd = page.item(T::DoNotDisturb);
        // Holding the answers freezes the exchange halfway, so the waiting state can be checked
        // after settle() instead of being gone by then.
        page.simulated().driver()->holdServiceAnswers(true);
        dnd->setOn(true);
        QVERIFY(TestSupport::settle());
        // The server has not answered: the item is busy and the rest of the page stays usable.
        QVERIFY(dnd->isWaiting());
        QVERIFY(!page.item(T::CallWaiting)->isWaiting());
        // While the answer is held the change is not in the server's data either; it shows up
        // there after the release below.
        QVERIFY(!page.stored(CallServiceType::DoNotDisturb).active);
        page.simulated().driver()->holdServiceAnswers(false);
        QVERIFY(TestSupport::settle());
        QVERIFY(!dnd->isWaiting());
        QVERIFY(dnd->isOn());
        QVERIFY(page.stored(CallServiceType::DoNotDisturb).active);
        QCOMPARE(dnd->getErrorText(), QString());

        // Arms a refusal for service "1", the id under which the driver knows this item's service.
        // The item's error is the given text, a line break and the code: "T\nError Code: 486".
        page.simulated().driver()->refuseNextServiceChange(QStringLiteral("1"), 486, QStringLiteral("T"));
        dnd->setOn(false);
        QVERIFY(TestSupport::settle());
        // The refused switch-off leaves the item on, the state the server still holds, rather than
        // the state that was asked for.
        QVERIFY(dnd->isOn());
        QCOMPARE(dnd->getErrorText(), QStringLiteral("T\nError Code: 486"));
        QVERIFY(page.stored(CallServiceType::DoNotDisturb).active);
    }

    // The service column is the id as text that the driver matches; 10 is also the id by which
    // another test removes call waiting.
    void refusalsOfEveryServiceShowTheServersText_data()
    {
        QTest::addColumn<int>("textId");
        QTest::addColumn<QString>("service");
        QTest::newRow("anonymous call rejection") << int(T::AnonymousCallRejection) << "11";
        QTest::newRow("call waiting") << int(T::CallWaiting) << "10";
    }

    void refusalsOfEveryServiceShowTheServersText()
    {
        QFETCH(int, textId);
        QFETCH(QString, service);
        IncomingCallsPage page;
        SettingsItem* item = page.item(SettingsItemTextId::Value(textId));
        // The starting state is read instead of assumed, since call waiting begins switched on.
        // The test then works for a service that starts either way.
        const bool wasOn = item->isOn();
        // The refusal applies to one change only, so repeating the same setOn() further down goes
        // through.
        page.simulated().driver()->refuseNextServiceChange(service, 503, QStringLiteral("Unavailable"));
        item->setOn(!wasOn);
        QVERIFY(TestSupport::settle());
        QCOMPARE(item->isOn(), wasOn);
        QCOMPARE(item->getErrorText(), QStringLiteral("Unavailable\nError Code: 503"));
        // A later success clears the error.
        item->setOn(!wasOn);
        QVERIFY(TestSupport::settle());
        QCOMPARE(item->getErrorText(), QString());
    }

    // The switch has no service of its own on the server: it reads as on when a forwarding kind is
    // active, here busy alone, and as off when that one stops.
    void forwardingSwitchFollowsTheForwardingKinds()
    {
        IncomingCallsPage page;
        SettingsItem* forwarding = page.item(T::CallForwarding);
        QVERIFY(!forwarding->isOn());
        pushService(
            page, CallServiceType::ForwardBusy, [](Zelcor::Simulation::CallService& busy) { busy.active = true; });
        QVERIFY(TestSupport::settle());
        QVERIFY(forwarding->isOn());
        auto* busyRow = qobject_cast<CallForwardingItem*>(forwarding->getChildItems().at(1));
        QVERIFY(busyRow->getActive());
        // The number comes from the demo data; pushService() changed only the active flag and sent
        // the rest back as it was.
        QCOMPARE(busyRow->getForwardToPhoneNumber(), QStringLiteral("+15550131"));

        // The server stops forwarding: the switch shows it.
        pushService(
            page, CallServiceType::ForwardBusy, [](Zelcor::Simulation::CallService& busy) { busy.active = false; });
        QVERIFY(TestSupport::settle());
        QVERIFY(!forwarding->isOn());

        // Turning the switch on only asks for the rows; off switches every kind off.
        const int fetched = page.requests(QStringLiteral("call service fetched"));
        const int changed = page.requests(QStringLiteral("call service changed"));
        forwarding->setOn(true);
        QVERIFY(TestSupport::settle());
        // One fetch for each of the four rows, while the count of changes stays where it was.
        QCOMPARE(page.requests(QStringLiteral("call service fetched")) - fetched, 4);
        QCOMPARE(page.requests(QStringLiteral("call service changed")), changed);
        forwarding->setOn(false);
        QVERIFY(TestSupport::settle());
        // Four changes go out although the switch read as off before it was turned on, so kinds
        // that are already inactive are sent too.
        QCOMPARE(page.requests(QStringLiteral("call service changed")) - changed, 4);
    }

    // Covers a row's whole exchange: edits that reach the server, an edit stopped on the way, and
    // a reset that fetches the server's values again.
    void aForwardingRowSendsItsValuesAndResetsFromTheServer()
    {
        IncomingCallsPage page;
        SettingsItem* forwarding = page.item(T::CallForwarding);
        forwarding->setOn(true);
        QVERIFY(TestSupport::settle());
        auto* always = qobject_cast<CallForwardingItem*>(forwarding->getChildItems().at(0));
        auto* noAnswer = qobject_cast<CallForwardingItem*>(forwarding->getChildItems().at(2));
        QVERIFY(!always->getUseNumberOfRings());
        QVERIFY(noAnswer->getUseNumberOfRings());
        QCOMPARE(noAnswer->getNumberOfRings(), QStringLiteral("3"));

        always->setForwardToPhoneNumber(QStringLiteral("+15550199"));
        // Follows the number edit without a settle() between them. Both values are checked on the
        // server afterwards, so the second request must not put the old number back.
        always->setActive(true);
        noAnswer->setNumberOfRings(QStringLiteral("5"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.stored(CallServiceType::ForwardAlways).forwardTo, QStringLiteral("+15550199"));
        QVERIFY(page.stored(CallServiceType::ForwardAlways).active);
        // The row handles rings as text and the server as a number: "5" typed becomes 5 stored,
        // and reads as "5" again.
        QCOMPARE(page.stored(CallServiceType::ForwardNoAnswer).rings, 5);
        QCOMPARE(noAnswer->getNumberOfRings(), QStringLiteral("5"));

        // A number with letters is refused before anything is sent; Reset asks for that row only.
        const int changed = page.requests(QStringLiteral("call service changed"));
        always->setForwardToPhoneNumber(QStringLiteral("555-CALL"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.requests(QStringLiteral("call service changed")), changed);
        QVERIFY(!always->getErrorText().isEmpty());
        // The row falls back to the last accepted number instead of keeping the refused text.
        QCOMPARE(always->getForwardToPhoneNumber(), QStringLiteral("+15550199"));
        const int fetched = page.requests(QStringLiteral("call service fetched"));
        // Emitting the signal stands for a click on the reset link. It leads to one fetch, against
        // four when the forwarding switch is turned on.
        emit always->errorResetLinkClicked();
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.requests(QStringLiteral("call service fetched")) - fetched, 1);
        QVERIFY(forwarding->isOn());
    }

    // Refused text expects an empty stored number, because the demo account has none to begin
    // with. The 200 digits must arrive uncut.
    void remoteOfficeNumberGoesToTheServer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("error");
        QTest::newRow("a number") << "+15550142"
                                  << "+15550142" << false;
        QTest::newRow("letters") << "call me"
                                 << "" << true;
        QTest::newRow("200 digits") << QString(200, QLatin1Char('7')) << QString(200, QLatin1Char('7')) << false;
    }

    void remoteOfficeNumberGoesToTheServer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, error);
        // The demo data locks remote office; here the administrator allows it.
        IncomingCallsPage page([](ServiceData& data) {
            QList<Zelcor::Simulation::RefusedChange>& refused = data.behaviour.refusedChanges;
            // Drops the rules that refuse service "6", from the end so that removals do not shift
            // unread entries. With them in place even a valid number would be refused, as
            // aLockedServiceShowsTheServersText() shows.
            for (int i = refused.size() - 1; i >= 0; --i) {
                if (refused.at(i).service == QLatin1String("6"))
                    refused.removeAt(i);
            }
        });
        SettingsItem* remote = page.item(T::RemoteOffice);
        SettingsItem* number = page.find(T::RemoteOfficeNumber);
        number->setValue(typed);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.stored(CallServiceType::RemoteOffice).remoteOfficeNumber, stored);
        QCOMPARE(number->getValue(), stored);
        // The number is typed into the child item, but its error appears on the remote office
        // item.
        QCOMPARE(!remote->getErrorText().isEmpty(), error);
    }

    // The two refused rows expect the address stored just before them, the blanks are trimmed off,
    // and an empty entry is valid and clears the address.
    void webpopStoresOnlyAddressesTheValidatorAccepts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("error");
        QTest::newRow("blanks around") << "  http://a.b  "
                                       << "http://a.b" << false;
        QTest::newRow("script") << "javascript:alert(1)"
                                << "https://kept.example" << true;
        QTest::newRow("no scheme") << "www.example.com"
                                   << "https://kept.example" << true;
        QTest::newRow("emptied") << ""
                                 << "" << false;
    }

    void webpopStoresOnlyAddressesTheValidatorAccepts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, error);
        // Created before the page and destroyed after it, so the folder is in place for as long as
        // the page uses the settings.
        TestSupport::UserSettingsFolder folder;
        IncomingCallsPage page;
        SettingsItem* webpop = page.item(T::WebpopSwitch);
        SettingsItem* url = page.find(T::WebpopURL);
        QVERIFY(!webpop->isOn());
        QVERIFY(url->isEnabled());
        // Stores a valid address first, so that a refused entry has something to leave untouched.
        url->setValue(QStringLiteral("https://kept.example"));
        url->setValue(typed);
        QCOMPARE(storedWebpopUrl(), stored);
        QCOMPARE(url->getValue(), stored);
        // As with remote office, the error of the address field is shown on the parent switch.
        QCOMPARE(webpop->getErrorText().isEmpty(), !error);
    }

    void webpopAddressIsReadOnlyWhereTheConfigurationSaysSo()
    {
        TestSupport::UserSettingsFolder folder;
        // Written before the page is built, so the empty field below cannot be explained by a
        // missing setting: with id 474 off, the user's own address is not shown.
        folder.settings().setValue(Zelcor::Setting::Keys::WebpopUrl, QStringLiteral("https://kept.example"));
        IncomingCallsPage page([](ServiceData& data) { data.configuration.insert(474, false); });
        SettingsItem* url = page.find(T::WebpopURL);
        QVERIFY(!url->isEnabled());
        QCOMPARE(url->getValue(), QString());
    }

    // Uses the demo data unchanged, where the refusal rule for remote office applies. The refused
    // number does not stay in the field.
    void aLockedServiceShowsTheServersText()
    {
        IncomingCallsPage page;
        SettingsItem* remote = page.item(T::RemoteOffice);
        page.find(T::RemoteOfficeNumber)->setValue(QStringLiteral("+15550142"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(remote->getErrorText(),
            QStringLiteral("Remote office is locked by your administrator.\nError Code: 110649"));
        QCOMPARE(page.find(T::RemoteOfficeNumber)->getValue(), QString());
    }

    void serviceItemsFollowTheServersSubSession()
    {
        IncomingCallsPage page;
        Zelcor::Sessions::SubSession* server = page.simulated().session()->getQviSession();
        QVERIFY(server);
        server->setState(Zelcor::Sessions::SubSession::Reconnecting);
        QVERIFY(TestSupport::settle());
        // These four depend on the server and go grey together; the message names the text id that
        // failed, as the loop would otherwise hide it.
        for (T::Value textId : { T::DoNotDisturb, T::CallForwarding, T::RemoteOffice, T::CallWaiting })
            QVERIFY2(!page.item(textId)->isEnabled(), qPrintable(QString::number(textId)));
        // Web pop lives in the user settings, so losing the server does not disable it.
        QVERIFY(page.item(T::WebpopSwitch)->isEnabled());
        server->setState(Zelcor::Sessions::SubSession::Connected);
        QVERIFY(TestSupport::settle());
        QVERIFY(page.item(T::DoNotDisturb)->isEnabled());
        QVERIFY(page.item(T::CallForwarding)->isEnabled());
    }

    // Removes call waiting (10) and one forwarding kind (2). A single service takes its item with
    // it, while forwarding stays with its three remaining rows.
    void aServiceTheServerTakesAwayLeavesThePage()
    {
        IncomingCallsPage page;
        QVERIFY(page.simulated().driver()->removeCallService(page.simulated().account(), 10));
        QVERIFY(page.simulated().driver()->removeCallService(page.simulated().account(), 2));
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.item(T::CallWaiting));
        QCOMPARE(page.item(T::CallForwarding)->getChildItems().size(), 3);
    }
};

// Supplies main(). The .moc file is included after it because the Q_OBJECT class is declared in a
// .cpp file.
QTEST_MAIN(TestIncomingCallsHandler)
#include "tst_incoming_calls_handler.moc"
