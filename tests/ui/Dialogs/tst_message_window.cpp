// The message box: the answers of non-blocking boxes by signal, the results of blocking boxes,
// closing without an answer, a session close during a blocking box, and its texts.

#include "Dialogs/message_window.h"
#include "Utils/windowmanager.h"
#include "message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using Dialogs::MessageWindow;

namespace {

// The answer signals of one box, in the order they came.
QStringList* recordSignals(MessageWindow* window)
{
    // The list belongs to the box and goes away with it. A test has to compare it before it lets
    // the event loop delete the box.
    auto* events = new QStringList;
    QObject::connect(window, &QObject::destroyed, [events]() { delete events; });
    // The flag is written as a number, so a ticked "never ask again" reads messageRejected(1).
    QObject::connect(window, &MessageWindow::messageRejected,
        [events](bool again) { events->append(QStringLiteral("messageRejected(%1)").arg(again)); });
    QObject::connect(window, &MessageWindow::messageAccepted,
        [events](bool again) { events->append(QStringLiteral("messageAccepted(%1)").arg(again)); });
    // The first number is the answer and the second the "never ask again" flag: accepted(0,1) is a
    // No with the box ticked.
    QObject::connect(window, &MessageWindow::accepted, [events](bool accepted, bool again) {
        events->append(QStringLiteral("accepted(%1,%2)").arg(accepted).arg(again));
    });
    QObject::connect(window, &MessageWindow::closed, [events]() { events->append(QStringLiteral("closed")); });
    return events;
}

} // namespace

// Covers two ways to use a box. A non-blocking one returns at once, answers by signals and deletes
// itself after closing; a blocking one returns its result, so the test has to arrange the answer
// before the call.
class TestMessageWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Boxes are deleted through the event loop, so pending deletions run first. A box that is
        // still there afterwards fails the test that left it, instead of being found by the next
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!TestSupport::messageWindow());
    }

    void buttonAnswersBySignals_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("expected");
        // Each answer gives three signals in a fixed order: the one specific to the answer, the
        // general one with both flags, and closed.
        QTest::newRow("No") << int(QDialogButtonBox::No) << false
                            << QStringList { "messageRejected(0)", "accepted(0,0)", "closed" };
        QTest::newRow("No, never ask again")
            << int(QDialogButtonBox::No) << true << QStringList { "messageRejected(1)", "accepted(0,1)", "closed" };
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << false
                             << QStringList { "messageAccepted(0)", "accepted(1,0)", "closed" };
    }

    void buttonAnswersBySignals()
    {
        QFETCH(int, pressed);
        QFETCH(bool, tick);
        QFETCH(QStringList, expected);
        QPointer<MessageWindow> window = MessageWindow::showMessage(QStringLiteral("Title"), QStringLiteral("Text"),
            false, QDialogButtonBox::Yes | QDialogButtonBox::No, true, false);
        QStringList* events = recordSignals(window);
        QTRY_VERIFY(window->isVisible());
        if (tick)
            window->findChild<QCheckBox*>(QStringLiteral("newerAskAgain"))->setChecked(true);
        QTest::mouseClick(TestSupport::button(window, QDialogButtonBox::StandardButton(pressed)), Qt::LeftButton);
        // The signals arrive during the click, so the list is complete here. It must be read
        // before the next line, whose waiting lets the box and the list be deleted.
        QCOMPARE(*events, expected);
        QTRY_VERIFY(!window); // deleted on close
    }

    void titleBarCloseOfNonBlockingBoxIsARejection()
    {
        QPointer<MessageWindow> window = MessageWindow::showMessage(
            QStringLiteral("Title"), QStringLiteral("Text"), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
        QStringList* events = recordSignals(window);
        QTRY_VERIFY(window->isVisible());
        window->close();
        // The same signals as for a click on No without the tick.
        QCOMPARE(*events, (QStringList { "messageRejected(0)", "accepted(0,0)", "closed" }));
        QTRY_VERIFY(!window);
    }

    void acceptingWithoutButtonReportsOnlyAcceptance()
    {
        QPointer<MessageWindow> window = MessageWindow::showMessage(
            QStringLiteral("Title"), QStringLiteral("Text"), false, QDialogButtonBox::Yes | QDialogButtonBox::No);
        QStringList* events = recordSignals(window);
        QTRY_VERIFY(window->isVisible());
        // Accepts the box from code, with no button involved. Unlike a click on Yes, this leaves
        // out the general accepted signal, so a listener to that one alone hears nothing.
        window->emitMessageAccepted();
        QCOMPARE(*events, (QStringList { "messageAccepted(0)", "closed" }));
        QTRY_VERIFY(!window);
    }

    void blockingBoxReturnsThePressedButton_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("result");
        QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << int(QDialog::Accepted);
        QTest::newRow("No") << int(QDialogButtonBox::No) << int(QDialog::Rejected);
    }

    void blockingBoxReturnsThePressedButton()
    {
        QFETCH(int, pressed);
        QFETCH(int, result);
        // Has to be set up before execMessage, which does not return until the box is answered;
        // the click happens inside that call.
        TestSupport::whenMessageWindowShown([pressed](MessageWindow* window) {
            QTest::mouseClick(TestSupport::button(window, QDialogButtonBox::StandardButton(pressed)), Qt::LeftButton);
        });
        QDialogButtonBox::StandardButton clicked = QDialogButtonBox::NoButton;
        QCOMPARE(MessageWindow::execMessage(QStringLiteral("Title"), QStringLiteral("Question?"), false,
                     QDialogButtonBox::Yes | QDialogButtonBox::No, &clicked),
            result);
        // The result only says accepted or rejected, while the last pressed button comes back
        // through the pointer.
        QCOMPARE(int(clicked), pressed);
    }

    void closingUnansweredModalBoxRecordsItsEscapeButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("escape");
        // The recorded button depends on which ones the box has: No for Yes and No, Cancel for Ok
        // and Cancel, and Ok when it stands alone.
        QTest::newRow("Yes and No") << int(QDialogButtonBox::Yes | QDialogButtonBox::No) << int(QDialogButtonBox::No);
        QTest::newRow("Ok alone") << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok);
        QTest::newRow("Ok and Cancel") << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
                                       << int(QDialogButtonBox::Cancel);
        // Yes and Help offer no button that could stand for closing, so NoButton is recorded.
        QTest::newRow("none of them") << int(QDialogButtonBox::Yes | QDialogButtonBox::Help)
                                      << int(QDialogButtonBox::NoButton);
    }

    void closingUnansweredModalBoxRecordsItsEscapeButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, escape);
        QStringList events;
        TestSupport::whenMessageWindowShown([&events](MessageWindow* window) {
            QObject::connect(window, &MessageWindow::messageRejected, [&events]() { events << "messageRejected"; });
            QObject::connect(window, &MessageWindow::closed, [&events]() { events << "closed"; });
            window->close();
        });
        // Starts with a value that no row expects, so even the NoButton row proves that the call
        // has written its answer.
        QDialogButtonBox::StandardButton clicked = QDialogButtonBox::Abort;
        const int result = MessageWindow::execMessage(QStringLiteral("Title"), QStringLiteral("Text"), false,
            QDialogButtonBox::StandardButtons(buttons), &clicked, false, true);
        // Closing counts as rejected in every row, even where the recorded button is Ok.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(int(clicked), escape);
        // Unlike a non-blocking box, this one sends no messageRejected when closed; the caller
        // learns the answer from the return value.
        QCOMPARE(events, QStringList { "closed" });
    }

    void sessionCloseDuringBlockingBoxEndsItSafely()
    {
        Utils::WindowManager manager;
        QPointer<MessageWindow> shown;
        TestSupport::whenMessageWindowShown([&manager, &shown](MessageWindow* window) {
            shown = window;
            // The manager closes only what it knows, so the box is registered first. The session
            // then ends while execMessageFocused is still waiting further up the call stack.
            manager.registerWindow(window);
            manager.cbSessionClosed();
        });
        QDialogButtonBox::StandardButton clicked = QDialogButtonBox::Abort;
        const int result = MessageWindow::execMessageFocused(QStringLiteral("Title"), QStringLiteral("Text"), false,
            false, QDialogButtonBox::Yes | QDialogButtonBox::No, &clicked, QDialogButtonBox::No);
        QCOMPARE(result, int(QDialog::Rejected));
        // No was passed as the last argument, yet a box ended by the session reports no button at
        // all. The starting value Abort shows that this was written by the call.
        QCOMPARE(clicked, QDialogButtonBox::NoButton);
        // The box is already gone when the call returns, so a caller must not keep using a pointer
        // to it.
        QVERIFY(!shown);
    }

    void textsFollowTheProgram()
    {
        QPointer<MessageWindow> window = MessageWindow::showMessage(QStringLiteral("Title"), QStringLiteral("Text"),
            false, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No, true,
            false);
        // Supplies the Ok text that Qt uses in this environment, so the check does not depend on
        // the platform's wording. The accessible name is the message, a blank and that text, for
        // example "Text OK".
        QDialogButtonBox reference(QDialogButtonBox::Ok);
        const QString okText = reference.button(QDialogButtonBox::Ok)->text();
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::Ok)->accessibleName(), QStringLiteral("Text ") + okText);
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::No)->objectName(), QStringLiteral("noButton"));
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::Cancel)->objectName(), QStringLiteral("cancelButton"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Title"));
        QCOMPARE(window->messageLabel()->text(), QStringLiteral("Text"));

        // Stands for a change of the program's language. The box must then set its own button
        // texts again, and these are compared with fixed wording, not with Qt's.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &languageChange);
        QCoreApplication::processEvents();
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
        QCOMPARE(TestSupport::button(window, QDialogButtonBox::Yes)->text(), QStringLiteral("Yes"));
        QCOMPARE(
            window->findChild<QCheckBox*>(QStringLiteral("newerAskAgain"))->text(), QStringLiteral("Never ask again"));
        window->closeMessage();
        QTRY_VERIFY(!window);
    }

    void delayedBoxShowsAfterItsDelay()
    {
        QPointer<MessageWindow> window = MessageWindow::showMessageDelayed(
            QStringLiteral("Title"), QStringLiteral("Text"), false, 300, QDialogButtonBox::Ok, false, true);
        // Must stay well below the 300 ms passed above, or the box could already be visible at the
        // next check.
        QTest::qWait(100); // a third of the box's own delay
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(window->isVisible());
        window->close();
        QTRY_VERIFY(!window);
    }
};

QTEST_MAIN(TestMessageWindow)
#include "tst_message_window.moc"
