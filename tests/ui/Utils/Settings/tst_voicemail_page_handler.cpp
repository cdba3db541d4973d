// The Voicemail page's provider over the simulated server: the form without a service switch
// while the service is off, every edit sent once, a ring count that is no number refused, the
// two opposite radio buttons, and the server's refusal on the service switch.

#include "../../../platform/zelcor/services_session.h"
#include "Utils/Settings/PageContentProviders/voicemail/voicemail_page_handler.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "settings_items.h"
#include "settle.h"
#include "zelcor/services/voicemail_settings_handler.h"
#include "zelcor/simulation/server/call_services.h"

#include <QtTest>

#include <memory>

using Fixture::ServicesSession;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Utils::Settings::VoicemailPageHandler;
using Zelcor::Simulation::ServiceData;
using Id = Utils::Settings::SettingsItemTextId;

namespace {

// Signs a session in to the simulated server, fetches the settings and fills a section from them.
// The section is declared last so that it is destroyed before the provider and the session it was
// populated with.
struct VoicemailPage
{
    // The change function goes to the fixture as it is built, ahead of the session's start; left
    // empty, the fixture's own data stands.
    explicit VoicemailPage(const std::function<void(ServiceData&)>& change = {})
        : fixture(change)
    {
        fixture.session()->start();
        fixture.connectSubSessions();
        handler()->fetchSettings();
        // The settings must have arrived before populate, so that the form starts from the
        // server's values. A timeout only warns: a QVERIFY here would leave the constructor alone,
        // with the section still null, and the test would run on.
        if (!TestSupport::settle())
            qWarning("the voicemail settings did not arrive");
        section.reset(new SettingsSection(SettingsSectionType::Voicemail, nullptr));
        section->populate(&provider, SettingsConfig(fixture.session()));
    }

    Zelcor::Services::VoicemailSettingsHandler* handler() const
    {
        return fixture.session()->getVoicemailSettingsHandler();
    }
    // The top item carries the service state: a SwitchWithColumn normally, a plain Column when the
    // switch is hidden. first() needs a populated section.
    SettingsItem* root() const { return section->getItems().first(); }
    SettingsItem* item(Id::Value textId) const { return TestSupport::findSettingsItem(section->getItems(), textId); }
    // Reads the server's own copy and not the page's, so a match proves that the edit arrived
    // there.
    QVariant stored(const char* name) const
    {
        return fixture.server()->callServices().voicemailSettings(ServicesSession::account()).value(name);
    }
    // Counts from the start of the fixture and is never reset, so the expected numbers add up
    // within a test. The first fetch does not count as a change.
    int sent() const { return fixture.recorder()->kinds().count(QStringLiteral("voicemail settings changed")); }

    ServicesSession fixture;
    VoicemailPageHandler provider { nullptr };
    std::unique_ptr<SettingsSection> section;
};

// Both entries are needed: one hides the switch, the other turns the service off. With the service
// on, the form would show its settings and not the sentence.
void hideTheSwitchWithTheServiceOff(ServiceData& data)
{
    data.configuration.insert(141, QStringLiteral("hideswitch"));
    data.accountData[ServicesSession::account()].voicemailSettings.insert(QStringLiteral("active"), false);
}

} // namespace

class TestVoicemailPageHandler : public QObject
{
    Q_OBJECT

private slots:
    void withoutTheSwitchAnOffServiceShowsOnlyItsSentence()
    {
        VoicemailPage page(hideTheSwitchWithTheServiceOff);
        QCOMPARE(page.root()->getType(), Utils::Settings::SettingsItemType::Column);
        QCOMPARE(page.root()->getChildItems().size(), 1);
        QCOMPARE(page.root()->getChildItems().first()->getDescription(),
            QStringLiteral("Voicemail can be enabled from the web portal or by contacting your service provider."));

        // The server switches the service on: the settings take the sentence's place.
        page.fixture.server()->callServices().changeVoicemailSettings(
            ServicesSession::account(), { { QStringLiteral("active"), true } });
        // The page learns of the server's change by becoming active, and the answer comes later,
        // hence the settle before the items are looked up again.
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.item(Id::VoicemailServiceOff));
        QVERIFY(page.item(Id::SendAllCallsToVoicemail));
        QVERIFY(page.item(Id::NumberOfRingsBeforeGreeting));
    }

    void eachEditIsSentOnce()
    {
        VoicemailPage page;
        QCOMPARE(page.root()->getType(), Utils::Settings::SettingsItemType::SwitchWithColumn);
        SettingsItem* transfer = page.item(Id::PressZeroToTransferToNumber);
        transfer->setValue(QStringLiteral("+15550111"));
        // Checked before settling: the edit is sent at once. The same count after settling shows
        // that the server's answer, written back into the item, does not go out as a second edit.
        QCOMPARE(page.sent(), 1);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.stored("transferPhoneNumber").toString(), QStringLiteral("+15550111"));
        QCOMPARE(transfer->getValue(), QStringLiteral("+15550111"));
        QCOMPARE(page.sent(), 1);

        SettingsItem* rings = page.item(Id::NumberOfRingsBeforeGreeting);
        // Text that is not a number stops at the page, so the count stays at 1 and the later "5"
        // raises it to 2.
        rings->setValue(QStringLiteral("abc"));
        QCOMPARE(page.sent(), 1);
        rings->setValue(QStringLiteral("5"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.sent(), 2);
        QCOMPARE(page.stored("noAnswerNumberOfRings").toInt(), 5);

        page.item(Id::SendAllCallsToVoicemail)->setOn(true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.sent(), 3);
        QVERIFY(page.stored("alwaysRedirectToVoiceMail").toBool());
    }

    void theForwardChoiceIsTheOppositeOfUnifiedMessaging()
    {
        VoicemailPage page;
        QVERIFY(page.item(Id::UseUnifiedMessaging)->isOn());
        QVERIFY(!page.item(Id::ForwardItToThisEmailAddress)->isOn());
        // Clicking a radio button changes both items, one off and one on, so the test does both.
        // Sending on each of them would give a count of 2.
        page.item(Id::UseUnifiedMessaging)->setOn(false);
        page.item(Id::ForwardItToThisEmailAddress)->setOn(true);
        QVERIFY(TestSupport::settle());
        QCOMPARE(page.sent(), 1); // the two buttons are one answer
        QVERIFY(!page.stored("useUnifiedVoiceAndEmailMessaging").toBool());

        // Now the change comes from the server. Both buttons flip when the page refreshes, and the
        // count stays at 1 because refreshed values are not sent back.
        page.fixture.server()->callServices().changeVoicemailSettings(
            ServicesSession::account(), { { QStringLiteral("useUnifiedVoiceAndEmailMessaging"), true } });
        page.provider.pageActiveChanged(true);
        QVERIFY(TestSupport::settle());
        QVERIFY(page.item(Id::UseUnifiedMessaging)->isOn());
        QVERIFY(!page.item(Id::ForwardItToThisEmailAddress)->isOn());
        QCOMPARE(page.sent(), 1);
    }

    void aRefusedServiceChangeShowsTheServersText()
    {
        VoicemailPage page;
        // The refusal applies to the next change, so it has to be set up before the switch is
        // flipped.
        page.fixture.server()->callServices().refuseNextChange(
            QStringLiteral("voicemailSettings"), 500, QStringLiteral("Voicemail is locked."));
        page.root()->setOn(false);
        // The item waits from the flip until the answer, and the answer ends the wait even when it
        // is a refusal.
        QVERIFY(page.root()->isWaiting());
        QVERIFY(TestSupport::settle());
        QVERIFY(!page.root()->isWaiting());
        QVERIFY(page.root()->isOn()); // what the server kept
        // The item joins the server's text and its code with a line break; the code 500 is the one
        // given to refuseNextChange.
        QCOMPARE(page.root()->getErrorText(), QStringLiteral("Voicemail is locked.\nError Code: 500"));
        QCOMPARE(page.sent(), 1);
    }
};

QTEST_MAIN(TestVoicemailPageHandler)
#include "tst_voicemail_page_handler.moc"
