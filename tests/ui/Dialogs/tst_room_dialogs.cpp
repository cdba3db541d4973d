// The room dialogs: the configuration form read and submitted (edit and create), its name rules,
// creating only while chat is connected, the members area, the private-room notice and
// cancelling; the deletion question and its "always ask"; the room password's OK, error lines,
// title and cancelling.

#include "message_boxes.h"
#include "widget_parts.h"

#include "Dialogs/configure_room_dialog.h"
#include "Dialogs/delete_room_dialog.h"
#include "Dialogs/message_window.h"
#include "Widgets/xmpp_password_dialog.h"
#include "zelcor/setting/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using Dialogs::ConfigureRoom;
using TestSupport::widgetPart;
using Widgets::Conference::XmppPasswordDialog;
using Zelcor::Controllers::ChatError::ChatRoomJoinError;
using Zelcor::Sessions::SubSession;

namespace {

// The dialogs receive this address and give it back as the first argument of their signals, which
// is how the tests recognise the room.
const QString Room = QStringLiteral("team@conference.velmora.test");

QXmppDataForm::Field field(QXmppDataForm::Field::Type type, const QString& key, const QVariant& value)
{
    QXmppDataForm::Field entry(type);
    entry.setKey(key);
    entry.setValue(value);
    return entry;
}

// A room form as the server sends it.
QXmppDataForm roomForm(const QString& name, bool membersOnly, int history, bool passwordProtected = false)
{
    using Field = QXmppDataForm::Field;
    QXmppDataForm form(QXmppDataForm::Form);
    // The values are chosen so that changes show: persistentroom and publicroom start as false
    // because saving must turn them on, and the description is there to prove that a field the
    // dialog does not edit survives. The history count travels as text, hence QString::number.
    form.setFields({ field(Field::HiddenField, "FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig"),
        field(Field::TextSingleField, "muc#roomconfig_roomname", name),
        field(Field::TextSingleField, "muc#roomconfig_roomdesc", "Subject stays"),
        field(Field::BooleanField, "muc#roomconfig_persistentroom", false),
        field(Field::BooleanField, "muc#roomconfig_publicroom", false),
        field(Field::BooleanField, "muc#roomconfig_membersonly", membersOnly),
        field(Field::BooleanField, "muc#roomconfig_passwordprotectedroom", passwordProtected),
        field(Field::TextSingleField, "muc#maxhistoryfetch", QString::number(history)) });
    return form;
}

// Makes the fields accessible by key, so the checks do not depend on their order in the form. If a
// key came twice, the later value would win.
QVariantMap values(const QXmppDataForm& form)
{
    QVariantMap result;
    for (const QXmppDataForm::Field& entry : form.fields())
        result.insert(entry.key(), entry.value());
    return result;
}

// A fresh Settings object reads what the dialog has just stored. A value that is missing counts as
// true, which means asking.
bool userSetting(const Zelcor::Setting::SettingKey& key)
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).value(key, true).toBool();
}

} // namespace

// Dialogs are created on the heap. One that is closed, saved or answered deletes itself, which the
// QPointer guards wait for; tests that never close theirs delete it by hand. For ConfigureRoom the
// third argument chooses creating (true) or editing (false), and the fourth is the number of
// messages that the history option grants.
class TestRoomDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. A notice left open by one row would
    // otherwise be found by the next one, or by the test that expects no message window.
    void cleanup() { TestSupport::closeMessageWindows(); }

    void editModeReadsTheForm()
    {
        auto* dialog = new ConfigureRoom(Room, roomForm("Team room", false, 20), false, 50, {});
        QPointer<ConfigureRoom> guard(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Room"));
        QCOMPARE(dialog->getHelpContext(), QStringLiteral("editRoom"));
        QCOMPARE(widgetPart<QLineEdit>(dialog, "nameEdit")->text(), QStringLiteral("Team room"));
        QVERIFY(widgetPart<QRadioButton>(dialog, "publicRoomButton")->isChecked());
        // The form's history count of 20 only decides that the box is ticked. The tooltip names
        // 50, the number passed to the constructor.
        QVERIFY(widgetPart<QCheckBox>(dialog, "enableHistory")->isChecked());
        QCOMPARE(widgetPart<QCheckBox>(dialog, "enableHistory")->toolTip(),
            QStringLiteral("If you enable the history anyone joining this room will see the last 50 messages sent"));
        // Asks isHidden and not !isVisible, because this dialog is never shown: isVisible would be
        // false for any of its widgets, while isHidden tells which were hidden on purpose.
        QVERIFY(widgetPart<QPushButton>(dialog, "createButton")->isHidden());
        // A public room's members are out of reach until it turns private.
        dialog->setMembers({ QStringLiteral("alice.martin@velmora.test") });
        QVERIFY(!widgetPart<QWidget>(dialog, "membersWidget")->isEnabled());
        // The list has no model yet, but the members passed to setMembers are kept: switching to
        // private brings up one row without a second call.
        QVERIFY(!widgetPart<QListView>(dialog, "membersList")->model());
        widgetPart<QRadioButton>(dialog, "privateRoomButton")->setChecked(true);
        QVERIFY(widgetPart<QWidget>(dialog, "membersWidget")->isEnabled());
        QCOMPARE(widgetPart<QListView>(dialog, "membersList")->model()->rowCount(), 1);
        delete dialog;
    }

    void savingSubmitsTheForm_data()
    {
        QTest::addColumn<bool>("wasPrivate");
        QTest::addColumn<bool>("makePrivate");
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("passwordProtected");
        QTest::addColumn<bool>("notice");
        // The notice belongs to the change from public to private only. A room that was already
        // private, or one that becomes public, is saved without it.
        QTest::newRow("public to private") << false << true << true << false << true;
        QTest::newRow("private stays private") << true << true << false << false << false;
        QTest::newRow("private to public, protected") << true << false << true << true << false;
    }

    void savingSubmitsTheForm()
    {
        QFETCH(bool, wasPrivate);
        QFETCH(bool, makePrivate);
        QFETCH(bool, history);
        QFETCH(bool, passwordProtected);
        QFETCH(bool, notice);
        auto* dialog = new ConfigureRoom(Room, roomForm("Team", wasPrivate, 0, passwordProtected), false, 50, {});
        QPointer<ConfigureRoom> guard(dialog);
        QSignalSpy accepted(dialog, &ConfigureRoom::roomConfigAccepted);
        QSignalSpy canceled(dialog, &ConfigureRoom::roomConfigCanceled);
        dialog->show();
        widgetPart<QRadioButton>(dialog, makePrivate ? "privateRoomButton" : "publicRoomButton")->setChecked(true);
        // The form starts with a count of 0. Ticking the box must submit 50, the constructor's
        // number, and clearing it must submit 0.
        widgetPart<QCheckBox>(dialog, "enableHistory")->setChecked(history);
        // Typed behind the existing "Team", this makes "Team room " with a blank at the end, which
        // saving has to trim to "Team room".
        QTest::keyClicks(widgetPart<QLineEdit>(dialog, "nameEdit"), QStringLiteral(" room "));
        QTest::mouseClick(widgetPart<QPushButton>(dialog, "editButton"), Qt::LeftButton);

        QCOMPARE(accepted.size(), 1);
        QCOMPARE(accepted.at(0).at(0).toString(), Room);
        // The third argument tells the receiver whether the room is being created; here an
        // existing one is edited.
        QCOMPARE(accepted.at(0).at(2).toBool(), false);
        const QXmppDataForm form = accepted.at(0).at(1).value<QXmppDataForm>();
        QCOMPARE(form.type(), QXmppDataForm::Submit);
        const QVariantMap submitted = values(form);
        QCOMPARE(submitted.value("muc#roomconfig_roomname").toString(), QStringLiteral("Team room"));
        QCOMPARE(submitted.value("muc#roomconfig_membersonly").toBool(), makePrivate);
        QCOMPARE(submitted.value("muc#maxhistoryfetch").toInt(), history ? 50 : 0);
        // The form came with false for both this field and the persistent one, so the two true
        // values can only have been set by the dialog.
        QCOMPARE(submitted.value("muc#roomconfig_publicroom").toBool(), true);
        QCOMPARE(submitted.value("muc#roomconfig_persistentroom").toBool(), true);
        // Saving never drops a password set elsewhere.
        QCOMPARE(submitted.value("muc#roomconfig_passwordprotectedroom").toBool(), passwordProtected);
        QCOMPARE(submitted.value("muc#roomconfig_roomdesc").toString(), QStringLiteral("Subject stays"));

        QTRY_VERIFY(!guard);
        // Searched by window title. bool() turns the result into a plain yes or no that can be
        // compared with the column.
        QCOMPARE(bool(TestSupport::messageWindow(QStringLiteral("Room Changed to Private Room"))), notice);
        if (notice)
            QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()),
                QStringLiteral("Chat room changed to private room, re-invite members to chat room."));
        // The dialog has closed by now, and closing normally reports a cancel. After a save that
        // report must not follow, or the room would be told both.
        QCOMPARE(canceled.size(), 0);
    }

    void closingCancels()
    {
        auto* dialog = new ConfigureRoom(Room, roomForm("Team", true, 0), true, 50, {});
        QPointer<ConfigureRoom> guard(dialog);
        QSignalSpy canceled(dialog, &ConfigureRoom::roomConfigCanceled);
        QSignalSpy accepted(dialog, &ConfigureRoom::roomConfigAccepted);
        dialog->show();
        dialog->close();
        // Checked right after close(), so the signal has to be emitted during the call itself.
        // Only the deletion may come later, and it is awaited below.
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(canceled.at(0).at(0).toString(), Room);
        QCOMPARE(accepted.size(), 0);
        QTRY_VERIFY(!guard);
    }

    void roomNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("plain") << "Retro"
                               << "Retro" << true;
        // Blanks may stand in the field, but they do not make a name, so creating remains
        // disabled.
        QTest::newRow("blanks only") << "   "
                                     << "   " << false;
        // A tab is replaced by a blank and not removed, so the length stays the same and the parts
        // of the name do not run together.
        QTest::newRow("tab") << "a\tb"
                             << "a b" << true;
        QTest::newRow("vertical bar") << "a|b"
                                      << "a b" << true;
        // The bar turns into a blank first and the result is judged afterwards, so a lone bar
        // counts as a name of blanks.
        QTest::newRow("bar only") << "|"
                                  << " " << false;
        // Input past 128 characters is cut off, not refused: of 130 typed, 128 remain and the name
        // is acceptable.
        QTest::newRow("too long") << QString(130, QLatin1Char('x')) << QString(128, QLatin1Char('x')) << true;
    }

    void roomNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, acceptable);
        ConfigureRoom* dialog = new ConfigureRoom(Room, roomForm(QString(), true, 0), true, 0, {});
        QLineEdit* name = widgetPart<QLineEdit>(dialog, "nameEdit");
        // The form brings no name, so creating starts out disabled and the later check shows the
        // effect of the inserted text alone.
        QVERIFY(!widgetPart<QPushButton>(dialog, "createButton")->isEnabled());
        // As typed or pasted: one edit of the user.
        name->insert(typed);
        QCOMPARE(name->text(), shown);
        // Replacing characters means setting the text anew, which can move the caret. It must end
        // up behind the last character, at 3 for "a b" and at 128 for the shortened name.
        QCOMPARE(name->cursorPosition(), shown.size());
        QCOMPARE(widgetPart<QPushButton>(dialog, "createButton")->isEnabled(), acceptable);
        delete dialog;
    }

    void creatingWaitsForChat()
    {
        auto* dialog = new ConfigureRoom(Room, roomForm(QString(), true, 0), true, 0, {});
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Create Room"));
        QCOMPARE(dialog->getHelpContext(), QStringLiteral("createRoom"));
        // A new room starts with history on although the form says 0; only when editing does the
        // form's count decide.
        QVERIFY(widgetPart<QCheckBox>(dialog, "enableHistory")->isChecked());
        QVERIFY(widgetPart<QPushButton>(dialog, "editButton")->isHidden());
        QVERIFY(widgetPart<QWidget>(dialog, "membersWidget")->isHidden());
        QTest::keyClicks(widgetPart<QLineEdit>(dialog, "nameEdit"), QStringLiteral("Retro"));
        QPushButton* create = widgetPart<QPushButton>(dialog, "createButton");
        QVERIFY(create->isEnabled());
        // The button depends on two conditions, an acceptable name and a connected chat session.
        // Losing the connection disables it although "Retro" is still a valid name.
        dialog->onXmppSessionStateChanged(nullptr, SubSession::Reconnecting);
        QVERIFY(!create->isEnabled());
        // A further edit checks the name again and must not enable the button while chat is away.
        // Once connected, the button returns without another key press.
        QTest::keyClicks(widgetPart<QLineEdit>(dialog, "nameEdit"), QStringLiteral("s"));
        QVERIFY(!create->isEnabled());
        dialog->onXmppSessionStateChanged(nullptr, SubSession::Connected);
        QVERIFY(create->isEnabled());
        // Creating a private room brings no notice.
        QSignalSpy accepted(dialog, &ConfigureRoom::roomConfigAccepted);
        QTest::mouseClick(create, Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(accepted.at(0).at(2).toBool());
        // Gives a notice that was queued rather than opened directly the chance to appear, so that
        // the empty list below means something.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows().isEmpty());
    }

    void removingMembers()
    {
        auto* dialog = new ConfigureRoom(Room, roomForm("Team", true, 0), false, 0, {});
        dialog->setMembers(
            { QStringLiteral("alice.martin@velmora.test"), QStringLiteral("bruno.keller@velmora.test") });
        QAbstractItemModel* members = widgetPart<QListView>(dialog, "membersList")->model();
        // Ticks the second row, and the signal must then name the second address passed in: the
        // list keeps the order of setMembers for these two.
        QVERIFY(members->setData(members->index(1, 0), Qt::Checked, Qt::CheckStateRole));
        QSignalSpy removed(dialog, &ConfigureRoom::removeParticipants);
        QTest::mouseClick(widgetPart<QPushButton>(dialog, "removeButton"), Qt::LeftButton);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0), (QVariantList { Room, QStringList { "bruno.keller@velmora.test" } }));
        // The row disappears as soon as the signal is sent; the dialog does not wait for an
        // answer.
        QCOMPARE(members->rowCount(), 1);
        delete dialog;
    }

    void deletionAsksAndRemembers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keepAsking");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("delete, keep asking") << "yesButton" << true << true;
        QTest::newRow("delete, stop asking") << "yesButton" << false << true;
        // The choice to stop asking is stored on Cancel too, although the room is not deleted.
        QTest::newRow("cancel, stop asking") << "noButton" << false << false;
    }

    void deletionAsksAndRemembers()
    {
        QFETCH(QString, button);
        QFETCH(bool, keepAsking);
        QFETCH(bool, deleted);
        auto* dialog = new Dialogs::DeleteRoomDialog(Room, QStringLiteral("Team <b>room</b>"));
        QPointer<Dialogs::DeleteRoomDialog> guard(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Delete Room?"));
        QLabel* question = widgetPart<QLabel>(dialog, "label");
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to delete Team <b>room</b>?"));
        // A room name is free text. As plain text its "<b>" is shown literally, where automatic
        // detection would turn it into bold type.
        QCOMPARE(question->textFormat(), Qt::PlainText);
        QSignalSpy accepted(dialog, &Dialogs::DeleteRoomDialog::accepted);
        dialog->show();
        widgetPart<QCheckBox>(dialog, "alwaysAskCheckBox")->setChecked(keepAsking);
        QTest::mouseClick(widgetPart<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(accepted.size(), deleted ? 1 : 0);
        if (deleted)
            QCOMPARE(accepted.at(0).at(0).toString(), Room);
        QCOMPARE(userSetting(Zelcor::Setting::Keys::AskBeforeDeletingRoom), keepAsking);
        QTRY_VERIFY(!guard);
    }

    void passwordDialog_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("title");
        // The error is kept as int in the table and cast back in the test, so the enum needs no
        // registration with the meta-type system.
        QTest::newRow("required") << Room << int(ChatRoomJoinError::PasswordRequired)
                                  << "A password is required to enter this room" << Room;
        QTest::newRow("wrong") << Room << int(ChatRoomJoinError::WrongPassword) << "Incorrect password" << Room;
        // An error that is not about the password leaves the line empty, but the dialog still
        // asks.
        QTest::newRow("other error") << Room << int(ChatRoomJoinError::Other) << "" << Room;
        // The title normally shows the room's address. For this group chat address it reads "Group
        // Chat" instead, while the signal still carries the full address.
        QTest::newRow("group chat") << "chat-7@groupchat.velmora.test" << int(ChatRoomJoinError::WrongPassword)
                                    << "Incorrect password"
                                    << "Group Chat";
    }

    void passwordDialog()
    {
        QFETCH(QString, room);
        QFETCH(int, error);
        QFETCH(QString, errorText);
        QFETCH(QString, title);
        auto* dialog = new XmppPasswordDialog(room, ChatRoomJoinError(error), false);
        QPointer<XmppPasswordDialog> guard(dialog);
        QSignalSpy entered(dialog, &XmppPasswordDialog::passwordEntered);
        QSignalSpy canceled(dialog, &XmppPasswordDialog::passwordEnterCanceled);
        dialog->show();
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(widgetPart<QLabel>(dialog, "errorLabel")->text(), errorText);
        QLineEdit* password = widgetPart<QLineEdit>(dialog, "passwordEdit");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QPushButton* ok = widgetPart<QPushButton>(dialog, "okButton");
        QVERIFY(!ok->isEnabled());
        // Return must not get round the disabled OK button: with an empty field nothing may be
        // sent and the dialog stays open for typing.
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(entered.size(), 0);
        QTest::keyClicks(password, QStringLiteral("s3cret"));
        QVERIFY(ok->isEnabled());
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.at(0), (QVariantList { room, QStringLiteral("s3cret") }));
        // Closing after a password was entered must not count as cancelling as well, since the
        // room would then get two answers.
        QCOMPARE(canceled.size(), 0);
        QTRY_VERIFY(!guard);
    }

    // Cancel, and closing by the window frame as well, tell the room that no password comes.
    void passwordDialogCancelled_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::newRow("cancel") << false;
        QTest::newRow("window frame") << true;
    }

    void passwordDialogCancelled()
    {
        QFETCH(bool, byFrame);
        auto* dialog = new XmppPasswordDialog(Room, ChatRoomJoinError::PasswordRequired, false);
        QPointer<XmppPasswordDialog> guard(dialog);
        QSignalSpy canceled(dialog, &XmppPasswordDialog::passwordEnterCanceled);
        dialog->show();
        if (byFrame)
            dialog->close();
        else
            QTest::mouseClick(widgetPart<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        // Either way out has to give exactly one report, even though the Cancel button also ends
        // in the dialog closing.
        QCOMPARE(canceled.size(), 1);
        QCOMPARE(canceled.at(0).at(0).toString(), Room);
        QTRY_VERIFY(!guard);
    }
};

QTEST_MAIN(TestRoomDialogs)
#include "tst_room_dialogs.moc"
