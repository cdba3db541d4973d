// The modes the "New..." tab offers per configuration, what each row gives a view, and the
// selected mode.

#include "Models/creation_ui_modes.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Models::CreationUiModes;
using Modes = QList<CreationUiModes::Mode>;
namespace Ids = Zelcor::Configuration::Ids;

class TestCreationUiModes : public QObject
{
    Q_OBJECT
private slots:
    void modesFollowTheConfiguration_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("groupMessaging");
        QTest::addColumn<bool>("myRoom");
        QTest::addColumn<Modes>("modes");
        // The comparison is ordered, so this list also fixes the sequence of the rows. The other
        // cases are this list with entries taken out.
        const auto all = Modes { CreationUiModes::NewChat, CreationUiModes::NewContact, CreationUiModes::NewGroup,
            CreationUiModes::NewMyRoomInvitation };
        QTest::newRow("everything") << true << true << true << all;
        // Chat alone does not bring the NewChat mode. This row and the next each switch off one of
        // the two settings it needs, and both lose it, while NewContact and NewGroup remain.
        QTest::newRow("chat without group messaging")
            << true << false << true
            << Modes { CreationUiModes::NewContact, CreationUiModes::NewGroup, CreationUiModes::NewMyRoomInvitation };
        QTest::newRow("group messaging without chat")
            << false << true << false << Modes { CreationUiModes::NewContact, CreationUiModes::NewGroup };
        QTest::newRow("no room") << true << true << false
                                 << Modes { CreationUiModes::NewChat, CreationUiModes::NewContact,
                                        CreationUiModes::NewGroup };
    }

    void modesFollowTheConfiguration()
    {
        QFETCH(bool, chat);
        QFETCH(bool, groupMessaging);
        QFETCH(bool, myRoom);
        QFETCH(Modes, modes);
        const Zelcor::Configuration::Config config({ { Ids::ChatEnabled, chat },
            { Ids::GroupMessagingEnabled, groupMessaging }, { Ids::MyRoomEnabled, myRoom } });
        // NewGroup is offered in every data row, so the selection passed here never names a mode
        // that is absent.
        CreationUiModes model(CreationUiModes::NewGroup, &config);
        // Checks the model's consistency as soon as it is attached and reports a violation as a
        // failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.modes(), modes);
        QCOMPARE(model.rowCount(), modes.size());
        // The display role carries the mode's number, not a text for the user; the readable name
        // is in the tooltip.
        for (int row = 0; row < modes.size(); ++row)
            QCOMPARE(model.index(row).data().toInt(), int(modes.at(row)));
        // The static query must agree with the rows: with chat on and group messaging off it gives
        // false, and NewChat is missing from the list.
        QCOMPARE(CreationUiModes::isGroupMessagingAvailable(&config), chat && groupMessaging);
    }

    void rowsNameTheirPictureAndTooltip()
    {
        // All three settings are on, so the model has four rows and the lists below can be read by
        // row number.
        const Zelcor::Configuration::Config config(
            { { Ids::ChatEnabled, true }, { Ids::GroupMessagingEnabled, true }, { Ids::MyRoomEnabled, true } });
        CreationUiModes model(CreationUiModes::NewChat, &config);
        const QStringList pictures { "windows/MainWindow/new_chat", "windows/MainWindow/new_contact",
            "windows/MainWindow/new_group", "windows/MainWindow/new_myroom_invite" };
        const QStringList tips { "New Chat", "New Contact", "New Group", "New My Room Invitation" };
        for (int row = 0; row < model.rowCount(); ++row) {
            QCOMPARE(model.index(row).data(Qt::DecorationRole).toString(), pictures.at(row));
            QCOMPARE(model.index(row).data(Qt::ToolTipRole).toString(), tips.at(row));
        }
        QVERIFY(!model.index(0).data(Qt::EditRole).isValid());
        // Row 7 lies beyond the four rows. The index is handed to the model's own data(), because
        // calling data() on an invalid index would return an empty value without asking the model.
        QVERIFY(!model.data(model.index(0).sibling(7, 0)).isValid());
    }

    void selectedModeIsAPropertyAndNeedNotBeOffered()
    {
        const Zelcor::Configuration::Config none;
        CreationUiModes model(CreationUiModes::NewChat, &none);
        QCOMPARE(model.getSelectedMode(), CreationUiModes::NewChat); // offered or not
        // Attached after construction, so only the changes made below are counted.
        QSignalSpy changed(&model, &CreationUiModes::selectedModeChanged);
        // setProperty() returns true only for a property declared in the class. With a misspelt or
        // undeclared name it would add a dynamic property and return false.
        QVERIFY(model.setProperty("selectedMode", QVariant::fromValue(CreationUiModes::NewGroup)));
        // Sets the mode that is already selected, which must not emit again: two assignments, one
        // signal.
        model.setSelectedMode(CreationUiModes::NewGroup);
        QCOMPARE(changed.count(), 1);
        // The signal carries the new mode as its argument, so a receiver need not read it back.
        QCOMPARE(changed.first().first().value<CreationUiModes::Mode>(), CreationUiModes::NewGroup);
        QCOMPARE(model.property("selectedMode").value<CreationUiModes::Mode>(), CreationUiModes::NewGroup);
    }
};

QTEST_MAIN(TestCreationUiModes)
#include "tst_creation_ui_modes.moc"
