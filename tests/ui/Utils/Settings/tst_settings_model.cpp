// The settings model builds the pages a run mode and the server configuration call for,
// replaces one page in its row, remembers the active page across a closed view, steps through
// its neighbours and drops a page that loses its last section.

#include "Utils/Settings/PageContentProviders/page_content_provider_factory.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "configuration_session.h"
#include "idle_call_controller.h"
#include "recording_provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fixture::RecordingProvider;
using Fixture::RecordingProviders;
using Utils::Settings::PageContentProviderFactory;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPage;
using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;

using PageList = QList<int>;

namespace {

// Reads the page types row by row through data() and TypeRole, as a view would, so a comparison
// with the result checks the order of the rows as well as which pages are present.
PageList typesOf(const SettingsModel& model)
{
    PageList types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.data(model.index(row), SettingsModel::TypeRole).toInt();
    return types;
}

// Counts the rows whose ActiveRole is true. The tests expect 1 while a page is active or
// remembered and 0 when the activated type has no page; a 2 would mean that the row left behind
// was not cleared.
int activeRows(const SettingsModel& model)
{
    int active = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        active += model.data(model.index(row), SettingsModel::ActiveRole).toBool() ? 1 : 0;
    return active;
}

} // namespace

// Drives one SettingsModel per test through createPages(), addPage() and activatePage(), then
// reads the outcome back from the roles, the signals and the activity the recording providers
// keep. The model is a member while providers and sessions are locals of the test, so the model
// outlives them and is destroyed in cleanup().
class TestSettingsModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsModel> m_Model;
    // Listens to the model's signals and checks that its rows stay consistent while pages are
    // added, replaced and removed. Declared after m_Model, so it would also be destroyed before
    // the model it watches.
    std::unique_ptr<QAbstractItemModelTester> m_Tester;

private slots:
    // Qt Test calls this before each test function and before each data row, so no active page
    // carries over from one row to the next. The tester is attached while the model is still empty
    // and therefore sees the first createPages() too; in QtTest mode an inconsistency counts as a
    // test failure.
    void init()
    {
        m_Model = std::make_unique<SettingsModel>(nullptr, nullptr);
        m_Tester = std::make_unique<QAbstractItemModelTester>(
            m_Model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester works on the model it was given, so it goes first.
        m_Tester.reset();
        m_Model.reset();
    }

    // The program as it stands: pages whose provider is still missing stay listed as empty.
    void pagesFollowRunModeAndConfiguration_data()
    {
        // The mode selects how the configuration is made: 1 from a session, 2 from a call
        // controller plus the session's config(), anything else the default, signed-out one. The
        // values are configuration ids with their settings, and the pages are listed in the
        // expected row order.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<PageList>("pages");

        using P = SettingsPageType;
        // Without a session General and Advanced are what remains, in that order.
        QTest::newRow("signed out") << 0 << QVariantMap() << PageList { P::General, P::Advanced };
        // A session whose server keeps no call services for it has no Incoming Calls page.
        QTest::newRow("signed in, calls, voicemail hidden")
            << 1 << QVariantMap { { "143", true }, { "226", true }, { "243", true }, { "141", QStringLiteral("hide") } }
            << PageList { P::General, P::Media, P::Advanced };
        // A session of a configuration only has no call services, voicemail settings, busy lamps or
        // add-in connectors: the pages that show them are left empty and dropped.
        QTest::newRow("signed in, voicemail form spelled otherwise")
            << 1 << QVariantMap { { "243", true }, { "141", QStringLiteral("Hide") } }
            << PageList { P::General, P::Advanced };
        // Being signed in adds no page by itself: with an empty configuration the list equals the
        // signed-out one.
        QTest::newRow("signed in, nothing configured") << 1 << QVariantMap() << PageList { P::General, P::Advanced };
        QTest::newRow("signed in, add-ins")
            << 1 << QVariantMap { { "346", true } } << PageList { P::General, P::Advanced };
        // The Audio/Video page fills its sections: without calls it has nothing to show.
        QTest::newRow("call controller") << 2 << QVariantMap() << PageList { P::Advanced };
        // Differs from the row above in id 111 alone, which brings Media in front of Advanced.
        // General is missing from both call controller rows.
        QTest::newRow("call controller with calls")
            << 2 << QVariantMap { { "111", true } } << PageList { P::Media, P::Advanced };
    }

    void pagesFollowRunModeAndConfiguration()
    {
        QFETCH(int, mode);
        QFETCH(QVariantMap, values);
        QFETCH(PageList, pages);

        // QVariantMap has string keys while the session takes numeric ids, so "143" becomes 143
        // here. A key in the data rows has to be a plain number, because toInt() turns other text
        // into 0.
        QMap<int, QVariant> configuration;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            configuration.insert(it.key().toInt(), it.value());
        // Built in all modes, because mode 2 borrows its config() although it does not sign in
        // with the session.
        Fixture::ConfigurationSession session(configuration);
        Fixture::IdleCallController callController;
        const SettingsConfig config = mode == 1 ? SettingsConfig(&session)
            : mode == 2                         ? SettingsConfig(&callController, session.config())
                                                : SettingsConfig();
        // Connected before createPages(), since the signal is expected during that call and the
        // count is read without running the event loop.
        QSignalSpy collected(m_Model.get(), &SettingsModel::itemsCollected);
        m_Model->createPages(config, false);
        QCOMPARE(typesOf(*m_Model), pages);
        // A signed-in build reports its collected items exactly once, even when the configuration
        // is empty; the other modes do not report at all.
        QCOMPARE(collected.count(), mode == 1 ? 1 : 0);
        // Pages whose provider is not part of the program yet are kept all the same.
        for (const SettingsPage* page : m_Model->pages())
            QCOMPARE(page->hasContentProvider(), PageContentProviderFactory::hasProvider(page->getType()));
    }

    // Uses a session with an empty configuration, so the page list has to shrink to the two pages
    // that still get sections from the recording providers.
    void aProviderThatAddsNothingRemovesItsPage()
    {
        RecordingProviders providers;
        Fixture::ConfigurationSession session(QMap<int, QVariant> {});
        m_Model->createPages(SettingsConfig(&session), false);
        // Services lists no section without its configuration ids.
        QCOMPARE(typesOf(*m_Model), (PageList { SettingsPageType::General, SettingsPageType::Advanced }));
    }

    // Replaces the active General page, then adds two pages that have nothing to show. The first
    // step must keep the row and move the active state to the new object; the other two must leave
    // the rows as they are.
    void addPageReplacesInPlaceOrAppends()
    {
        RecordingProviders providers;
        m_Model->createPages(SettingsConfig(), false);
        // General has to be active before it is replaced, otherwise the replacement would give the
        // open view no reason to change.
        m_Model->activatePage(SettingsPageType::General);
        // Guarded: the new page may take the address of the old one once that is deleted.
        const QPointer<QObject> old = m_Model->getActivePage();
        QVERIFY(old);
        // Created after the activation above, so the single signal expected below can come only
        // from the replacement.
        QSignalSpy active(m_Model.get(), &SettingsModel::activePageChanged);

        m_Model->addPage(SettingsConfig(), SettingsPageType::General, true);
        QCOMPARE(typesOf(*m_Model), (PageList { SettingsPageType::General, SettingsPageType::Advanced }));
        auto* general = qobject_cast<SettingsPage*>(m_Model->getActivePage());
        QVERIFY(general && (!old || general != old.data()));
        // The open view follows the new page: it now has the Login section.
        QCOMPARE(active.count(), 1);
        // The last argument of addPage() was true here and false in createPages(), which takes
        // General from Language alone to Language and Login.
        QCOMPARE(general->getSections().size(), 2);
        QCOMPARE(activeRows(*m_Model), 1);

        // Signed out, neither Services nor Voicemail ends up with a section, so asking for them by
        // hand adds no row either.
        m_Model->addPage(SettingsConfig(), SettingsPageType::Services, false);
        QCOMPARE(typesOf(*m_Model), (PageList { SettingsPageType::General, SettingsPageType::Advanced }));
        m_Model->addPage(SettingsConfig(), SettingsPageType::Voicemail, false);
        QCOMPARE(typesOf(*m_Model), (PageList { SettingsPageType::General, SettingsPageType::Advanced }));
    }

    // Closing a view is activatePage(Invalid). That clears the current type but keeps the page in
    // memory, so a view opened later can return to it.
    void closingAndReopeningTellsTheProviders()
    {
        RecordingProviders providers;
        m_Model->createPages(SettingsConfig(), false);
        RecordingProvider* general = providers.provider(SettingsPageType::General);
        RecordingProvider* advanced = providers.provider(SettingsPageType::Advanced);
        m_Model->activatePage(SettingsPageType::Advanced);
        // Drops what the first activation recorded, so the lists compared at the end start with
        // the closing.
        general->activity.clear();
        advanced->activity.clear();

        m_Model->activatePage(SettingsPageType::Invalid);
        // Still remembered for the next opening.
        QCOMPARE(m_Model->activePageType(), SettingsPageType::Invalid);
        // Three answers differ on purpose after closing: activePageType() is Invalid, while
        // rememberedPageType() and getActivePage() still give Advanced, and its row stays marked.
        QCOMPARE(m_Model->rememberedPageType(), SettingsPageType::Advanced);
        QCOMPARE(m_Model->getActivePage()->property("type").toInt(), int(SettingsPageType::Advanced));
        QCOMPARE(activeRows(*m_Model), 1);
        // Reopens from the type of the page that getActivePage() still returns, without naming
        // Advanced.
        m_Model->activatePage(m_Model->getActivePage()->property("type").toInt());
        // Closing tells both providers false, and reopening tells Advanced true and General false
        // again. Advanced therefore records false, true and General false, false: a page hears of
        // a change even when its own state stays the same.
        QCOMPARE(advanced->activity, (QList<bool> { false, true }));
        QCOMPARE(general->activity, (QList<bool> { false, false }));
        QCOMPARE(activeRows(*m_Model), 1);
        // Row 1 is Advanced, since General takes row 0.
        QVERIFY(m_Model->data(m_Model->index(1), SettingsModel::ActiveRole).toBool());
    }

    // Separates a number that is no page type, which is ignored, from a real type that has no page
    // in this model, which clears the active page.
    void unknownOrMissingPages()
    {
        RecordingProviders providers;
        m_Model->createPages(SettingsConfig(), false);
        m_Model->activatePage(SettingsPageType::General);
        QSignalSpy active(m_Model.get(), &SettingsModel::activePageChanged);
        m_Model->activatePage(42);
        // No signal and no change of page: 42 is rejected before it touches the state.
        QCOMPARE(active.count(), 0);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::General);

        // A type the model did not build: remembered as nothing, the view shows no sections.
        m_Model->activatePage(SettingsPageType::Voicemail, SettingsSectionType::Voicemail);
        // The spy still stood at 0 after 42, so this one signal belongs to the Voicemail request.
        QCOMPARE(active.count(), 1);
        QVERIFY(!m_Model->getActivePage());
        QCOMPARE(activeRows(*m_Model), 0);
        // The model has two rows, so row 5 is out of range and data() has to answer with an empty
        // QVariant.
        QCOMPARE(m_Model->data(m_Model->index(5), SettingsModel::TitleRole), QVariant());
    }

    // Walks the row order General, Advanced. With no active page the next one is the first row and
    // there is no previous one; at either end the answer is Invalid, so stepping does not wrap
    // around.
    void neighbouringPages()
    {
        m_Model->createPages(SettingsConfig(), false);
        QCOMPARE(m_Model->nextPageType(), int(SettingsPageType::General));
        QCOMPARE(m_Model->prevPageType(), int(SettingsPageType::Invalid));
        m_Model->activatePage(SettingsPageType::General);
        QCOMPARE(m_Model->nextPageType(), int(SettingsPageType::Advanced));
        QCOMPARE(m_Model->prevPageType(), int(SettingsPageType::Invalid));
        m_Model->activatePage(SettingsPageType::Advanced);
        QCOMPARE(m_Model->nextPageType(), int(SettingsPageType::Invalid));
        QCOMPARE(m_Model->prevPageType(), int(SettingsPageType::General));
    }

    // Follows one deletion up the chain: the item goes, its section is empty, the page has no
    // section left and the model drops the row. Advanced is active at that moment, so the model
    // must also choose another page.
    void aPageLosingItsLastSectionLeavesTheModel()
    {
        RecordingProviders providers;
        // With an empty recipe Proxy gets no item and is dropped, which leaves Troubleshoot as the
        // last section of Advanced.
        providers.setRecipe(SettingsSectionType::Proxy, {});
        m_Model->createPages(SettingsConfig(), false);
        m_Model->activatePage(SettingsPageType::Advanced);
        auto* advanced = qobject_cast<SettingsPage*>(m_Model->getActivePage());
        QVERIFY(advanced);
        // Tracks the page past its removal: the row disappears during the delete below, while the
        // page object may live until the event loop has run.
        QPointer<SettingsPage> guard(advanced);
        delete advanced->getSections().first()->getItems().first();
        QCOMPARE(typesOf(*m_Model), PageList { SettingsPageType::General });
        // The view moves to General.
        QCOMPARE(m_Model->activePageType(), SettingsPageType::General);
        QTRY_VERIFY(guard.isNull());
    }

    // The page is called for from the start but has no items at first. Once its recipe adds one,
    // addPage() must insert it next to Media and not at the end.
    void aPageAddedLaterTakesItsPlaceInTheOrder()
    {
        RecordingProviders providers;
        // Captured by reference, so the recipe registered once behaves differently in the second
        // build after the flag is flipped.
        bool servicesArrived = false;
        providers.setRecipe(SettingsSectionType::IncomingCalls,
            [&servicesArrived](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                if (servicesArrived)
                    provider->addItem(
                        section, Utils::Settings::SettingsItemType::Switch, SettingsItemTextId::DoNotDisturb, parent);
            });
        // The same session serves both builds, which leaves the recipe as the one difference
        // between them.
        Fixture::ConfigurationSession session(QMap<int, QVariant> { { 143, true }, { 226, true } });
        m_Model->createPages(SettingsConfig(&session), false);
        QVERIFY(!typesOf(*m_Model).contains(SettingsPageType::IncomingCalls));
        servicesArrived = true;
        m_Model->addPage(SettingsConfig(&session), SettingsPageType::IncomingCalls, false);
        const PageList pages = typesOf(*m_Model);
        // Checked relative to Media: with General at row 0 and Media at row 1, the new page has to
        // be at row 2.
        QCOMPARE(pages.indexOf(SettingsPageType::IncomingCalls), pages.indexOf(SettingsPageType::Media) + 1);
    }

    // Sends a section type and a text id along with the page type and expects the request to
    // travel through page and section to the one matching item.
    void itemActivationReachesTheItem()
    {
        RecordingProviders providers;
        // Set by the recipe while createPages() runs. It stays null if the section is not built,
        // which the check before the spy catches.
        Utils::Settings::SettingsItem* always = nullptr;
        providers.setRecipe(SettingsSectionType::IncomingCalls,
            [&always](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                always = provider->addItem(section, Utils::Settings::SettingsItemType::InputField,
                    SettingsItemTextId::CallForwardingAlways, parent);
            });
        Fixture::ConfigurationSession session(QMap<int, QVariant> { { 226, true } });
        m_Model->createPages(SettingsConfig(&session), false);
        QVERIFY(always);
        QSignalSpy activations(always, &Utils::Settings::SettingsItem::activated);
        m_Model->activatePage(SettingsPageType::IncomingCalls, SettingsSectionType::IncomingCalls,
            SettingsItemTextId::CallForwardingAlways);
        // Waits, since the activation may arrive only after the event loop has run.
        QTRY_COMPARE(activations.count(), 1);
    }
};

QTEST_MAIN(TestSettingsModel)
#include "tst_settings_model.moc"
