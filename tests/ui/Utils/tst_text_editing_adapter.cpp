// A widget dialog's line edits as text fields of the Edit menu: the focused one is the handler's
// current field, stays so while only its window goes inactive, gives way to the next focused
// field, and leaves with its editor; the handler's edit operations reach it, and a password field
// has nothing to copy or cut.

#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/text_editing_adapter.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using Utils::TextEditingAdapter;
using Utils::TextFieldActionsHandler;

namespace {

void sendFocus(QWidget* editor, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(editor, &event);
}

// The last value the handler reported on one of its enable signals.
bool lastReported(const QSignalSpy& spy)
{
    return !spy.isEmpty() && spy.last().at(0).toBool();
}

} // namespace

class TestTextEditingAdapter : public QObject
{
    Q_OBJECT

private slots:
    // Focus makes the field current; Paste, Select All and Copy act on it.
    void focusedFieldTakesTheEditOperations()
    {
        TextFieldActionsHandler handler(nullptr);
        QLineEdit field;
        auto* adapter = new TextEditingAdapter(&field, &handler);
        QSignalSpy copy(&handler, &TextFieldActionsHandler::copyEnabled);
        QSignalSpy paste(&handler, &TextFieldActionsHandler::pasteEnabled);
        QGuiApplication::clipboard()->setText(QStringLiteral("Night shift"));

        sendFocus(&field, QEvent::FocusIn, Qt::MouseFocusReason);
        QVERIFY(handler.checkContext(adapter));
        QVERIFY(lastReported(paste));
        QVERIFY(!lastReported(copy));
        handler.paste();
        QCOMPARE(field.text(), QStringLiteral("Night shift"));
        handler.selectAll();
        QCOMPARE(handler.selectedText(), QStringLiteral("Night shift"));
        QVERIFY(lastReported(copy));
        QGuiApplication::clipboard()->clear();
        handler.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Night shift"));
        handler.cut();
        QCOMPARE(field.text(), QString());

        field.setReadOnly(true);
        field.setText(QStringLiteral("fixed"));
        QVERIFY(!adapter->canPaste());
        QVERIFY(adapter->isReadOnly());
    }

    // Leaving for another window's menu keeps the field; leaving by Tab or for another field of the
    // program drops it; a late focus-out of the old field changes nothing.
    void fieldStaysCurrentUntilAnotherTakesTheFocus_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("staysCurrent");
        QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("menu popup") << int(Qt::PopupFocusReason) << true;
        QTest::newRow("tab") << int(Qt::TabFocusReason) << false;
        QTest::newRow("click elsewhere") << int(Qt::MouseFocusReason) << false;
    }

    void fieldStaysCurrentUntilAnotherTakesTheFocus()
    {
        QFETCH(int, reason);
        QFETCH(bool, staysCurrent);
        TextFieldActionsHandler handler(nullptr);
        QWidget dialog;
        auto* first = new QLineEdit(&dialog);
        auto* second = new QLineEdit(&dialog);
        QVBoxLayout layout(&dialog);
        layout.addWidget(first);
        layout.addWidget(second);
        auto* firstAdapter = new TextEditingAdapter(first, &handler);
        auto* secondAdapter = new TextEditingAdapter(second, &handler);

        sendFocus(first, QEvent::FocusIn, Qt::MouseFocusReason);
        sendFocus(first, QEvent::FocusOut, Qt::FocusReason(reason));
        QCOMPARE(handler.checkContext(firstAdapter), staysCurrent);

        sendFocus(second, QEvent::FocusIn, Qt::TabFocusReason);
        QVERIFY(handler.checkContext(secondAdapter));
        sendFocus(first, QEvent::FocusOut, Qt::TabFocusReason);
        QVERIFY(handler.checkContext(secondAdapter));
    }

    // A dialog shown with the focus given to its field makes the field current, even while the
    // dialog's window is not the active one yet.
    void fieldGivenTheFocusIsCurrentOnceShown()
    {
        TextFieldActionsHandler handler(nullptr);
        QWidget dialog;
        auto* field = new QLineEdit(&dialog);
        auto* other = new QLineEdit(&dialog);
        QVBoxLayout layout(&dialog);
        layout.addWidget(other);
        layout.addWidget(field);
        auto* adapter = new TextEditingAdapter(field, &handler);
        auto* otherAdapter = new TextEditingAdapter(other, &handler);
        field->setFocus(Qt::OtherFocusReason);
        QVERIFY(!handler.checkContext(adapter));
        dialog.show();
        QVERIFY(handler.checkContext(adapter));
        QVERIFY(!handler.checkContext(otherAdapter));
    }

    // A field that goes takes the operations with it.
    void fieldThatGoesIsNoLongerCurrent()
    {
        TextFieldActionsHandler handler(nullptr);
        QPointer<QLineEdit> field = new QLineEdit;
        auto* adapter = new TextEditingAdapter(field, &handler);
        sendFocus(field, QEvent::FocusIn, Qt::MouseFocusReason);
        QVERIFY(handler.checkContext(adapter));
        QSignalSpy selectAll(&handler, &TextFieldActionsHandler::selectAllEnabled);
        delete field;
        QVERIFY(!lastReported(selectAll));
        QVERIFY(!handler.checkContext(adapter));
    }

    // A password field can be pasted into and selected, but its text never reaches the handler
    // nor the clipboard.
    void passwordFieldGivesNothingToCopy()
    {
        TextFieldActionsHandler handler(nullptr);
        QLineEdit field;
        field.setEchoMode(QLineEdit::Password);
        field.setText(QStringLiteral("secret"));
        auto* adapter = new TextEditingAdapter(&field, &handler);
        QSignalSpy copy(&handler, &TextFieldActionsHandler::copyEnabled);
        QSignalSpy cut(&handler, &TextFieldActionsHandler::cutEnabled);
        sendFocus(&field, QEvent::FocusIn, Qt::MouseFocusReason);
        handler.selectAll();
        QCOMPARE(field.selectedText(), QStringLiteral("secret"));
        QCOMPARE(adapter->selectedText(), QString());
        QCOMPARE(handler.selectedText(), QString());
        QVERIFY(!lastReported(copy));
        QVERIFY(!lastReported(cut));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        handler.copy();
        handler.cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(field.text(), QStringLiteral("secret"));
    }
};

QTEST_MAIN(TestTextEditingAdapter)
#include "tst_text_editing_adapter.moc"
