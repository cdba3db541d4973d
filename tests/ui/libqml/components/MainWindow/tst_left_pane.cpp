// The main window's left pane: its buttons in their configured order, the Ostrel button only while
// the view is switched on, and banners that come and go with the limit of open communications.

#include "configured_session.h"

#include "Models/error_info_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "libqml/components/MainWindow/left_pane.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using Models::LeftPaneButtonsModel;
using QML::LeftPane;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Checks a LeftPane through the rows of its button and error models, with this helper listing the
// button types in row order. Each test builds its own session and pane on the stack, the pane
// last, so that it is destroyed before what it points to. The switch for the Ostrel view is an
// application setting outside those objects, so cleanup() turns it on again after each test.
QList<int> buttonTypes(const QAbstractItemModel* model)
{
    QList<int> types;
    for (int row = 0; row < model->rowCount(); ++row)
        types << model->index(row, 0).data(LeftPaneButtonsModel::ButtonTypeRole).toInt();
    return types;
}

Zelcor::Setting::Settings applicationSettings()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application);
}

} // namespace

class TestLeftPane : public QObject
{
    Q_OBJECT

private slots:
    // Also runs after a failed check, which could otherwise leave the view switched off for the
    // next test.
    void cleanup() { applicationSettings().setValue(Zelcor::Setting::Keys::OstrelViewEnabled, true); }

    void buttonsInTheirOrderTheOstrelButtonWhileItsViewIsOn()
    {
        // Position 1 leaves row 0 to the contacts button, which is checked below.
        Fixture::ConfiguredSession session({ { Ids::OstrelEnabled, true }, { Ids::OstrelButtonPosition, 1 } });
        LeftPane pane(&session, nullptr, nullptr);
        QAbstractItemModelTester tester(pane.sortedButtons(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(buttonTypes(pane.sortedButtons()).contains(LeftPaneButtonsModel::OstrelButton));
        QCOMPARE(buttonTypes(pane.sortedButtons()).value(0), int(LeftPaneButtonsModel::ContactsButton));

        applicationSettings().setValue(Zelcor::Setting::Keys::OstrelViewEnabled, false);
        // The test calls this after writing the setting, to make the pane look at the new value.
        pane.ostrelEnabledChanged();
        QVERIFY(!buttonTypes(pane.sortedButtons()).contains(LeftPaneButtonsModel::OstrelButton));
        // The button stays in the full list and is only filtered out of the sorted one, so the two
        // differ by exactly one row.
        QCOMPARE(pane.sortedButtons()->rowCount(), pane.buttons()->rowCount() - 1);
        applicationSettings().setValue(Zelcor::Setting::Keys::OstrelViewEnabled, true);
        pane.ostrelEnabledChanged();
        QCOMPARE(pane.sortedButtons()->rowCount(), pane.buttons()->rowCount());
    }

    void theCommunicationLimitRaisesAndClearsItsBanner()
    {
        Fixture::ConfiguredSession session({ { Ids::XmppEnabled, true } });
        Zelcor::Actions::CommsSessionWatcherEnabler watcher(1);
        LeftPane pane(&session, &watcher, nullptr);
        QAbstractItemModelTester tester(pane.errors(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Banners that are there from the start are counted first, so the test depends only on the
        // one the limit adds.
        const int before = pane.errors()->rowCount();
        // The watcher was built with 1, so a count of 2 is over the limit and a count of 0 is back
        // under it.
        watcher.setSessionCount(2);
        QCOMPARE(pane.errors()->rowCount(), before + 1);
        watcher.setSessionCount(0);
        QCOMPARE(pane.errors()->rowCount(), before);
    }

    void withoutSessionNothing()
    {
        // Without a session the models must still exist, as they are used without a null check,
        // and have no rows.
        LeftPane pane(nullptr, nullptr, nullptr);
        QCOMPARE(pane.buttons()->rowCount(), 0);
        QCOMPARE(pane.sortedButtons()->rowCount(), 0);
        QCOMPARE(pane.errors()->rowCount(), 0);
    }
};

QTEST_MAIN(TestLeftPane)
#include "tst_left_pane.moc"
