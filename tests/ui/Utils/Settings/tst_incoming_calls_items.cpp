// The rows of the Incoming Calls page that wrap one core object: a forwarding row reads its
// service and hands edits to it, and keeps working once the service is gone; a simultaneous-ring
// line offers answer confirmation only for a listed number; the typing lines announce every
// write of an empty or repeated number.

#include "incoming_calls_page.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Settings/PageContentProviders/incomingcalls/call_forwarding_item.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/halvane_anywhere_location_item.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/simultaneous_ring_detail_item.h"
#include "zelcor/controllers/simultaneous_ring_controller.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::IncomingCallsPage;
using Utils::Settings::CallForwardingItem;
using Utils::Settings::HalvaneAnywhereLocationItem;
using Utils::Settings::SimultaneousRingDetailItem;
using Zelcor::Services::CallSettingsObject;
using Zelcor::Simulation::CallServiceType;
using T = Utils::Settings::SettingsItemTextId;

// Builds rows by hand instead of taking the ones the page made, so each can be tied to one chosen
// core object or to none. An edit on a bound row becomes a request, and its new value and signal
// appear only after settle(). A row without an object keeps the typed text itself and signals at
// once. Signal spies count the announcements, and the simulated server's stored services confirm
// what arrived.
class TestIncomingCallsItems : public QObject
{
    Q_OBJECT

private slots:
    void forwardingRowReadsAndWritesItsService()
    {
        IncomingCallsPage page;
        CallSettingsObject* object = page.simulated().session()->getCallSettingsHandler()->getCallSettingsObject(
            CallSettingsObject::CallForwardingNoAnswer);
        // Declared after the page, so it is destroyed first, while the provider and session it
        // refers to still exist.
        CallForwardingItem row(object, &page.provider, T::CallForwardingWhenUnanswered, nullptr);
        QSignalSpy rings(&row, &CallForwardingItem::numberOfRingsChanged);
        QSignalSpy number(&row, &CallForwardingItem::forwardToPhoneNumberChanged);
        QCOMPARE(row.getNumberOfRings(), QStringLiteral("3"));
        QVERIFY(row.getUseNumberOfRings());

        // Two edits of the same service leave back to back. Each spy must end at one signal, so
        // the answer to one edit may not announce the other field again.
        row.setNumberOfRings(QStringLiteral("5"));
        row.setForwardToPhoneNumber(QStringLiteral("+15550177"));
        // Nothing shows before the server answered.
        QCOMPARE(row.getNumberOfRings(), QStringLiteral("3"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(rings.count(), 1);
        // The signal carries the new value as its first argument, already as text.
        QCOMPARE(rings.at(0).at(0).toString(), QStringLiteral("5"));
        QCOMPARE(number.count(), 1);
        QCOMPARE(page.stored(CallServiceType::ForwardNoAnswer).rings, 5);

        // A text that is no number sends 0 rings.
        row.setNumberOfRings(QStringLiteral("many"));
        QVERIFY(TestSupport::settle());
        // The text is converted, not refused: "many" becomes 0 on the server and comes back as
        // "0".
        QCOMPARE(page.stored(CallServiceType::ForwardNoAnswer).rings, 0);
        QCOMPARE(row.getNumberOfRings(), QStringLiteral("0"));

        // The service goes: the row reads as empty and drops writes.
        QVERIFY(page.simulated().driver()->removeCallService(page.simulated().account(), 5));
        QVERIFY(!row.callSettingsObject());
        QVERIFY(!row.getActive());
        QCOMPARE(row.getForwardToPhoneNumber(), QString());
        QCOMPARE(row.getNumberOfRings(), QString());
        // This was true while the service existed; without it the row no longer counts as one that
        // uses rings.
        QVERIFY(!row.getUseNumberOfRings());
        // There is no object left to take the write; settle() then runs any events it may have
        // caused.
        row.setActive(true);
        QVERIFY(TestSupport::settle());
    }

    void ringLinesOfferAnswerConfirmationForListedNumbersOnly_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("not allowed") << false;
    }

    // The option shows only when it is allowed and the row has a detail: the listed row follows
    // the flag, the typing row says no in both data rows.
    void ringLinesOfferAnswerConfirmationForListedNumbersOnly()
    {
        QFETCH(bool, allowed);
        IncomingCallsPage page;
        auto* list = qobject_cast<Zelcor::Controllers::SimultaneousRingDetailList*>(
            page.simulated().session()->getSimultaneousRingController()->getLocations());
        auto* detail = qobject_cast<Zelcor::Controllers::SimultaneousRingDetail*>(list->objectAt(0));
        SimultaneousRingDetailItem listed(detail, allowed, &page.provider, T::SimultaneousRingDetail, nullptr);
        SimultaneousRingDetailItem typing(nullptr, allowed, &page.provider, T::SimultaneousRingDetail, nullptr);
        QCOMPARE(listed.getShowAnswerConfirmation(), allowed);
        QVERIFY(!typing.getShowAnswerConfirmation());
        // The value can be read in both data rows, since the flag governs only whether the option
        // is offered.
        QVERIFY(listed.getAnswerConfirmation());

        QSignalSpy confirmation(&listed, &SimultaneousRingDetailItem::answerConfirmationChanged);
        listed.setAnswerConfirmation(false);
        QVERIFY(TestSupport::settle());
        QCOMPARE(confirmation.count(), 1);
        // The server keeps answer confirmation in the location's active flag, so switching it off
        // must clear that flag on the first location.
        QVERIFY(!page.stored(CallServiceType::SimultaneousRing).locations.at(0).active);
        // The typing line has no detail: its confirmation stays off.
        typing.setAnswerConfirmation(true);
        QVERIFY(!typing.getAnswerConfirmation());
    }

    void typingLinesAnnounceEveryWrite()
    {
        // Neither a detail nor a provider is given, so the typed number can only come from the row
        // itself.
        SimultaneousRingDetailItem typing(nullptr, true, nullptr, T::SimultaneousRingDetail, nullptr);
        QSignalSpy typed(&typing, &SimultaneousRingDetailItem::phoneNumberChanged);
        typing.setPhoneNumber(QStringLiteral("+1555"));
        typing.setPhoneNumber(QStringLiteral("+1555"));
        // The second write brings the same text and still signals, which a usual changed-value
        // check would suppress.
        QCOMPARE(typed.count(), 2);
        QCOMPARE(typing.getPhoneNumber(), QStringLiteral("+1555"));

        HalvaneAnywhereLocationItem line(nullptr, T::HalvaneAnywhereLocation, nullptr);
        QSignalSpy number(&line, &HalvaneAnywhereLocationItem::phoneNumberChanged);
        QSignalSpy description(&line, &HalvaneAnywhereLocationItem::descriptionChanged);
        line.setPhoneNumber(QString());
        line.setPhoneNumber(QString());
        line.setPhoneNumber(QStringLiteral("+1555"));
        line.setPhoneNumber(QStringLiteral("+1555"));
        line.setDescription(QStringLiteral("Desk"));
        line.setDescription(QStringLiteral("Desk"));
        // Four number writes must give three signals, so this line is not as talkative as the ring
        // line above. The description, written twice with the same text, signals once.
        QCOMPARE(number.count(), 3);
        QCOMPARE(description.count(), 1);
        // Typing a number and a description does not tie the line to a location.
        QVERIFY(!line.boundLocation());
    }
};

QTEST_MAIN(TestIncomingCallsItems)
#include "tst_incoming_calls_items.moc"
