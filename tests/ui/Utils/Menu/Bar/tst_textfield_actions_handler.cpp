// Cut, Copy, Paste and Select All follow the focused text field: its selection, its read-only
// state and the clipboard; the handler runs them on the field and offers widget menu actions.

#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "kelo_build_paths.h"
#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::TextFieldActionsHandler;

namespace {

// KELO_SOURCE_DIR has to expand to a plain string literal: the compiler joins it to the path that
// follows, and QStringLiteral accepts nothing but literals.
const QString document = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/Utils/documents/EditFields.qml");

// The last value of each enable signal since the spies were made.
struct EnableSpies
{
    // A spy records only from its construction on, so where a test makes this object decides what
    // it sees: before setEnabled() to catch the first announcement, after it to see only what
    // follows.
    explicit EnableSpies(TextFieldActionsHandler* handler)
        : copy(handler, &TextFieldActionsHandler::copyEnabled)
        , cut(handler, &TextFieldActionsHandler::cutEnabled)
        , paste(handler, &TextFieldActionsHandler::pasteEnabled)
        , selectAll(handler, &TextFieldActionsHandler::selectAllEnabled)
    { }
    // False has two meanings here, a last value of false or no signal at all. Where the difference
    // matters, the tests check count() as well.
    static bool last(const QSignalSpy& spy) { return !spy.isEmpty() && spy.last().at(0).toBool(); }
    void clear()
    {
        copy.clear();
        cut.clear();
        paste.clear();
        selectAll.clear();
    }

    QSignalSpy copy;
    QSignalSpy cut;
    QSignalSpy paste;
    QSignalSpy selectAll;
};

// A context offering every operation, with its paste handled by handlePaste().
class HandlingContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER selectedText)
    Q_PROPERTY(bool handlingPaste MEMBER handlingPaste)
    Q_PROPERTY(bool canPaste MEMBER canPaste)
public:
    QString selectedText;
    bool handlingPaste = true;
    // Together with handlingPaste = true this default is the case where paste is possible only
    // because the context handles it; pasteFollowsTheClipboard() turns both values round.
    bool canPaste = false;
    // The two counters show which way the handler's paste() went: pasted for a direct paste(),
    // handled for handlePaste().
    int pasted = 0;
    int handled = 0;

    // An empty body is enough, as the tests need the method only to exist. There is deliberately
    // no cut(), and the handler reports cut as disabled for this context.
    Q_INVOKABLE void copy() { }
    Q_INVOKABLE void paste() { ++pasted; }
    Q_INVOKABLE void handlePaste() { ++handled; }
    Q_INVOKABLE void selectAll() { }
};

} // namespace

// Two kinds of test share the class. The first drives real QML fields in an active window; the
// others give a bare handler a HandlingContext or just a selection. The clipboard belongs to the
// whole process, so a test that depends on its content sets it first.
class TestTextFieldActionsHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void focusedFieldDecidesWhatIsPossible()
    {
        // Made before the window so that warnings from loading the document count too; the last
        // line of the test checks it.
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        TextFieldActionsHandler* handler = window.setTextFieldActionsHandler(nullptr);
        QVERIFY(window.loadDocument(document));
        window.show();
        window.requestActivate();
        // forceActiveFocus() gives an item active focus only in an active window, so without this
        // wait the handler might not hear of the field.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QQuickItem* writable = TestSupport::findItem(&window, QStringLiteral("writable"));
        QQuickItem* readOnly = TestSupport::findItem(&window, QStringLiteral("readOnly"));
        EnableSpies spies(handler);
        // Set before the field gets focus, so that paste has something to offer when the field
        // reports its state.
        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));

        writable->forceActiveFocus();
        // Untyped parameters of a function written in QML are QVariants, hence the Q_ARG types.
        // The field holds "hello world", so 0 to 5 selects "hello".
        QVERIFY(QMetaObject::invokeMethod(writable, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5)));
        QVERIFY(EnableSpies::last(spies.copy));
        QVERIFY(EnableSpies::last(spies.cut));
        QVERIFY(EnableSpies::last(spies.paste));
        QVERIFY(EnableSpies::last(spies.selectAll));

        // Focus moves: all four are told again for the read-only field.
        spies.clear();
        readOnly->forceActiveFocus();
        QVERIFY(QMetaObject::invokeMethod(readOnly, "selectAll"));
        QCOMPARE(handler->selectedText(), QStringLiteral("fixed text"));
        QVERIFY(EnableSpies::last(spies.copy));
        QVERIFY(!EnableSpies::last(spies.cut));
        // The count proves that paste was really announced again for the new field; the check of
        // the last value alone would also pass without a signal.
        QCOMPARE(spies.paste.count(), 1);
        QVERIFY(!EnableSpies::last(spies.paste));
        QVERIFY(EnableSpies::last(spies.selectAll));

        // A late word from the field that lost the focus changes nothing.
        spies.clear();
        handler->setEnabled(false, writable);
        QVERIFY(handler->checkContext(readOnly));
        QCOMPARE(spies.copy.count() + spies.cut.count() + spies.paste.count() + spies.selectAll.count(), 0);
        QCOMPARE(handler->selectedText(), QStringLiteral("fixed text"));

        // Copy runs on the focused field.
        handler->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("fixed text"));
        writable->forceActiveFocus();
        QVERIFY(QMetaObject::invokeMethod(writable, "selectAll"));
        // The clipboard holds "fixed text" from the copy above. Cut must replace it with "hello
        // world", or the paste below would put the wrong text into the emptied field.
        handler->cut();
        QCOMPARE(writable->property("text").toString(), QString());
        handler->paste();
        QCOMPARE(writable->property("text").toString(), QStringLiteral("hello world"));

        // Clearing the selection turns copy and cut off.
        spies.clear();
        handler->setSelectedText(QString());
        QVERIFY(!EnableSpies::last(spies.copy));
        QVERIFY(!EnableSpies::last(spies.cut));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void pasteFollowsTheClipboard()
    {
        TextFieldActionsHandler handler(nullptr);
        HandlingContext context;
        // With handlingPaste off, canPaste decides, and the operation has to end in the context's
        // own paste().
        context.handlingPaste = false;
        context.canPaste = true;
        handler.setEnabled(true, &context);
        // Made after setEnabled(), so a recorded signal comes from the clipboard change and not
        // from the context being set.
        QSignalSpy paste(&handler, &TextFieldActionsHandler::pasteEnabled);
        QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
        // Waits in the event loop, since a platform may report a clipboard change later than the
        // setText() call.
        QTRY_VERIFY(!paste.isEmpty());
        QVERIFY(paste.last().at(0).toBool());
        handler.paste();
        QCOMPARE(context.pasted, 1);
    }

    void handledPasteNeedsNoCanPaste()
    {
        TextFieldActionsHandler handler(nullptr);
        HandlingContext context;
        EnableSpies spies(&handler);
        handler.setEnabled(true, &context);
        QVERIFY(EnableSpies::last(spies.paste));
        QVERIFY(!EnableSpies::last(spies.cut)); // no cut() to run
        handler.paste();
        QCOMPARE(context.handled, 1);
        QCOMPARE(context.pasted, 0);
    }

    void destroyedContextTurnsEverythingOff()
    {
        TextFieldActionsHandler handler(nullptr);
        auto context = std::make_unique<HandlingContext>();
        context->selectedText = QStringLiteral("x");
        handler.setEnabled(true, context.get());
        // Made after the context was set, so the single signal expected from each spy is the one
        // its destruction causes.
        EnableSpies spies(&handler);
        context.reset();
        for (const QSignalSpy* spy : { &spies.copy, &spies.cut, &spies.paste, &spies.selectAll }) {
            // Checked before last(), which must not be called on an empty spy.
            QCOMPARE(spy->count(), 1);
            QVERIFY(!spy->last().at(0).toBool());
        }
        // The handler has no context now, yet a null argument still does not count as a match.
        QVERIFY(!handler.checkContext(nullptr));

        // Without a context every operation only logs.
        TestSupport::LogFile log;
        handler.copy();
        handler.paste();
        QCOMPARE(log.records(QStringLiteral("AppLogger")).size(), 2);
    }

    void widgetMenuActions_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("texts");
        // The empty text is the entry that stands before Select All; it is there even when no
        // editing action precedes it.
        QTest::newRow("nothing") << QString() << QString() << QStringList { "", "Select All" };
        QTest::newRow("selection") << "abc" << QString() << QStringList { "Cut", "Copy", "", "Select All" };
        QTest::newRow("clipboard") << QString() << "xyz" << QStringList { "Paste", "", "Select All" };
    }
    void widgetMenuActions()
    {
        QFETCH(QString, selection);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, texts);
        QGuiApplication::clipboard()->setText(clipboard);
        TextFieldActionsHandler handler(nullptr);
        // No context is set, so the menu is built from this stored selection alone: "abc" brings
        // Cut and Copy, but Copy stays disabled.
        handler.setSelectedText(selection);
        // Parent of the actions, which it deletes at the end of each row.
        QObject parent;
        QStringList shown;
        for (const QAction* action : handler.getActions(&parent, true)) {
            QCOMPARE(action->parent(), &parent);
            shown << action->text();
            if (action->text() == QLatin1String("Copy"))
                QVERIFY(!action->isEnabled());
        }
        QCOMPARE(shown, texts);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestTextFieldActionsHandler)
#include "tst_textfield_actions_handler.moc"
