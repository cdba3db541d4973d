// The Advanced page's proxy choice and credentials: the proxy mode and addresses are stored as
// chosen and a port takes digits only; the account's credentials are shown, the directory's are
// saved as a committed pair; the meeting room's dial-in number is a setting and its PINs live in
// the credential store.

#include "Utils/Settings/PageContentProviders/advanced/advanced_page_handler.h"
#include "Utils/Settings/PageContentProviders/advanced/proxy_selection_item.h"
#include "Utils/Settings/PageContentProviders/advanced/settings_credential_item.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "page_fixtures.h"
#include "user_settings_folder.h"
#include "zelcor/configuration/config.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Utils::Settings::AdvancedPageHandler;
using Utils::Settings::ProxySelectionItem;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsCredentialItem;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;
using Zelcor::Setting::SettingKey;
using Zelcor::Utils::Credentials::CredentialsData;
using Zelcor::Utils::Credentials::CredentialsManager;
using Zelcor::Utils::Credentials::UserCredentials;
namespace Keys = Zelcor::Setting::Keys;

using TextIds = QList<int>;

namespace {

// Each call opens the stored proxy settings anew, so a check sees what was really written and not
// a value that the item under test merely remembers.
Zelcor::Setting::Settings proxySettings()
{
    return Zelcor::Setting::Settings(SettingKey::Proxy);
}

// The demo account's Advanced page, signed in with credentials of every type but the directory's.
class CredentialsPage
{
public:
    // Builds a signed-in session whose files all lie in the page's own temporary folder. The map
    // holds configuration ids and their values. They are set here, before any section can be
    // populated, because populate() hands the session to the provider only later.
    explicit CredentialsPage(const QMap<int, bool>& configuration = {})
        : server(Fixture::demoServiceData(), QString())
        , credentials(folder.filePath("credentials_encrypted.db"), folder.filePath("credentials.dat"))
        , session(&server, QStringLiteral("demo"), &credentials, nullptr)
    {
        // The directory's pair (Ldap) is left out on purpose: when a test then finds one in the
        // store, it can only have come from the page.
        UserCredentials user;
        user.setCredentials(Zelcor::Utils::Credentials::Sip, CredentialsData("sip:demo@velmora.test", "sip-secret"));
        user.setCredentials(Zelcor::Utils::Credentials::Xmpp, CredentialsData("demo@velmora.test", "xmpp-secret"));
        // The ServiceId user name tells the store whose credentials it holds. The restart test
        // signs in with this same "demo" to get the directory's pair back, and with another name
        // to be refused it.
        user.setCredentials(Zelcor::Utils::Credentials::ServiceId, CredentialsData("demo", "demo"));
        credentials.setUserCredentials(user);
        for (auto it = configuration.constBegin(); it != configuration.constEnd(); ++it)
            session.config()->setValue(it.key(), it.value());
    }

    // Fills a new section from the shared provider and session. The page keeps ownership, and the
    // returned pointer stays good until the page is destroyed: when the vector grows it moves the
    // unique_ptrs, not the sections they point to.
    SettingsSection* populate(SettingsSectionType::Value type)
    {
        sections.push_back(std::make_unique<SettingsSection>(type, nullptr));
        sections.back()->populate(&provider, SettingsConfig(&session));
        return sections.back().get();
    }

    static SettingsItem* item(const SettingsSection* section, SettingsItemTextId::Value textId)
    {
        return Fixture::itemOf(section, textId);
    }

    // The order of these members matters. The credential files need the folder's path, and the
    // session takes pointers to the server and the credentials, so those are built first.
    // Destruction runs backwards: the sections go before the provider and session they were filled
    // from, and the folder with its files goes last.
    QTemporaryDir folder;
    Zelcor::Simulation::Server server;
    CredentialsManager credentials;
    Zelcor::Sessions::SessionManagerBase session;
    AdvancedPageHandler provider { nullptr };
    std::vector<std::unique_ptr<SettingsSection>> sections;
};

} // namespace

// Tests that need an account build their own CredentialsPage, so no credentials pass from one test
// to the next. What they do share are the settings files: init() resets the user's and the
// proxy's, while a test that writes application settings has to undo that itself.
class TestAdvancedCredentials : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and also before each row of a data-driven one, so every row
    // starts with empty user settings and no stored proxy.
    void init()
    {
        QVERIFY(m_UserSettings.isValid());
        m_UserSettings.clear();
        // The result is ignored because the file need not exist, as before the first test that
        // stores a proxy.
        QFile::remove(Zelcor::Setting::Settings::filePath(SettingKey::Proxy));
    }

    void theProxyChoiceIsStoredAndShownAgain()
    {
        AdvancedPageHandler provider(nullptr);
        SettingsSection section(SettingsSectionType::Proxy, nullptr);
        // An empty SettingsConfig carries no session. The proxy section must fill even so, unlike
        // the credentials section in the last test.
        section.populate(&provider, SettingsConfig());
        // value(0) gives a null pointer for an empty list, where at(0) would assert, so a section
        // without items fails at the check below and does not crash.
        auto* proxy = qobject_cast<ProxySelectionItem*>(section.getItems().value(0));
        QVERIFY(proxy);
        QCOMPARE(proxy->getDescription(), QString("Restart this application for changes to take effect."));
        QVERIFY(proxy->isNoProxy());
        // Switching off a choice that was not selected must not change the mode: only a true
        // selects.
        proxy->setSystemProxy(false);
        QVERIFY(proxy->isNoProxy());
        proxy->setClientProxy(true);
        // The chosen mode is stored as a number, and the client proxy's is 2. Existing settings
        // depend on it, so the number has to stay the same.
        QCOMPARE(proxySettings().value(Keys::ProxyMode), QVariant(2));
        QVERIFY(proxy->isClientProxy() && !proxy->isNoProxy());
        // A second item, made after the choice, starts out as client proxy, which shows that the
        // mode is read back from the settings and not held by the first item alone.
        QVERIFY(ProxySelectionItem(&provider, SettingsItemTextId::ProxyRestartText, nullptr).isClientProxy());
    }

    void proxyAddressesAreStoredAsEnteredAndPortsTakeDigitsOnly()
    {
        AdvancedPageHandler provider(nullptr);
        ProxySelectionItem proxy(&provider, SettingsItemTextId::ProxyRestartText, nullptr);
        QSignalSpy server(&proxy, &ProxySelectionItem::serverChanged);
        QSignalSpy port(&proxy, &ProxySelectionItem::portChanged);
        proxy.setServer("proxy.example");
        proxy.setServer("proxy.example");
        // Storing the same address again still sends serverChanged, so two calls give two signals.
        QCOMPARE(server.count(), 2);
        QCOMPARE(proxySettings().value(Keys::ProxyServer), QVariant("proxy.example"));

        proxy.setPort("8080");
        // One letter makes the whole text invalid. It is not cut down to "800": the port stays
        // "8080". portChanged is sent all the same, the second time with the kept "8080", so that
        // a field still showing "80a0" can go back to the stored port.
        proxy.setPort("80a0");
        QCOMPARE(proxy.getPort(), QString("8080"));
        QCOMPARE(port.count(), 2);
        QCOMPARE(port.last().at(0), QVariant("8080"));
        // No secure port has been stored yet, so refusing "x" leaves the value empty.
        proxy.setSecurePort("x");
        QCOMPARE(proxy.getSecurePort(), QString());
        proxy.setSecureServer("secure.example");
        proxy.setSecurePort("8443");
        QCOMPARE(proxySettings().value(Keys::SecureProxyServer), QVariant("secure.example"));
        QCOMPARE(proxySettings().value(Keys::SecureProxyPort), QVariant("8443"));
        // exactMatch needs the whole text to fit, so "12a" fails although it begins with digits.
        QVERIFY(proxy.getPortValidatorRegExp().exactMatch("123"));
        QVERIFY(!proxy.getPortValidatorRegExp().exactMatch("12a"));
    }

    void theAccountsCredentialsAreShownReadOnly()
    {
        // The configuration address shows only when the program has one.
        {
            // This page lives in a block of its own and is gone before the address is stored, so
            // it shows the section as it is without one.
            CredentialsPage page;
            SettingsSection* section = page.populate(SettingsSectionType::Credentials);
            QVERIFY(!Fixture::textIdsOf(section).contains(SettingsItemTextId::DMUrl));
        }
        Zelcor::Setting::Settings application(SettingKey::Application);
        application.setValue(Keys::ConfigurationUrl, QStringLiteral("https://config.velmora.test/demo"));
        CredentialsPage page;
        SettingsSection* section = page.populate(SettingsSectionType::Credentials);
        // Two items carry the DMUrl text id, and the address is the value of the second, so it is
        // fetched by position and not by id.
        const QString shownAddress = section->getItems().at(1)->getValue();
        // The address is emptied before anything is compared. A failing QCOMPARE leaves the
        // function at once, and init() does not reset the application settings, so a later test
        // would otherwise find the address.
        application.setValue(Keys::ConfigurationUrl, QString());
        QCOMPARE(shownAddress, QStringLiteral("https://config.velmora.test/demo"));
        using T = SettingsItemTextId;
        // Only the first six items are compared. What follows them, such as the meeting room's
        // fields, is left to the other tests.
        QCOMPARE(Fixture::textIdsOf(section).mid(0, 6),
            TextIds(
                { T::DMUrl, T::DMUrl, T::SIPCredentials, T::XMPPCredentials, T::QVICredentials, T::LDAPCredentials }));
        auto* sip = qobject_cast<SettingsCredentialItem*>(page.item(section, T::SIPCredentials));
        QVERIFY(sip->isReadOnly());
        QCOMPARE(sip->getUsername(), QString("sip:demo@velmora.test"));
        // The store holds "sip-secret", but the read-only item gives out an empty password: the
        // user name is shown, the password is not.
        QCOMPARE(sip->getPassword(), QString());
        QCOMPARE(sip->getDescription(), QString("SIP"));
        auto* ldap = qobject_cast<SettingsCredentialItem*>(page.item(section, T::LDAPCredentials));
        // The directory's pair is the one the user enters here, so its item can be edited although
        // nothing is stored for it yet.
        QVERIFY(!ldap->isReadOnly());
        QCOMPARE(ldap->getDescription(), QString("Corporate Directory (LDAP)"));
        QVERIFY(section->getItems().at(1)->isReadOnly());
    }

    void theDirectorysPairIsSavedOnlyWhenCommitted()
    {
        CredentialsPage page;
        auto* ldap = qobject_cast<SettingsCredentialItem*>(
            page.item(page.populate(SettingsSectionType::Credentials), SettingsItemTextId::LDAPCredentials));
        // The spy has to be in place before the first commit, as it records only signals sent
        // after it is made.
        QSignalSpy told(&page.session, &Zelcor::Sessions::SessionManagerBase::credentialsChanged);
        ldap->commit("ann", "Dir-Pass-1");
        CredentialsData stored;
        QVERIFY(page.credentials.getCurrentCredentials(Zelcor::Utils::Credentials::Ldap, stored));
        QCOMPARE(stored.getUsername(), QString("ann"));
        QCOMPARE(stored.getPassword(), QString("Dir-Pass-1"));
        QCOMPARE(told.count(), 1);
        // The signal's third argument tells which type of credentials changed, here the
        // directory's.
        QCOMPARE(told.at(0).at(2), QVariant(int(Zelcor::Utils::Credentials::Ldap)));

        // Changing one half alone stores nothing until the pair is committed.
        ldap->setUsername("bob");
        // Had the name been stored by itself, "bob" would now be paired with ann's password. Here
        // the password is seen to be unchanged, and the name is checked further down.
        QVERIFY(page.credentials.getCurrentCredentials(Zelcor::Utils::Credentials::Ldap, stored));
        QCOMPARE(stored.getPassword(), QString("Dir-Pass-1"));
        // A password without a user name is never kept.
        ldap->commit(QString(), "orphan");
        QVERIFY(page.credentials.getCurrentCredentials(Zelcor::Utils::Credentials::Ldap, stored));
        // The name is neither "bob" nor empty, so this covers both the uncommitted user name and
        // the refused commit.
        QCOMPARE(stored.getUsername(), QString("ann"));
        // Still only the first commit has been announced: a change that is not stored sends no
        // signal.
        QCOMPARE(told.count(), 1);
    }

    void theMeetingRoomsPinsLiveInTheCredentialStore()
    {
        // Stored before the page is populated, so that the field starts out with it. The part from
        // the "@" on is to be left out when the stored number is shown.
        m_UserSettings.settings().setValue(Keys::MyRoomDialInNumber, "+4930123@extensionOnly");
        // Configuration value 84 hides the meeting room when true, and 92 makes its fields
        // read-only. With both false the fields are there and can be edited.
        CredentialsPage page({ { 84, false }, { 92, false } });
        // The server's data further down is sent through this controller, so the test cannot go on
        // without it.
        QVERIFY(page.session.myroomController());
        SettingsSection* section = page.populate(SettingsSectionType::Credentials);
        SettingsItem* dialIn = page.item(section, SettingsItemTextId::MyRoomDialInNumber);
        SettingsItem* hostPin = page.item(section, SettingsItemTextId::MyRoomHostPin);
        QVERIFY(page.item(section, SettingsItemTextId::CallBridge));
        QCOMPARE(dialIn->getValue(), QString("+4930123"));
        QVERIFY(!hostPin->isReadOnly());

        hostPin->setValue("4711");
        QCOMPARE(hostPin->getValue(), QString("4711"));
        QCOMPARE(page.credentials.secret("myRoom/hostPin"), QString("4711"));
        // Neither in the user's settings nor in clear in the credential store.
        QFile userSettings(Zelcor::Setting::Settings::filePath(SettingKey::User));
        if (userSettings.open(QIODevice::ReadOnly))
            QVERIFY(!userSettings.readAll().contains("4711"));
        QFile sealed(page.folder.filePath("credentials_encrypted.db"));
        // Setting the PIN must have written the store at once. If the file were missing here, the
        // search for the clear text would prove nothing.
        QVERIFY(sealed.open(QIODevice::ReadOnly));
        QVERIFY(!sealed.readAll().contains("4711"));

        dialIn->setValue("+4930999");
        QCOMPARE(m_UserSettings.settings().value(Keys::MyRoomDialInNumber), QVariant("+4930999"));

        // The server's data is shown unchanged and not stored.
        emit page.session.myroomController()->conferenceDataChanged(
            "bridge", "+49301@extensionOnly", "111", "222", "333");
        // The server's number keeps its "@extensionOnly", whereas the stored number was shown
        // without it.
        QCOMPARE(dialIn->getValue(), QString("+49301@extensionOnly"));
        // The last three arguments are the PINs, and the host's is the middle one: "222", not
        // "111".
        QCOMPARE(hostPin->getValue(), QString("222"));
        // Showing the server's PIN must not replace the one the user saved, so the store still has
        // "4711".
        QCOMPARE(page.credentials.secret("myRoom/hostPin"), QString("4711"));
    }

    // A PIN is checked as it is typed (the field's validator) and again when it is stored: what
    // does not fit is refused, and no value can make the credential store unreadable.
    void thePinsTakeShortDigitStringsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        QTest::newRow("digits") << "0815" << true;
        // Sixteen digits are the most a PIN may have. This row and the next hold the limit from
        // both sides, so a changed limit fails one of them.
        QTest::newRow("sixteen digits") << QString(16, '9') << true;
        QTest::newRow("seventeen digits") << QString(17, '9') << false;
        QTest::newRow("a letter") << "12a4" << false;
        // Made of digits only, so it is the length alone that has it refused.
        QTest::newRow("a pasted page") << QString(40000, '7') << false;
        // Empty text counts as valid, since it is how a PIN is removed: the stored "1111" then
        // becomes empty.
        QTest::newRow("empty clears it") << QString() << true;
    }
    void thePinsTakeShortDigitStringsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        CredentialsPage page({ { 84, false }, { 92, false } });
        // An earlier PIN lets a refusal be told from a deletion. After "12a4" the store must still
        // say "1111", and after "0815" it must say "0815".
        page.credentials.setSecret("myRoom/pin1", "1111");
        page.credentials.rememberPassword("demo", "demo");
        SettingsSection* section = page.populate(SettingsSectionType::Credentials);
        for (auto textId :
            { SettingsItemTextId::MyRoomHostPin, SettingsItemTextId::MyRoomPin1, SettingsItemTextId::MyRoomPin2 }) {
            SettingsItem* pin = page.item(section, textId);
            // The validator has to agree with the store on every row, or a field would let a user
            // type a PIN that is then dropped.
            QCOMPARE(pin->getValidatorRegExp().exactMatch(typed), taken);
            // The value is set even when the validator has turned it down, because setValue can be
            // called without any typing and must refuse by itself.
            pin->setValue(typed);
        }
        QCOMPARE(page.credentials.secret("myRoom/pin1"), taken ? typed : QString("1111"));
        // A new start reads the store whole.
        CredentialsManager again(
            page.folder.filePath("credentials_encrypted.db"), page.folder.filePath("credentials.dat"));
        // The second manager opens the files while the first still exists, so everything must
        // already be on disk and not wait for the first one's destructor.
        QVERIFY(again.load());
        QCOMPARE(again.secret("myRoom/pin1"), page.credentials.secret("myRoom/pin1"));
        // The store itself refuses what would grow it beyond its reader's limit, and keeps what it had.
        QVERIFY(!page.credentials.setSecret("myRoom/other", QString(70000, '7')));
        QCOMPARE(page.credentials.secret("myRoom/other"), QString());
        QFileInfo sealed(page.folder.filePath("credentials_encrypted.db"));
        QVERIFY(sealed.size() <= CredentialsManager::MaximumFileSize);
    }

    // The directory's credentials come back with the next sign-in of the same user.
    void theDirectorysPairSurvivesARestart()
    {
        CredentialsPage page;
        auto* ldap = qobject_cast<SettingsCredentialItem*>(
            page.item(page.populate(SettingsSectionType::Credentials), SettingsItemTextId::LDAPCredentials));
        ldap->commit("ann", "Dir-Pass-1");
        // The next start reads the same store and signs the same user in.
        CredentialsManager restarted(
            page.folder.filePath("credentials_encrypted.db"), page.folder.filePath("credentials.dat"));
        // Loading comes before the sign-in, because the directory's pair has to be read from the
        // file before it can be matched with the user.
        QVERIFY(restarted.load());
        UserCredentials signIn;
        // This sign-in brings only the service's credentials, so a directory pair found afterwards
        // must come from the file.
        signIn.setCredentials(Zelcor::Utils::Credentials::ServiceId, CredentialsData("demo", "demo"));
        restarted.setUserCredentials(signIn);
        CredentialsData stored;
        QVERIFY(restarted.getCurrentCredentials(Zelcor::Utils::Credentials::Ldap, stored));
        QCOMPARE(stored.getUsername(), QString("ann"));
        QCOMPARE(stored.getPassword(), QString("Dir-Pass-1"));
        // Sealed: not in clear in the file.
        QFile sealed(page.folder.filePath("credentials_encrypted.db"));
        QVERIFY(sealed.open(QIODevice::ReadOnly));
        QVERIFY(!sealed.readAll().contains("Dir-Pass-1"));
        // Another user of the same folder does not get them.
        UserCredentials other;
        // The same manager now gets a different service user. Its file still belongs to "demo", so
        // this shows that the pair is tied to the user and not just to the folder.
        other.setCredentials(Zelcor::Utils::Credentials::ServiceId, CredentialsData("bruno", "x"));
        restarted.setUserCredentials(other);
        // Only the return value counts here, as "stored" was already filled by the call above.
        QVERIFY(!restarted.getCurrentCredentials(Zelcor::Utils::Credentials::Ldap, stored));
    }

    void theConfigurationHidesOrFreezesTheMeetingRoom_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("readOnly");
        // Id 0 matches neither setting, so both are false and this row shows the plain case.
        QTest::newRow("shown") << 0 << true << false;
        QTest::newRow("hidden") << 84 << false << false;
        QTest::newRow("read-only") << 92 << true << true;
    }

    void theConfigurationHidesOrFreezesTheMeetingRoom()
    {
        QFETCH(int, id);
        QFETCH(bool, present);
        QFETCH(bool, readOnly);
        // Both settings are always given, and the row's id turns on at most one: 84 gives { 84:
        // true, 92: false }, and 92 the reverse.
        CredentialsPage page({ { 84, id == 84 }, { 92, id == 92 } });
        SettingsSection* section = page.populate(SettingsSectionType::Credentials);
        for (auto textId : { SettingsItemTextId::MyRoomDialInNumber, SettingsItemTextId::MyRoomHostPin,
                 SettingsItemTextId::MyRoomPin1, SettingsItemTextId::MyRoomPin2 }) {
            SettingsItem* field = page.item(section, textId);
            // A hidden field is not made at all, so looking it up gives null. Whether it is
            // read-only can be asked only of a field that exists.
            QCOMPARE(bool(field), present);
            if (field)
                QCOMPARE(field->isReadOnly(), readOnly);
        }
        QCOMPARE(bool(page.item(section, SettingsItemTextId::CallBridge)), present);
    }

    // Read-only fields without a value are hidden: their heading shows only once one has a value.
    void aReadOnlyMeetingRoomHeadsOnlyTheValuesItShows()
    {
        // With 92 set and no dial-in number or PIN, none of the fields has anything to show.
        m_UserSettings.settings().setValue(Keys::MyRoomDialInNumber, QString());
        CredentialsPage page({ { 84, false }, { 92, true } });
        SettingsSection* section = page.populate(SettingsSectionType::Credentials);
        SettingsItem* heading = page.item(section, SettingsItemTextId::CallBridge);
        QVERIFY(heading);
        // The heading exists from the start but has no text. It cannot be left out, since values
        // may arrive while the page is open.
        QCOMPARE(heading->getDescription(), QString());

        QSignalSpy announced(heading, &SettingsItem::descriptionChanged);
        emit page.session.myroomController()->conferenceDataChanged("bridge", "+15550600", "4711", "2468", "1357");
        // The number and three PINs arrive together, yet the heading changes from empty to its
        // text just once, so it is announced once and not per field.
        QCOMPARE(announced.count(), 1);
        QCOMPARE(heading->getDescription(), QStringLiteral("Call bridge"));
        QCOMPARE(page.item(section, SettingsItemTextId::MyRoomDialInNumber)->getValue(), QStringLiteral("+15550600"));

        // Editable fields show without a value, and so does their heading.
        CredentialsPage editable({ { 84, false }, { 92, false } });
        SettingsSection* editableSection = editable.populate(SettingsSectionType::Credentials);
        QCOMPARE(editable.item(editableSection, SettingsItemTextId::CallBridge)->getDescription(),
            QStringLiteral("Call bridge"));
    }

    void withoutASessionTheCredentialsSectionStaysEmpty()
    {
        AdvancedPageHandler provider(nullptr);
        SettingsSection section(SettingsSectionType::Credentials, nullptr);
        // Without a session there is no account to show. Populating must cope with that and add no
        // items, not even the headings.
        section.populate(&provider, SettingsConfig());
        QVERIFY(section.getItems().isEmpty());
    }

private:
    // One folder serves the whole test class. init() empties it between tests, so a test must
    // store the values it needs before it builds its page.
    TestSupport::UserSettingsFolder m_UserSettings;
};

QTEST_MAIN(TestAdvancedCredentials)
#include "tst_advanced_credentials.moc"
