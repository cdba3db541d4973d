// Text selection across chat messages, the clipboard adapter's filters and the blank-removing
// validator.

#include "Utils/Selection/text_selection_helper.h"
#include "Utils/string_helper.h"
#include "libqml/items/qml_clipboard_adapter.h"
#include "libqml/items/space_remover_reg_exp_validator.h"
#include "libqml/items/text_selection_focus_item.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

// Checks how text picked in several chat messages is joined and copied, how clipboard content is
// filtered into dialable text, and how a validator strips blanks while it judges input. Qt Test
// runs the slots one by one, and a slot ending in _data first fills the table whose rows drive the
// slot of the same name. Helpers, adapters and validators are built anew inside the slots, so the
// system clipboard is the state they share. Each test that reads the clipboard writes it first and
// so does not depend on the order of slots.
class TestTextSelection : public QObject
{
    Q_OBJECT

private slots:
    void oneMessageIsCopiedWithoutHeader()
    {
        Utils::TextSelectionHelper helper;
        // The spy has to exist before updateSelection, or the single change signal would go
        // uncounted.
        QSignalSpy changed(&helper, &Utils::TextSelectionHelper::selectedTextChanged);
        const QDateTime stamp(QDate(2026, 3, 4), QTime(9, 5));
        // Sender and time are given here, yet the result is the bare text: headers appear only
        // once a second message joins in.
        helper.updateSelection(3, QStringLiteral("hello"), 0, 5, QStringLiteral("Alice"), stamp);
        QCOMPARE(helper.getFullSelection(), QStringLiteral("hello"));
        QCOMPARE(helper.property("selectedText").toString(), QStringLiteral("hello"));
        QCOMPARE(changed.count(), 1);

        helper.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
    }

    void messagesAreJoinedWithHeadersInRowOrder()
    {
        Utils::TextSelectionHelper helper;
        const QDateTime stamp(QDate(2026, 3, 4), QTime(9, 5));
        // The expected header is built with the system locale, so the comparison holds whatever
        // date and time format the machine uses.
        const QString header
            = QStringLiteral("[%1 %2]").arg(QLocale::system().toString(stamp.date(), QLocale::ShortFormat),
                Utils::StringHelper::localizedTimeFormat(stamp.time()));
        // Selected bottom-up.
        helper.updateSelection(7, QStringLiteral("line\u2028two\uFFFC"), 0, 8, QStringLiteral("Bob"), stamp);
        helper.updateSelection(5, QStringLiteral("no time"), 0, 7, QStringLiteral("Alice"));
        // The four rows cover each header form: no sender and no time gives bare text, a sender
        // alone gives "Alice: ", both give "[date time] Bob: ", and a time alone gives "[date
        // time]: ".
        helper.updateSelection(2, QStringLiteral("bare"), 0, 4);
        helper.updateSelection(9, QStringLiteral("no sender"), 0, 9, QString(), stamp);
        // Rows were added as 7, 5, 2, 9 and come out as 2, 5, 7, 9. The U+2028 line separator
        // turns into a newline and the trailing U+FFFC object placeholder is gone. A single arg()
        // call fills both %1 places.
        QCOMPARE(helper.getFullSelection(),
            QStringLiteral("bare\nAlice: no time\n%1 Bob: line\ntwo\n%1: no sender").arg(header));

        // A deselected message keeps its place with its header, and the headers stay on.
        helper.deselectIndex(5);
        // A start of -1 marks a row as deselected while its entry stays in the helper.
        QCOMPARE(helper.getSelection(5)->selectionStart(), -1);
        QCOMPARE(
            helper.getFullSelection(), QStringLiteral("bare\nAlice: \n%1 Bob: line\ntwo\n%1: no sender").arg(header));
        // Deselecting a row that was never selected must not create an entry for it.
        helper.deselectIndex(42);
        QVERIFY(!helper.getSelection(42));

        // QPointer turns null when its object is destroyed, so it shows that clearSelection
        // deletes the selection at once. The spy keeps its own list of signals and can still be
        // read afterwards.
        QPointer<Utils::TextSelection> kept = helper.getSelection(2);
        QSignalSpy cleared(kept.data(), &Utils::TextSelection::selectionCleared);
        helper.clearSelection();
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!kept);
        QCOMPARE(helper.getFullSelection(), QString());
    }

    void initAndSetSelections()
    {
        Utils::TextSelectionHelper helper;
        // A fresh selection is an empty range: start and end both sit at the given position, 12.
        Utils::TextSelection* started = helper.initSelection(4, 12);
        QCOMPARE(started->selectionStart(), 12);
        QCOMPARE(started->selectionEnd(), 12);
        QCOMPARE(started->parent(), &helper);
        QCOMPARE(helper.getSelection(4), started);

        // A select-all hands over the model's whole selection; the helper adopts it.
        auto* first = new Utils::TextSelection;
        first->update(QStringLiteral("a"), 0, 1, QString(), QDateTime());
        auto* second = new Utils::TextSelection;
        second->update(QStringLiteral("b"), 0, 1, QString(), QDateTime());
        QMap<int, Utils::TextSelection*> all;
        all.insert(1, first);
        all.insert(0, second);
        // The same object is filed under rows 0 and 2, so the joined text visits it twice: b, a, b
        // in key order.
        all.insert(2, second);
        helper.setSelections(all);
        QCOMPARE(first->parent(), &helper);
        // setSelections replaces what was there, so row 4 from initSelection is gone.
        QVERIFY(!helper.getSelection(4));
        QCOMPARE(helper.getFullSelection(), QStringLiteral("b\na\nb"));
        // One selection under two rows is deleted once.
        helper.clearSelection();
        QCOMPARE(helper.getFullSelection(), QString());
    }

    void focusItemAnswersTheCurrentSelection()
    {
        TextSelectionFocusItem item;
        QSignalSpy changed(&item, &TextSelectionFocusItem::selectedTextChanged);
        item.setSelectedText(QStringLiteral("picked"));
        // Setting an equal text again must not emit; the count stays at 1.
        item.setSelectedText(QStringLiteral("picked"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("picked"));
        // Queries other than the current selection get the same answer as from a plain QQuickItem.
        QCOMPARE(item.inputMethodQuery(Qt::ImEnabled), QQuickItem().inputMethodQuery(Qt::ImEnabled));
    }

    void dialpadText_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("allowDtmf");
        QTest::addColumn<bool>("formatForPasting");
        QTest::addColumn<QString>("expected");
        // "Phone: " comes before any digit and leaves nothing, the hyphen vanishes without a
        // pause, and " ext " becomes one comma: 1234,5. With formatForPasting off, the next row
        // yields 12345.
        QTest::newRow("words become a pause") << "Phone: 12-34 ext 5" << true << true << "1234,5";
        QTest::newRow("words removed") << "Phone: 12-34 ext 5" << true << false << "12345";
        QTest::newRow("no dtmf") << "+1 (5) 2" << false << false << "+152";
        // A plus survives only as the very first character, and only once: "++4++3" gives "+43".
        QTest::newRow("one leading plus") << "++4++3" << false << false << "+43";
        QTest::newRow("dtmf kept") << "*72#, 1" << true << false << "*72#,1";
        // Without DTMF the star, hash and typed comma all go, and the blank adds no pause even
        // with formatForPasting on.
        QTest::newRow("dtmf dropped") << "*72#, 1" << false << true << "721";
        // Only leading pauses are dropped. "Call " leaves nothing, while " now" after the digits
        // still leaves its comma: "55,".
        QTest::newRow("leading pauses dropped") << "Call 55 now" << true << true << "55,";
        QTest::newRow("empty") << "" << true << true << "";
    }

    void dialpadText()
    {
        QFETCH(QString, clipboard);
        QFETCH(bool, allowDtmf);
        QFETCH(bool, formatForPasting);
        QFETCH(QString, expected);
        QGuiApplication::clipboard()->setText(clipboard);
        QmlClipboardAdapter adapter;
        QCOMPARE(adapter.getDialpadText(allowDtmf, formatForPasting), expected);
        // Rows with DTMF on and formatting off also run the call without arguments, which pins the
        // defaults to true and false.
        if (allowDtmf && !formatForPasting)
            QCOMPARE(adapter.getDialpadText(), expected);
    }

    void phoneNumberOrTelUri_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // Blanks around and inside a tel address are removed, but its hyphen stays.
        QTest::newRow("tel address") << "  tel:+1-555 123 "
                                     << "tel:+1-555123";
        QTest::newRow("sip address") << "sip:alice@example.org;transport=tls"
                                     << "sip:alice@example.org;transport=tls";
        // Hyphens are kept here, unlike in getDialpadText, which turns "12-34" into "1234".
        QTest::newRow("number keeps hyphen") << "555-12"
                                             << "555-12";
        // The scheme is matched case-sensitively. "SIP:alice" is then treated as a number, and
        // since it holds no dialable character the result is empty.
        QTest::newRow("upper case is no address") << "SIP:alice"
                                                  << "";
        QTest::newRow("number plus") << "+49 ++30 1#"
                                     << "+49301#";
        QTest::newRow("address not at start") << "x sip:bob"
                                              << "";
    }

    void phoneNumberOrTelUri()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        QGuiApplication::clipboard()->setText(clipboard);
        QCOMPARE(QmlClipboardAdapter().getPhoneNumberOrTelUri(), expected);
    }

    void setTextWritesBothClipboards()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QmlClipboardAdapter adapter;
        adapter.setText(QStringLiteral("first"));
        QCOMPARE(adapter.getText(), QStringLiteral("first"));
        // The selection clipboard exists only on some platforms, such as X11, so its checks depend
        // on supportsSelection().
        if (clipboard->supportsSelection())
            QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("first"));
        // With false as second argument only the regular clipboard changes, so the two now differ:
        // "second" there, "first" in the selection.
        adapter.setText(QStringLiteral("second"), false);
        QCOMPARE(clipboard->text(), QStringLiteral("second"));
        if (clipboard->supportsSelection())
            QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("first"));
        // The text comes back unchanged, blanks included.
        adapter.setText(QStringLiteral(" a b "));
        QCOMPARE(adapter.getText(), QStringLiteral(" a b "));
    }

    void validatorRemovesBlanks_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<int>("state");
        QTest::newRow("digits with blanks") << "^[0-9]*$"
                                            << "12 34"
                                            << "1234" << int(QValidator::Acceptable);
        // Blanks are removed before matching, and the star in the pattern accepts the empty text
        // that remains.
        QTest::newRow("only blanks") << "^[0-9]*$"
                                     << "   "
                                     << "" << int(QValidator::Acceptable);
        // The input is cleaned even when the verdict is Invalid.
        QTest::newRow("letter") << "^[0-9]*$"
                                << "1 a"
                                << "1a" << int(QValidator::Invalid);
        QTest::newRow("dial pad") << "[\\d+*#,]*"
                                  << "+1 *2 #,"
                                  << "+1*2#," << int(QValidator::Acceptable);
        // Only the space character counts as a blank. The tab stays, and since the pattern must
        // cover the whole text even without anchors, the input is Invalid.
        QTest::newRow("tab stays") << "[\\d]*"
                                   << "1\t2"
                                   << "1\t2" << int(QValidator::Invalid);
    }

    void validatorRemovesBlanks()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, input);
        QFETCH(QString, cleaned);
        QFETCH(int, state);
        SpaceRemoverRegExpValidator validator;
        validator.setRegExp(QRegExp(pattern));
        // Position 2 lies inside each row's input, the shortest of which has three characters.
        int pos = 2;
        // validate() takes the input by reference and rewrites it, so the comparison with the
        // cleaned text has to follow this call.
        QCOMPARE(int(validator.validate(input, pos)), state);
        QCOMPARE(input, cleaned);
    }
};

// The Q_OBJECT class lives in a .cpp, so its moc output is included below, after the class
// definition it needs.
QTEST_MAIN(TestTextSelection)
#include "tst_text_selection.moc"
