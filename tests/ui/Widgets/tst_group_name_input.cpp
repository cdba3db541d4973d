// The group-name dialog: titles for a new and a renamed group, OK only with a name, the name
// trimmed on accept, at most 256 characters, Cancel without an answer.

#include "Widgets/group_name_input.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct DialogParts
{
    explicit DialogParts(QWidget* dialog)
        : edit(dialog->findChild<QLineEdit*>(QStringLiteral("nameEdit")))
        , label(dialog->findChild<QLabel*>(QStringLiteral("nameLabel")))
        , buttons(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
    { }

    QPushButton* ok() const { return buttons->button(QDialogButtonBox::Ok); }

    QLineEdit* edit;
    QLabel* label;
    QDialogButtonBox* buttons;
};

} // namespace

class TestGroupNameInput : public QObject
{
    Q_OBJECT
private slots:
    void newOrRenamedGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("new group") << QString() << "New Group"
                                   << "Enter a group name" << false;
        QTest::newRow("renamed group") << "Family"
                                       << "Edit Group"
                                       << "Edit group name" << true;
        // An empty but not null name is a group being renamed.
        QTest::newRow("renamed, empty name") << ""
                                             << "Edit Group"
                                             << "Edit group name" << false;
    }

    void newOrRenamedGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(bool, okEnabled);
        Widgets::GroupNameInput dialog(name, false, nullptr);
        const DialogParts parts(&dialog);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(parts.label->text(), label);
        QCOMPARE(parts.edit->text(), name);
        QCOMPARE(parts.edit->selectedText(), name);
        QCOMPARE(parts.ok()->isEnabled(), okEnabled);
        QCOMPARE(dialog.getHelpContext(), QStringLiteral("addGroup"));
    }

    void blanksDisableOkAndReturnDoesNothing()
    {
        QPointer<Widgets::GroupNameInput> dialog
            = new Widgets::GroupNameInput(QStringLiteral("Family"), false, nullptr);
        dialog->show();
        QSignalSpy accepted(dialog.data(), &Widgets::InputWidget::accepted);
        const DialogParts parts(dialog);
        parts.edit->selectAll();
        QTest::keyClicks(parts.edit, QStringLiteral("   "));
        QVERIFY(!parts.ok()->isEnabled());
        QTest::keyClick(parts.edit, Qt::Key_Return);
        QCOMPARE(accepted.count(), 0);
        QVERIFY(dialog->isVisible());
        delete dialog;
    }

    void acceptedNameIsTrimmedAndTheDialogCloses_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("OK button") << false;
        QTest::newRow("Return") << true;
    }

    void acceptedNameIsTrimmedAndTheDialogCloses()
    {
        QFETCH(bool, byReturn);
        QPointer<Widgets::GroupNameInput> dialog = new Widgets::GroupNameInput(QString(), false, nullptr);
        dialog->show();
        QSignalSpy accepted(dialog.data(), &Widgets::InputWidget::accepted);
        const DialogParts parts(dialog);
        QTest::keyClicks(parts.edit, QStringLiteral("  Friends  "));
        QVERIFY(parts.ok()->isEnabled());
        if (byReturn)
            QTest::keyClick(parts.edit, Qt::Key_Return);
        else
            QTest::mouseClick(parts.ok(), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(accepted.first().first().toString(), QStringLiteral("Friends"));
        QTRY_VERIFY(!dialog);
    }

    void namesAreCutAt256Characters()
    {
        const QString longName(300, QLatin1Char('x'));
        Widgets::GroupNameInput dialog(longName, false, nullptr);
        const DialogParts parts(&dialog);
        QCOMPARE(parts.edit->text().size(), 256);
        QCOMPARE(parts.edit->selectedText().size(), 256);
        parts.edit->end(false);
        QTest::keyClicks(parts.edit, QStringLiteral("yz"));
        QCOMPARE(parts.edit->text().size(), 256);
    }

    void cancelClosesWithoutAnAnswer()
    {
        QPointer<Widgets::GroupNameInput> dialog
            = new Widgets::GroupNameInput(QStringLiteral("Family"), false, nullptr);
        dialog->show();
        QSignalSpy accepted(dialog.data(), &Widgets::InputWidget::accepted);
        QTest::mouseClick(DialogParts(dialog).buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        QCOMPARE(accepted.count(), 0);
    }

    void acceptingCanBeSwitchedOff()
    {
        Widgets::GroupNameInput dialog(QStringLiteral("Family"), false, nullptr);
        QSignalSpy accepted(&dialog, &Widgets::InputWidget::accepted);
        dialog.setAcceptEnabled(false);
        QVERIFY(!DialogParts(&dialog).ok()->isEnabled());
        dialog.onAccepted();
        QCOMPARE(accepted.count(), 0);
        dialog.setAcceptEnabled(true);
        QVERIFY(DialogParts(&dialog).ok()->isEnabled());
    }
};

QTEST_MAIN(TestGroupNameInput)
#include "tst_group_name_input.moc"
