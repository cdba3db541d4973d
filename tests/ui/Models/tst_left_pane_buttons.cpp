// The left-pane buttons: which exist and where from the configuration, icons and tooltips, the
// last view across sign-ins, and the sorted view that hides the switched-off Ostrel button and web
// buttons without an address.

#include "configured_session.h"

#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Providers/branded_image_provider.h"
#include "zelcor/configuration/config.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAbstractItemModelTester>
#include <QtTest>

using Fixture::ConfiguredSession;
using Models::LeftPaneButtonsModel;
using ConfigValues = QMap<int, QVariant>;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// "<type>@<position>" of each row, in row order.
QStringList buttonsOf(const QAbstractItemModel& model)
{
    QStringList buttons;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The contacts button has type 0, so at position 1 it reads "0@1".
        buttons << QStringLiteral("%1@%2")
                       .arg(index.data(LeftPaneButtonsModel::ButtonTypeRole).toInt())
                       .arg(index.data(LeftPaneButtonsModel::PositionRole).toInt());
    }
    return buttons;
}

Zelcor::Setting::Settings userSettings()
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User);
}

} // namespace

// Each test describes its configuration as a map from setting id to value, builds a
// ConfiguredSession from it and puts the models on top. The session is declared before the models,
// so it outlives them.
class TestLeftPaneButtons : public QObject
{
    Q_OBJECT
private slots:
    // The saved view lies in the user's settings and outlasts a test: lastView() ends with
    // "web-button-2" stored. Without this reset a later model could start from it.
    void init() { userSettings().setValue(Zelcor::Setting::Keys::LastLeftPaneView, QString()); }
    // The provider belongs to the engine it is added to; here there is none.
    void cleanupTestCase() { delete Providers::BrandedImageProvider::instance(); }

    // Types 0, 2 and 4 are in each expected list. Type 3 comes with chat, 1 with rooms, 5 with the
    // directory, 6 once for each enabled web link and 7 with Ostrel.
    void positions_data()
    {
        QTest::addColumn<ConfigValues>("values");
        QTest::addColumn<QStringList>("buttons");
        // Without configured positions the buttons are numbered from 1 without gaps. Web links 1
        // and 3 take 6 and 7, so the missing link 2 leaves no hole.
        QTest::newRow("none configured") << ConfigValues({ { Ids::ChatEnabled, true }, { Ids::DirectoryEnabled, true },
            { Ids::WebLink1Enabled, true }, { Ids::WebLink3Enabled, true }, { Ids::OstrelEnabled, true } })
                                         << QStringList({ "0@1", "3@2", "2@3", "4@4", "5@5", "6@6", "6@7", "7@8" });
        // Rooms come right after chat, at 3, and push the two buttons behind them to 4 and 5.
        QTest::newRow("rooms with chat and rooms")
            << ConfigValues({ { Ids::ChatEnabled, true }, { Ids::ProjectRoomsEnabled, true } })
            << QStringList({ "0@1", "3@2", "1@3", "2@4", "4@5" });
        // Enabling rooms has no effect while chat is off, and no position is kept free for them.
        QTest::newRow("no rooms without chat")
            << ConfigValues({ { Ids::ProjectRoomsEnabled, true } }) << QStringList({ "0@1", "2@2", "4@3" });
        // A configured position is taken as it is, and the buttons without one are counted from 1
        // on their own. Type 2 gets 1, type 4 gets 2, and 3 and 4 stay empty.
        QTest::newRow("contacts at 5") << ConfigValues({ { Ids::ContactsButtonPosition, 5 } })
                                       << QStringList({ "2@1", "4@2", "0@5" });
        // The automatic count does not step over configured positions. Contacts gets 1 although
        // the dialpad and the second web button are set to 1 too, and type 2 follows with 2. The
        // three at 1 stay in the order contacts, dialpad, web.
        QTest::newRow("equal positions keep their order") << ConfigValues(
            { { Ids::DialpadButtonPosition, 1 }, { Ids::WebLink2Enabled, true }, { Ids::WebButton2Position, 1 } })
                                                          << QStringList({ "0@1", "4@1", "6@1", "2@2" });
    }
    void positions()
    {
        QFETCH(ConfigValues, values);
        QFETCH(QStringList, buttons);
        ConfiguredSession session(values);
        LeftPaneButtonsModel model(&session);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(buttonsOf(model), buttons);
    }

    void iconsTooltipsAndNames()
    {
        // Three buttons come before the web links, so link 1 is row 3 and link 4 is row 4.
        ConfiguredSession session({ { Ids::WebLink1Enabled, true }, { Ids::WebLink4Enabled, true } });
        LeftPaneButtonsModel model(&session);
        const QString prefix = Providers::BrandedImageProvider::instance()->pathPrefix();
        QCOMPARE(model.index(0, 0).data().toString(), prefix + "windows/MainWindow/lp_contacts");
        QCOMPARE(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Contacts"));
        // The first web button's icon name carries no number; the fourth one's ends in 4.
        QCOMPARE(model.index(3, 0).data().toString(), prefix + "windows/MainWindow/lp_extapp");
        QCOMPARE(model.index(4, 0).data().toString(), prefix + "windows/MainWindow/lp_extapp4");
        // The index is the number of the web link less one, not the place among the visible web
        // buttons: link 4 is the second one shown and still has index 3.
        QCOMPARE(model.index(4, 0).data(LeftPaneButtonsModel::ButtonIndexRole).toInt(), 3);
        QCOMPARE(model.index(4, 0).data(Qt::ToolTipRole).toString(), QString());
        QVERIFY(!model.index(0, 0).data(Qt::UserRole).isValid());
        QCOMPARE(model.roleNames().value(LeftPaneButtonsModel::ButtonTypeRole), QByteArray("buttonType"));
        QCOMPARE(model.getToolTip(LeftPaneButtonsModel::SettingsButton), QStringLiteral("Options"));
        // getToolTip() takes a type and not a row, so it answers for rooms although this
        // configuration has no such row.
        QCOMPARE(model.getToolTip(LeftPaneButtonsModel::RoomsButton), QStringLiteral("Rooms"));
        ConfiguredSession withRooms({ { Ids::ChatEnabled, true }, { Ids::ProjectRoomsEnabled, true } });
        LeftPaneButtonsModel roomsModel(&withRooms);
        // Row 2 follows contacts and chat.
        QCOMPARE(roomsModel.index(2, 0).data(LeftPaneButtonsModel::ButtonTypeRole).toInt(),
            int(LeftPaneButtonsModel::RoomsButton));
        QCOMPARE(roomsModel.index(2, 0).data().toString(), prefix + "windows/MainWindow/lp_rooms");
        QCOMPARE(roomsModel.confNameToButtonType("rooms"), int(LeftPaneButtonsModel::RoomsButton));

        QCOMPARE(model.confNameToButtonType("web-button-4"), int(LeftPaneButtonsModel::WebButton));
        QCOMPARE(model.confNameToButtonIndex("web-button-4"), 3);
        // An unknown name gives the contacts type, so the type alone does not tell a caller
        // whether the name was known.
        QCOMPARE(model.confNameToButtonType("nothing"), int(LeftPaneButtonsModel::ContactsButton));
    }

    void lastView_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::newRow("saved") << "web-button-2" << int(LeftPaneButtonsModel::WebButton) << 1;
        // With no saved name, the view comes from DefaultLeftPaneView, which lastView() sets to
        // "dialpad".
        QTest::newRow("configured default") << "" << int(LeftPaneButtonsModel::DialpadButton) << 0;
        // A web button taken out of the configuration: the first button in position order.
        QTest::newRow("unknown") << "web-button-3" << int(LeftPaneButtonsModel::CallHistoryButton) << 0;
    }
    void lastView()
    {
        QFETCH(QString, saved);
        QFETCH(int, type);
        QFETCH(int, index);
        userSettings().setValue(Zelcor::Setting::Keys::LastLeftPaneView, saved);
        // Only web link 2 is enabled, so "web-button-3" names a button that is not there. Call
        // history is placed before contacts so that falling back to the first button gives a
        // different result from the contacts type that unknown names convert to.
        ConfiguredSession session({ { Ids::DefaultLeftPaneView, "dialpad" }, { Ids::WebLink2Enabled, true },
            { Ids::CallHistoryButtonPosition, 1 }, { Ids::ContactsButtonPosition, 2 } });
        {
            // The inner block ends the model before the saved setting is read back.
            LeftPaneButtonsModel model(&session);
            QCOMPARE(model.lastActiveView(), type);
            QCOMPARE(model.lastActiveIndex(), index);
            model.setLastActiveView(LeftPaneButtonsModel::ContactsButton);
            // The view is reported to the statistics under its configuration name as soon as it is
            // set.
            QCOMPARE(
                Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenViews().last(), QStringLiteral("contacts"));
            model.setLastActiveView(LeftPaneButtonsModel::WebButton, 1);
        }
        // Index 1 is saved as "web-button-2", since the names count from one. The later of the two
        // calls is the one that stays.
        QCOMPARE(
            userSettings().value(Zelcor::Setting::Keys::LastLeftPaneView).toString(), QStringLiteral("web-button-2"));
    }

    void withoutConfigurationNothing()
    {
        QML::Style style(true, nullptr);
        Zelcor::Sessions::SessionManagerBase session;
        LeftPaneButtonsModel model(&session);
        QCOMPARE(model.rowCount(), 0);
        // 0 is also the contacts type, so it does not mean that such a button exists: the model
        // has no rows here.
        QCOMPARE(model.lastActiveView(), 0);
        QVERIFY(!model.index(0, 0).data().isValid());
    }

    void filterHidesTheSwitchedOffOstrelButton()
    {
        ConfiguredSession session({ { Ids::OstrelEnabled, true }, { Ids::OstrelButtonPosition, 1 } });
        LeftPaneButtonsModel model(&session);
        Models::LeftPaneButtonFilter filter(session.config());
        filter.setSourceModel(&model);
        // The role says what to compare, but a QSortFilterProxyModel keeps the source order until
        // sort() is called with a column.
        filter.setSortRole(LeftPaneButtonsModel::PositionRole);
        filter.invalidate();
        filter.sort(0, Qt::AscendingOrder);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Contacts and Ostrel share position 1. The proxy's sort is stable, so they stay in source
        // order.
        QCOMPARE(buttonsOf(filter), QStringList({ "0@1", "7@1", "2@2", "4@3" }));
        QCOMPARE(buttonsOf(model), QStringList({ "0@1", "7@1", "2@2", "4@3" }));

        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::OstrelViewEnabled, false);
        // Makes the proxy judge its rows again, and with that the changed setting takes effect.
        filter.invalidate();
        QCOMPARE(buttonsOf(filter), QStringList({ "0@1", "2@2", "4@3" }));
        // Only the filter hides the button; the source model keeps all four rows.
        QCOMPARE(model.rowCount(), 4);
    }

    void filterHidesWebButtonsWithoutAnAddress()
    {
        // Link 1 has no address set, link 2 has one and link 3 has only spaces.
        ConfiguredSession session(
            { { Ids::WebLink1Enabled, true }, { Ids::WebLink2Enabled, true }, { Ids::WebLink3Enabled, true },
                { Ids::WebLink2Url, "https://intranet.velmora.test/" }, { Ids::WebLink3Url, "   " } });
        LeftPaneButtonsModel model(&session);
        Models::LeftPaneButtonFilter filter(session.config());
        filter.setSourceModel(&model);
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The model lists all three web buttons, at 4, 5 and 6. The filter keeps the one at 5 and
        // does not renumber it.
        QCOMPARE(buttonsOf(model), QStringList({ "0@1", "2@2", "4@3", "6@4", "6@5", "6@6" }));
        // Only the second web button has an address; a blank one counts as none.
        QCOMPARE(buttonsOf(filter), QStringList({ "0@1", "2@2", "4@3", "6@5" }));
        // Row 3 of the filter is row 4 of the model, which is web link 2 and so has index 1.
        QCOMPARE(filter.index(3, 0).data(LeftPaneButtonsModel::ButtonIndexRole).toInt(), 1);
    }
};

QTEST_MAIN(TestLeftPaneButtons)
#include "tst_left_pane_buttons.moc"
