// The simultaneous-ring and anywhere groups of the Incoming Calls page over the simulated server:
// their lines follow the controllers' lists, typed numbers are added (a refused one stays on its
// line), and a renumbered location is replaced only once its new number is listed, so that a
// refusal loses nothing and no other location takes its values.

#include "incoming_calls_page.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Settings/PageContentProviders/incomingcalls/halvane_anywhere_location_item.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/simultaneous_ring_detail_item.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QtTest>

using Fixture::IncomingCallsPage;
using Utils::Settings::HalvaneAnywhereLocationItem;
using Utils::Settings::SettingsItem;
using Utils::Settings::SimultaneousRingDetailItem;
using Zelcor::Simulation::CallServiceType;
using Zelcor::Simulation::RingLocation;
using Zelcor::Simulation::ServiceData;
using T = Utils::Settings::SettingsItemTextId;

namespace {

// Edits the two number groups of the Incoming Calls page and compares three views of the result:
// the lines on the page, the services stored on the simulated server, and the count of change
// requests. An edit travels from a line to the server and comes back as an updated list, so a test
// must let the page settle before it looks at either side. Helpers look lines up anew on each
// call, since an answer may rebuild them, and a pointer taken earlier should not be relied on
// unless the test means to check that the item stays.
RingLocation ringLocation(const QString& number, const QString& description = QString(), bool active = false)
{
    RingLocation location;
    location.number = number;
    location.description = description;
    location.active = active;
    return location;
}

// The numbers shown by the simultaneous-ring lines; the new-number line shows as "<new>".
QStringList ringLines(const IncomingCallsPage& page)
{
    QStringList lines;
    SettingsItem* ring = page.find(T::SimultaneousRing);
    // The number lines hang under the third child of the ring switch. Without the switch or that
    // child the list is empty, which a comparison reports as a difference instead of crashing.
    if (!ring || ring->getChildItems().size() < 3)
        return lines;
    for (SettingsItem* child : ring->getChildItems().at(2)->getChildItems()) {
        // Expects each child of the column to be a detail item. A line without a detail is the one
        // for typing a new number.
        auto* line = qobject_cast<SimultaneousRingDetailItem*>(child);
        lines << (line->detail() ? line->getPhoneNumber() : QStringLiteral("<new>"));
    }
    return lines;
}

// The new-number line, when there is one, is the last child. Gives null if the last line already
// has a detail, as in a full group, and value() also yields null for an empty column. The ring
// switch itself must be on the page.
SimultaneousRingDetailItem* newRingLine(const IncomingCallsPage& page)
{
    SettingsItem* ring = page.find(T::SimultaneousRing);
    auto* line = qobject_cast<SimultaneousRingDetailItem*>(
        ring->getChildItems().at(2)->getChildItems().value(-1 + ring->getChildItems().at(2)->getChildItems().size()));
    return line && !line->detail() ? line : nullptr;
}

QList<HalvaneAnywhereLocationItem*> anywhereLines(const IncomingCallsPage& page)
{
    QList<HalvaneAnywhereLocationItem*> lines;
    for (SettingsItem* child : page.children(T::HalvaneAnywhereLocation))
        lines << qobject_cast<HalvaneAnywhereLocationItem*>(child);
    return lines;
}

QStringList anywhereNumbers(const IncomingCallsPage& page)
{
    QStringList numbers;
    for (HalvaneAnywhereLocationItem* line : anywhereLines(page))
        numbers << line->getPhoneNumber();
    return numbers;
}

// The line for a new location is the fourth child of the group, apart from the listed locations
// that anywhereLines returns. Gives null if the group or that child is absent.
HalvaneAnywhereLocationItem* newAnywhereLine(const IncomingCallsPage& page)
{
    SettingsItem* anywhere = page.find(T::HalvaneAnywhere);
    return anywhere ? qobject_cast<HalvaneAnywhereLocationItem*>(anywhere->getChildItems().value(3)) : nullptr;
}

// Reads the server's side rather than the page, so a comparison shows what was really saved, in
// the server's order.
QStringList storedNumbers(const IncomingCallsPage& page, CallServiceType type)
{
    QStringList numbers;
    for (const RingLocation& location : page.stored(type).locations)
        numbers << location.number;
    return numbers;
}

} // namespace

class TestIncomingCallsGroups : public QObject
{
    Q_OBJECT

private slots:
    // ---- simultaneous ring

    void ringGroupListsUpToTenNumbers_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("newLine");
        QTest::newRow("none") << 0 << 1 << true;
        QTest::newRow("nine") << 9 << 10 << true;
        QTest::newRow("ten") << 10 << 10 << false;
        // The limit of ten stops adding, not showing. Nine numbers give 9 + 1 = 10 lines, ten give
        // 10 without a new line, and twelve from the server are all listed.
        QTest::newRow("twelve from the server") << 12 << 12 << false;
    }

    void ringGroupListsUpToTenNumbers()
    {
        QFETCH(int, numbers);
        QFETCH(int, lines);
        QFETCH(bool, newLine);
        IncomingCallsPage page([numbers](ServiceData& data) {
            Zelcor::Simulation::CallService& ring = Fixture::serviceOf(data, CallServiceType::SimultaneousRing);
            ring.locations.clear();
            // Padded to two digits, so the numbers run from +155500000 to +155500011 at most and
            // none appears twice.
            for (int i = 0; i < numbers; ++i)
                ring.locations << ringLocation(QStringLiteral("+1555000%1").arg(i, 2, 10, QLatin1Char('0')));
            // A number the server keeps empty is not listed.
            ring.locations << ringLocation(QString());
        });
        const QStringList shown = ringLines(page);
        QCOMPARE(shown.size(), lines);
        QCOMPARE(shown.contains(QStringLiteral("<new>")), newLine);
        SettingsItem* ringSwitch = page.find(T::SimultaneousRing);
        // The error is there as soon as the page is filled, before anyone touches the switch.
        QCOMPARE(ringSwitch->getErrorTextId(), numbers == 0 ? T::SimultaneousRingNoNumberError : T::NoError);
        if (numbers == 0) {
            QCOMPARE(
                ringSwitch->getErrorText(), QStringLiteral("Phone number is required to activate Simultaneous Ring"));
            // Switching on without a number sends nothing.
            const int changed = page.requests(QStringLiteral("call service changed"));
            ringSwitch->setOn(true);
            QVERIFY(TestSupport::settle());
            QCOMPARE(page.requests(QStringLiteral("call service changed")), changed);
            // The switch keeps the user's choice although nothing was sent; the error text
            // explains why it has no effect.
            QVERIFY(ringSwitch->isOn());
        }
    }

    void aTypedNumberIsAddedAndARefusedOneStaysOnItsLine()
    {
        IncomingCallsPage page;
        QCOMPARE(ringLines(page), QStringList({ QStringLiteral("+15552220002"), QStringLiteral("<new>") }));
        SettingsItem* column = page.item(T::None);
        newRingLine(page)->setPhoneNumber(QStringLiteral("+15552220009"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(storedNumbers(page, CallServiceType::SimultaneousRing),
            QStringList({ QStringLiteral("+15552220002"), QStringLiteral("+15552220009") }));
        // A number added to the ring group is active at once, unlike a new anywhere location,
        // which starts inactive.
        QVERIFY(page.stored(CallServiceType::SimultaneousRing).locations.at(1).active);
        QCOMPARE(ringLines(page),
            QStringList({ QStringLiteral("+15552220002"), QStringLiteral("+15552220009"), QStringLiteral("<new>") }));
        // Once the number is accepted it moves to a line of its own and the line for new numbers
        // is empty again.
        QCOMPARE(newRingLine(page)->getPhoneNumber(), QString());

        // Letters are refused: the column shows why and the typed number waits on its line.
        newRingLine(page)->setPhoneNumber(QStringLiteral("0171 CALL"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(storedNumbers(page, CallServiceType::SimultaneousRing).size(), 2);
        QCOMPARE(column->getErrorTextId(), T::SimultaneousRingError);
        QVERIFY(column->getErrorText().contains(QStringLiteral("Error Code: 400")));
        // Guards the next line, as the lookup gives null when the last line belongs to a stored
        // number.
        QVERIFY(newRingLine(page));
        QCOMPARE(newRingLine(page)->getPhoneNumber(), QStringLiteral("0171 CALL"));
        // Corrected, it goes through and the error goes.
        newRingLine(page)->setPhoneNumber(QStringLiteral("+15552220010"));
        QVERIFY(TestSupport::settle());
        // Two numbers plus the corrected one make three; the refused text has left nothing behind
        // on the server.
        QCOMPARE(storedNumbers(page, CallServiceType::SimultaneousRing).size(), 3);
        QCOMPARE(column->getErrorTextId(), T::NoError);
        QCOMPARE(newRingLine(page)->getPhoneNumber(), QString());
    }

    void ringSwitchAndCheckBoxFollowTheController()
    {
        IncomingCallsPage page;
        SettingsItem* ringSwitch = page.find(T::SimultaneousRing);
        SettingsItem* doNotRing = page.find(T::SimultaneousRingDontRingWhenOnACall);
        QVERIFY(!ringSwitch->isOn());
        QVERIFY(doNotRing->isOn());
        ringSwitch->setOn(true);
        // Changed without settling in between, so the second change must not send the first one
        // back to its old value.
        doNotRing->setOn(false);
        QVERIFY(TestSupport::settle());
        QVERIFY(page.stored(CallServiceType::SimultaneousRing).active);
        QVERIFY(!page.stored(CallServiceType::SimultaneousRing).doNotRingWhenBusy);

        // The server turns the service off while numbers exist: the switch follows.
        Zelcor::Simulation::CallService ring = page.stored(CallServiceType::SimultaneousRing);
        // Starts from a copy of the stored service, so the numbers stay and just the two flags
        // differ.
        ring.active = false;
        ring.doNotRingWhenBusy = true;
        // Goes straight to the server's service, past the page, the way a change from another
        // client would arrive.
        QVERIFY(page.simulated().server()->callServices().changeCallService(page.simulated().account(), ring).accepted);
        QVERIFY(TestSupport::settle());
        QVERIFY(!ringSwitch->isOn());
        QVERIFY(doNotRing->isOn());
        // Following the server must not send anything back: a switch that answered its own update
        // would turn the service on again.
        QVERIFY(!page.stored(CallServiceType::SimultaneousRing).active);
    }

    // ---- anywhere

    void anywhereGroupShowsTheLocations()
    {
        IncomingCallsPage page;
        SettingsItem* anywhere = page.find(T::HalvaneAnywhere);
        QVERIFY(anywhere->isOn());
        QCOMPARE(
            anywhereNumbers(page), QStringList({ QStringLiteral("+15552220001"), QStringLiteral("+15552220002") }));
        QCOMPARE(anywhereLines(page).at(1)->getLocationDescription(), QStringLiteral("Mobile"));
        QVERIFY(anywhereLines(page).at(0)->getActive());
        QVERIFY(anywhereLines(page).at(0)->getAllowExpansion());
        QVERIFY(!newAnywhereLine(page)->getAllowExpansion());
        QCOMPARE(anywhere->getDescription(), QStringLiteral("Halvane Anywhere"));
    }

    void editsOfALineAreSavedAndEmptyingItDeletesTheLocation()
    {
        IncomingCallsPage page;
        HalvaneAnywhereLocationItem* mobile = anywhereLines(page).at(1);
        mobile->setDescription(QStringLiteral("Car"));
        // Two edits of one line follow each other without a pause, and both have to be in the
        // stored location.
        mobile->setCallControl(true);
        QVERIFY(TestSupport::settle());
        const RingLocation stored = page.stored(CallServiceType::Anywhere).locations.at(1);
        QCOMPARE(stored.description, QStringLiteral("Car"));
        QVERIFY(stored.callControl);
        // Editing the details of an inactive location must not activate it.
        QVERIFY(!stored.active);

        // Looked up again, because the answer to the first edits may have rebuilt the lines.
        anywhereLines(page).at(1)->setPhoneNumber(QString());
        QVERIFY(TestSupport::settle());
        QCOMPARE(storedNumbers(page, CallServiceType::Anywhere), QStringList({ QStringLiteral("+15552220001") }));
        QCOMPARE(anywhereNumbers(page), QStringList({ QStringLiteral("+15552220001") }));
    }

    void renumberingAddsTheNewLocationBeforeRemovingTheOld()
    {
        IncomingCallsPage page;
        HalvaneAnywhereLocationItem* home = anywhereLines(page).at(0);
        // Gives the location a setting besides its description, so the checks below can show that
        // all its values move to the new number.
        home->setAnswerConfirmation(true);
        QVERIFY(TestSupport::settle());
        anywhereLines(page).at(0)->setPhoneNumber(QStringLiteral("+15552220009"));
        QVERIFY(TestSupport::settle());
        const QList<RingLocation> stored = page.stored(CallServiceType::Anywhere).locations;
        // The new location is appended and the old one removed: 0001, 0002 becomes 0002, 0001's
        // successor 0009. The stored index 1 is therefore the line shown at index 0.
        QCOMPARE(storedNumbers(page, CallServiceType::Anywhere),
            QStringList({ QStringLiteral("+15552220002"), QStringLiteral("+15552220009") }));
        QCOMPARE(stored.at(1).description, QStringLiteral("Home office"));
        QVERIFY(stored.at(1).active);
        QVERIFY(stored.at(1).answerConfirmation);
        QCOMPARE(stored.at(0).description, QStringLiteral("Mobile"));
        // The renumbered line keeps its place.
        QCOMPARE(
            anywhereNumbers(page), QStringList({ QStringLiteral("+15552220009"), QStringLiteral("+15552220002") }));
        // The active location is the one being renumbered, so the group must not end up switched
        // off by the replacement.
        QVERIFY(page.find(T::HalvaneAnywhere)->isOn());
    }

    void aRefusedRenumberingLosesNothing()
    {
        IncomingCallsPage page;
        const QList<RingLocation> before = page.stored(CallServiceType::Anywhere).locations;
        // Armed before the edit, so it meets the first request of the renumbering, the one that
        // adds the new number. The old location may not be removed after that.
        page.simulated().driver()->refuseNextServiceChange(QStringLiteral("7"), 409, QStringLiteral("Locked"));
        anywhereLines(page).at(0)->setPhoneNumber(QStringLiteral("+15552220009"));
        QVERIFY(TestSupport::settle());
        const QList<RingLocation> after = page.stored(CallServiceType::Anywhere).locations;
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.at(0).number, before.at(0).number);
        QCOMPARE(after.at(0).description, before.at(0).description);
        QVERIFY(after.at(0).active);
        HalvaneAnywhereLocationItem* home = anywhereLines(page).at(0);
        // The line returns to the number that is still stored and shows the server's reason with
        // its code on a second line.
        QCOMPARE(home->getPhoneNumber(), QStringLiteral("+15552220001"));
        QCOMPARE(home->getErrorText(), QStringLiteral("Locked\nError Code: 409"));
    }

    void pendingRenumberingDataGoesOnlyToItsOwnLocation()
    {
        IncomingCallsPage page;
        // The page's status request is answered before the renumbering: the rebuilt lines report
        // every listed location while the renumbering waits.
        page.simulated().driver()->holdServiceAnswers(true);
        // Its answer is held back, so it still lists the old numbers when it arrives after the new
        // number was typed.
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        anywhereLines(page).at(1)->setPhoneNumber(QStringLiteral("+15552220009"));
        // Lets the page do its part while the answers are still outstanding; the renumbering now
        // waits.
        QVERIFY(TestSupport::settle());
        page.simulated().driver()->holdServiceAnswers(false);
        QVERIFY(TestSupport::settle());
        const QList<RingLocation> stored = page.stored(CallServiceType::Anywhere).locations;
        QCOMPARE(storedNumbers(page, CallServiceType::Anywhere),
            QStringList({ QStringLiteral("+15552220001"), QStringLiteral("+15552220009") }));
        // The values waiting for 0009 belong to Mobile. Had they been given to the first location
        // reported, this one would have lost its description and its active state.
        QCOMPARE(stored.at(0).description, QStringLiteral("Home office"));
        QVERIFY(stored.at(0).active);
        QCOMPARE(stored.at(1).description, QStringLiteral("Mobile"));
    }

    void aNewLocationIsAddedInactiveAndARefusedOneKeepsItsNumber()
    {
        IncomingCallsPage page;
        // Kept for the whole test on purpose: this line has to survive both the refusal and the
        // accepted number.
        HalvaneAnywhereLocationItem* newLine = newAnywhereLine(page);
        newLine->setPhoneNumber(QStringLiteral("call me"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(newLine->getErrorTextId(), T::HalvaneAnywhereError);
        QCOMPARE(newLine->getPhoneNumber(), QStringLiteral("call me"));
        QCOMPARE(storedNumbers(page, CallServiceType::Anywhere).size(), 2);

        newLine->setPhoneNumber(QStringLiteral("+15552220010"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(storedNumbers(page, CallServiceType::Anywhere).size(), 3);
        QVERIFY(!page.stored(CallServiceType::Anywhere).locations.at(2).active);
        QCOMPARE(newLine->getPhoneNumber(), QString());
        QCOMPARE(newLine->getErrorTextId(), T::NoError);
        // The count covers listed locations; the emptied line for a new one is not among them.
        QCOMPARE(anywhereNumbers(page).size(), 3);
    }

    void anywhereSwitchFollowsTheActiveLocations()
    {
        IncomingCallsPage page;
        SettingsItem* anywhere = page.find(T::HalvaneAnywhere);
        anywhere->setOn(false);
        QVERIFY(TestSupport::settle());
        // The group has no state apart from its locations here: switching it off makes each of
        // them inactive.
        for (const RingLocation& location : page.stored(CallServiceType::Anywhere).locations)
            QVERIFY(!location.active);
        QVERIFY(!anywhere->isOn());

        // On with no active location: only the error, nothing sent.
        const int changed = page.requests(QStringLiteral("call service changed"));
        anywhere->setOn(true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.requests(QStringLiteral("call service changed")), changed);
        QCOMPARE(anywhere->getErrorText(), QStringLiteral("Location is required to activate Halvane Anywhere"));

        // A location made active clears it.
        anywhereLines(page).at(1)->setActive(true);
        QVERIFY(TestSupport::settle());
        QVERIFY(page.stored(CallServiceType::Anywhere).locations.at(1).active);
        QCOMPARE(anywhere->getErrorTextId(), T::NoError);
    }
};

QTEST_MAIN(TestIncomingCallsGroups)
#include "tst_incoming_calls_groups.moc"
