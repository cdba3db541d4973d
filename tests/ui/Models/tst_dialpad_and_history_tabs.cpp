// The call buttons below the dial pad (call actions only, the default one marked and placed where
// the row shows it large) and the filter tabs above the history (calls and voicemail, in the
// configured order).

#include "configured_session.h"

#include "Models/dialpad_buttons_model.h"
#include "Models/timeline_tabs_model.h"
#include "Providers/branded_image_provider.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/action_data.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/models/timeline_filter.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>
#include <vector>

using Models::DialpadButtonsModel;
using Models::TimeLineTabsModel;
using Zelcor::Actions::Action;
using Zelcor::Models::TimelineFilter;
using ConfigValues = QMap<int, QVariant>;
namespace Ids = Zelcor::Configuration::Ids;

class TestDialpadAndHistoryTabs : public QObject
{
    Q_OBJECT
private:
    // As a member it is built before the first test function, when QTEST_MAIN has already created
    // the application, and it is destroyed after cleanupTestCase().
    QML::Style m_Style { true, nullptr };

private slots:
    // Runs once, after the last test function, so the shared image provider remains available to
    // all the tests before it is deleted.
    void cleanupTestCase() { delete Providers::BrandedImageProvider::instance(); }

    void dialpadButtons_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<bool>>("marked");
        // Action 3 is dropped. Of the three that remain, the default action 4 goes in the middle,
        // giving 5, 4, 6 with only the second marked.
        QTest::newRow("three and another")
            << QList<int>({ 6, 4, 5, 3 }) << QList<int>({ 5, 4, 6 }) << QList<bool>({ false, true, false });
        // With two buttons the default leads instead, so 6, 4 is shown as 4, 6.
        QTest::newRow("default and one") << QList<int>({ 6, 4 }) << QList<int>({ 4, 6 })
                                         << QList<bool>({ true, false });
        // A lone button is marked as the default even though it is not action 4.
        QTest::newRow("one") << QList<int>({ 6 }) << QList<int>({ 6 }) << QList<bool>({ true });
        // Without action 4 and with more than one button nothing is marked, and the buttons stay
        // in the order offered.
        QTest::newRow("two without default")
            << QList<int>({ 6, 5 }) << QList<int>({ 6, 5 }) << QList<bool>({ false, false });
    }
    void dialpadButtons()
    {
        QFETCH(QList<int>, offered);
        QFETCH(QList<int>, shown);
        QFETCH(QList<bool>, marked);
        // Owns the actions, while the items hold plain pointers to them. It is declared before the
        // provider and the model, so it is destroyed after both. Each action has its own
        // allocation, so its address stays valid when the vector grows.
        std::vector<std::unique_ptr<Action>> actions;
        QStandardItemModel provider;
        for (int id : offered) {
            actions.push_back(std::make_unique<Action>(nullptr, Zelcor::Actions::ActionData(Action::Id(id))));
            // The id doubles as the item's text, so the loop below can read it back through the
            // model's display role.
            auto* item = new QStandardItem(QString::number(id));
            item->setData(QVariant::fromValue(actions.back().get()), Zelcor::Actions::Provider::ActionRole);
            provider.appendRow(item);
        }
        // A row that holds no action is no call button.
        provider.appendRow(new QStandardItem(QStringLiteral("none")));

        DialpadButtonsModel model;
        model.setSourceModel(&provider);
        model.sort(0, Qt::AscendingOrder);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<int> ids;
        QList<bool> defaults;
        for (int row = 0; row < model.rowCount(); ++row) {
            ids << model.index(row, 0).data().toInt();
            defaults << model.index(row, 0).data(DialpadButtonsModel::IsDefaultActionRole).toBool();
        }
        QCOMPARE(ids, shown);
        QCOMPARE(defaults, marked);
        QCOMPARE(model.roleNames().value(DialpadButtonsModel::IsDefaultActionRole), QByteArray("isDefaultAction"));
    }

    void historyTabs_data()
    {
        QTest::addColumn<ConfigValues>("values");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("orders");
        // With no order configured, calls come first with 1 and voicemail second with 2.
        QTest::newRow("defaults") << ConfigValues({ { Ids::VisualVoicemailEnabled, true } })
                                  << QList<int>({ TimelineFilter::Call, TimelineFilter::VoiceMail })
                                  << QList<int>({ 1, 2 });
        // Calls are fixed at 3, and voicemail, whose order is not set, now reports 1 instead of
        // the 2 it has in the defaults row. The tabs therefore change places.
        QTest::newRow("calls third") << ConfigValues(
            { { Ids::CallsTabOrder, 3 }, { Ids::VisualVoicemailEnabled, true } })
                                     << QList<int>({ TimelineFilter::VoiceMail, TimelineFilter::Call })
                                     << QList<int>({ 1, 3 });
        // On a tie both tabs keep the number 2, and calls come first.
        QTest::newRow("equal orders") << ConfigValues(
            { { Ids::CallsTabOrder, 2 }, { Ids::VoicemailTabOrder, 2 }, { Ids::VisualVoicemailEnabled, true } })
                                      << QList<int>({ TimelineFilter::Call, TimelineFilter::VoiceMail })
                                      << QList<int>({ 2, 2 });
        // Voicemail has an order here but is not enabled. It gets no tab, and its 1 does not keep
        // the calls tab from reporting 1 as well.
        QTest::newRow("no voicemail") << ConfigValues({ { Ids::VoicemailTabOrder, 1 } })
                                      << QList<int>({ TimelineFilter::Call }) << QList<int>({ 1 });
    }
    void historyTabs()
    {
        QFETCH(ConfigValues, values);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, orders);
        // Declared before the model that is given its address, so it outlives that model.
        Zelcor::Configuration::Config config(values);
        TimeLineTabsModel model(&config);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<int> shownTypes;
        QList<int> shownOrders;
        for (int row = 0; row < model.rowCount(); ++row) {
            shownTypes << model.index(row, 0).data(TimeLineTabsModel::FilterTypeRole).toInt();
            shownOrders << model.index(row, 0).data(TimeLineTabsModel::OrderRole).toInt();
            // The direct lookup by row must give the same type as the role does.
            QCOMPARE(model.filterTypeAt(row), shownTypes.last());
        }
        QCOMPARE(shownTypes, types);
        QCOMPARE(shownOrders, orders);
        // Out of range: the first tab's.
        QCOMPARE(model.filterTypeAt(5), types.first());
        // The tooltip falls back in the same way. Where calls are third, the first tab is
        // voicemail, so row 5 gives "VoiceMail"; in the other rows it gives "Calls".
        QCOMPARE(model.getToolTip(5), types.first() == TimelineFilter::Call ? QString("Calls") : QString("VoiceMail"));
    }

    void historyTabIconsAndEmptyModel()
    {
        Zelcor::Configuration::Config config({ { Ids::VisualVoicemailEnabled, true } });
        TimeLineTabsModel model(&config);
        // The prefix is taken from the provider instead of being written out, so the test checks
        // the picture's path and not the form of the prefix.
        const QString prefix = Providers::BrandedImageProvider::instance()->pathPrefix();
        QCOMPARE(model.index(0, 0).data().toString(), prefix + "windows/MainWindow/History/timeline_call_tab");
        QCOMPARE(model.index(1, 0).data().toString(), prefix + "windows/MainWindow/History/timeline_vm_tab");
        QCOMPARE(model.roleNames().value(TimeLineTabsModel::FilterTypeRole), QByteArray("filterType"));

        // Without a configuration there are no tabs, and so no first tab to fall back on. The
        // lookups must then still answer with the calls type and its tooltip.
        TimeLineTabsModel empty(nullptr);
        QCOMPARE(empty.rowCount(), 0);
        QCOMPARE(empty.filterTypeAt(0), int(TimelineFilter::Call));
        QCOMPARE(empty.getToolTip(0), QStringLiteral("Calls"));
    }
};

QTEST_MAIN(TestDialpadAndHistoryTabs)
#include "tst_dialpad_and_history_tabs.moc"
