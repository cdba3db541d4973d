// The chat's reply field with the session's spell-check highlighter: what is typed is underlined
// once a word is done, a right click on a misspelt word picks it for a suggestion that then
// replaces it, Enter asks to send and Shift+Enter starts a new line. A right click anywhere else
// opens the edit menu, which acts on the selection.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "spell_check_marks.h"

#include "Utils/SpellChecker/spell_checker_highlighter.h"
#include "zelcor/setting/settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
const QString Document = QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/ChatInput.qml");

} // namespace

class TestChatInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::SpellCheckEnabled, true);
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }

    void init()
    {
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Highlighter = std::make_unique<Utils::SpellCheckerHighlighter>(nullptr);
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        QVERIFY(m_Window->loadDocument(Document));
        input()->setProperty("spellCheckerHighlighter", QVariant::fromValue<QObject*>(m_Highlighter.get()));
        input()->setSize(QSizeF(300, 60));
        m_Window->show();
        m_Window->requestActivate();
        input()->forceActiveFocus();
    }

    void cleanup()
    {
        m_Window.reset();
        m_Highlighter.reset();
        QVERIFY2(m_Guard->isClean(), qPrintable(m_Guard->report()));
        m_Guard.reset();
    }

    void cleanupTestCase() { m_Engine.reset(); }

    void typedWordsAreChecked()
    {
        QTextDocument* document = input()->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        QCOMPARE(m_Highlighter->document(), document);
        type(QStringLiteral("Helo wrol"));
        // The word being typed waits.
        QTRY_COMPARE(TestSupport::spellCheckMarkedWords(document), QStringList { "Helo" });
        type(QStringLiteral("d "));
        QTRY_COMPARE(TestSupport::spellCheckMarkedWords(document), (QStringList { "Helo", "wrold" }));

        // The context menu's suggestion for the word replaces it.
        const QVariantMap found = m_Highlighter->closestWord(6);
        QCOMPARE(found.value("word").toString(), QStringLiteral("wrold"));
        input()->setProperty("__wordBegin", found.value("begin"));
        input()->setProperty("__wordEnd", found.value("end"));
        QMetaObject::invokeMethod(input(), "replaceWithSuggested", Q_ARG(QVariant, QStringLiteral("world")));
        QCOMPARE(input()->property("text").toString(), QStringLiteral("Helo world "));
        QTRY_COMPARE(TestSupport::spellCheckMarkedWords(document), QStringList { "Helo" });

        // Sending empties the field; the highlighter starts over.
        QSignalSpy send(input(), SIGNAL(sendRequested()));
        QTest::keyClick(m_Window.get(), Qt::Key_Return, Qt::ShiftModifier);
        // The cursor stands after the replaced word.
        QCOMPARE(input()->property("text").toString(), QStringLiteral("Helo world\n "));
        QTest::keyClick(m_Window.get(), Qt::Key_Return);
        QTRY_COMPARE(send.size(), 1);
        QMetaObject::invokeMethod(input(), "messageSent");
        QCOMPARE(input()->property("text").toString(), QString());
    }

    void withoutAHighlighter()
    {
        input()->setProperty("spellCheckerHighlighter", QVariant::fromValue<QObject*>(nullptr));
        QVERIFY(!m_Highlighter->document());
        type(QStringLiteral("Helo wrold "));
        QTextDocument* document = input()->property("textDocument").value<QQuickTextDocument*>()->textDocument();
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::spellCheckMarkedWords(document).isEmpty());
    }

    // The controls' own edit menu reads an undefined mouse on a right click; ours must open and
    // copy what is selected, leaving the cursor where it was.
    void rightClickOpensTheEditMenuOnTheSelection()
    {
        type(QStringLiteral("Hello world "));
        QVERIFY(QMetaObject::invokeMethod(input(), "select", Q_ARG(QVariant, 6), Q_ARG(QVariant, 11)));
        QGuiApplication::clipboard()->clear();

        QTest::mouseClick(m_Window.get(), Qt::RightButton, {}, QPoint(20, 10));
        QObject* menu = openEditMenu();
        QVERIFY(menu);
        QVERIFY(menu->property("__popupVisible").toBool());
        QObject* copy = menu->findChild<QObject*>(QStringLiteral("copyMenuItem"));
        QVERIFY(copy);
        QVERIFY(copy->property("enabled").toBool());
        QMetaObject::invokeMethod(copy, "trigger");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
        QCOMPARE(input()->property("selectedText").toString(), QStringLiteral("world"));
    }

    // Over a misspelt word the suggestions open instead of the edit menu.
    void rightClickOnAMisspeltWordOffersSuggestions()
    {
        type(QStringLiteral("wrold "));
        QTRY_VERIFY(!TestSupport::spellCheckMarkedWords(
            input()->property("textDocument").value<QQuickTextDocument*>()->textDocument())
                         .isEmpty());
        QTest::mouseClick(m_Window.get(), Qt::RightButton, {}, QPoint(12, 10));
        QVERIFY(!openEditMenu());
        QCOMPARE(input()->property("__wordBegin").toInt(), 0);
        QCOMPARE(input()->property("__wordEnd").toInt(), 5);
    }

private:
    QObject* openEditMenu() const
    {
        QObject* area = input()->property("__editMenuArea").value<QObject*>();
        return area ? area->property("openMenu").value<QObject*>() : nullptr;
    }
    QQuickItem* input() const { return m_Window->rootObject(); }
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_Window.get(), character.toLatin1());
    }

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<Utils::SpellCheckerHighlighter> m_Highlighter;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
};

QTEST_MAIN(TestChatInput)
#include "tst_chat_input.moc"
