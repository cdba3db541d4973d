// The contact lists' order and offline filter: each choice is stored as the user's setting and
// reaches the session's contacts, and each change is announced once; without a session the order
// stays as it is.

#include "simulated_session.h"
#include "user_settings_folder.h"

#include "Utils/Selection/contact_selection_handler.h"
#include "libqml/components/MainWindow/contact_order.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/helper.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using QML::ContactOrder;
using TestSupport::SimulatedSession;
namespace Keys = Zelcor::Setting::Keys;

// Makes a fresh ContactOrder in each test and follows a choice to the places it must arrive: the
// stored settings, the session's contacts and the change signal. The demo session is started once
// and shared, while the settings are cleared before every test. The session itself is not reset in
// between, so a test must set the state it checks.
class TestContactOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->startWithRosters());
    }
    void init() { m_Settings.clear(); }
    void cleanupTestCase() { m_Simulated.reset(); }

    void theOrderIsStoredAndReachesTheSession_data()
    {
        QTest::addColumn<bool>("lastName");
        QTest::addColumn<QString>("field");
        QTest::newRow("last name") << true << QStringLiteral("last name");
        QTest::newRow("first name") << false << QStringLiteral("first name");
    }
    void theOrderIsStoredAndReachesTheSession()
    {
        QFETCH(bool, lastName);
        QFETCH(QString, field);
        // The empty braces hand over no lists and no selection handler; the order must still be
        // stored and reach the session without them.
        ContactOrder order(session(), {}, nullptr);
        QSignalSpy changed(&order, &ContactOrder::primarySortFieldChanged);
        order.setPrimarySortField(lastName, QStringLiteral("contactsView"));
        QCOMPARE(m_Settings.settings().value(Keys::PrimarySortField).toString(), field);
        QCOMPARE(Zelcor::Models::Helper::getPrimarySortField(session()), field);
        QCOMPARE(changed.count(), 1);
    }

    void withoutSessionTheOrderStays()
    {
        ContactOrder order(nullptr, {}, nullptr);
        QSignalSpy changed(&order, &ContactOrder::primarySortFieldChanged);
        order.setPrimarySortField(true, QStringLiteral("contactsView"));
        order.furiganaSelectedChanged();
        // init cleared the settings, so a key found here could only have been written by the calls
        // above.
        QVERIFY(!m_Settings.settings().contains(Keys::PrimarySortField));
        QCOMPARE(changed.count(), 0);
    }

    // Hiding offline contacts filters the session's groups and clears the contact selection, whose
    // rows may go; showing them again lifts the filter.
    void offlineContactsAreFilteredAndTheSelectionCleared()
    {
        // Three plain rows are enough, since only the clearing of the selection is checked on
        // them. The filter is checked on the session's own groups model.
        QStandardItemModel rows(3, 1);
        QItemSelectionModel selection(&rows);
        Utils::ContactSelectionHandler handler(&rows, &selection, session()->contactsManager(), nullptr);
        // Only the fourth place is filled, the selection handler; the three before it may be null.
        ContactOrder order(session(), { nullptr, nullptr, nullptr, &handler }, nullptr);
        Zelcor::Models::Groups* groups = session()->contactsManager()->getGroupsModel();
        QSignalSpy changed(&order, &ContactOrder::showOfflineContactsChanged);

        // Without a selected row to begin with, the later check for an empty selection would prove
        // nothing.
        selection.select(rows.index(1, 0), QItemSelectionModel::Select);
        order.setShowOfflineContacts(false);
        QVERIFY(!order.showsOfflineContacts());
        QCOMPARE(groups->filter(), int(Zelcor::Models::Groups::HideOffline));
        QCOMPARE(m_Settings.settings().value(Keys::ShowOfflineContacts).toBool(), false);
        // No row was removed from the model, so the selection can only have been cleared on
        // purpose.
        QVERIFY(!selection.hasSelection());

        order.setShowOfflineContacts(true);
        QVERIFY(order.showsOfflineContacts());
        QCOMPARE(groups->filter(), int(Zelcor::Models::Groups::ShowAll));
        QCOMPARE(m_Settings.settings().value(Keys::ShowOfflineContacts).toBool(), true);
        // One signal for hiding and one for showing again.
        QCOMPARE(changed.count(), 2);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }

    // Declared before the session, so the settings folder is set up first and destroyed last.
    TestSupport::UserSettingsFolder m_Settings;
    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestContactOrder)
#include "tst_contact_order.moc"
