// The chat view of a session in a test window over the demo account: what peers write shows as
// written and never as markup, info lines keep their escaping, the typing line, a reply typed
// and sent reaches the server in a legible bubble, a file offer is taken from its row, a file the
// user offers is withdrawn from its row, Select All and Copy take every message of the chat, and
// the newest message shows at the bottom.

#include "color_contrast.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Selection/text_selection_helper.h"
#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using TestSupport::findItem;

namespace {
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Document = QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/ChatView.qml");

// QML's Text.PlainText.
const int PlainText = 0;

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& objectName)
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == objectName)
        found << root;
    for (QQuickItem* child : root->childItems())
        found << itemsNamed(child, objectName);
    return found;
}
} // namespace

class TestChatView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        QVERIFY(m_Downloads.isValid());
        session()->ftController()->setDownloadFolder(m_Downloads.path());
    }

    void init() { m_Fixture.beginTest(); }

    void cleanup()
    {
        m_Window.reset();
        m_Sorted.reset();
        m_Model.reset();
        m_Fixture.endTest();
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    void peerTextShowsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>bold</b> <img src=\"http://127.0.0.1:9/x.png\"> <a href=\"file:///etc\">x</a>";
        QTest::newRow("script") << "<script>alert(1)</script><style>*{color:red}</style>";
        QTest::newRow("entities") << "&lt;b&gt; &amp;amp;";
        QTest::newRow("right-to-left marks") << QString::fromUtf8("abc \u202E\u200Fdef\u202C ghi");
        QTest::newRow("invalid UTF-8") << QString::fromUtf8("ok \xff\xfe\xc3( end");
        QTest::newRow("1 MB") << QString(1024 * 1024, QLatin1Char('x'));
    }

    // Whatever a peer writes is a message's text as written: nothing in it is taken as markup,
    // so nothing is loaded or run.
    void peerTextShowsAsWritten()
    {
        QFETCH(QString, text);
        Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
        chat.appendMessage(
            Zelcor::Data::Message::Data(Zelcor::Data::Message::Incoming, text, Alice, QDateTime::currentDateTimeUtc()));
        show(&chat, nullptr, nullptr);
        QQuickItem* message = nullptr;
        QTRY_VERIFY((message = findItem(m_Window.get(), QStringLiteral("messageText"))));
        QCOMPARE(message->property("textFormat").toInt(), PlainText);
        // A huge message shows its beginning, the rest elided.
        const QString shown = message->property("text").toString();
        if (text.size() > 10000)
            QCOMPARE(shown, text.left(10000) + QChar(0x2026));
        else
            QCOMPARE(shown, text);
        QQuickItem* sender = findItem(m_Window.get(), QStringLiteral("senderLine"));
        QVERIFY(sender && sender->isVisible());
        QCOMPARE(sender->property("textFormat").toInt(), PlainText);
    }

    // Info lines are rich text made of escaped parts: a name full of markup stays text.
    void infoLinesKeepTheirEscaping()
    {
        Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
        show(&chat, nullptr, nullptr);
        m_Model->infoModel()->onChatParticipantsAdded(
            { QStringLiteral("<img src=\"http://127.0.0.1:9/y.png\">") }, false);
        QQuickItem* info = nullptr;
        QTRY_VERIFY((info = findItem(m_Window.get(), QStringLiteral("infoText"))));
        QVERIFY(info->property("text").toString().startsWith(
            QStringLiteral("<b>&lt;img src=&quot;http://127.0.0.1:9/y.png&quot;&gt;</b> joined chat.")));
    }

    // The typing line follows the peers; a reply typed and sent with Enter reaches the server.
    void typingAndReplying()
    {
        XmppChat* chat = chatWithAlice();
        QVERIFY(chat);
        show(chat->getChatModel(), nullptr, chat);
        connect(chat, &XmppChat::typersChanged, m_Model.get(), &Models::Chat::MessageModel::typersChanged);
        emit chat->typersChanged({ Alice.toUpper() });
        QQuickItem* typing = findItem(m_Window.get(), QStringLiteral("typingLine"));
        QVERIFY(typing);
        QVERIFY(typing->property("text").toString().endsWith(QStringLiteral(" is typing...")));

        recorder()->clear();
        QQuickItem* input = findItem(m_Window.get(), QStringLiteral("messageInput"));
        QVERIFY(input);
        m_Window->requestActivate();
        input->forceActiveFocus();
        for (char key : QByteArray("See you <b>soon</b>"))
            QTest::keyClick(m_Window.get(), key);
        QTest::keyClick(m_Window.get(), Qt::Key_Return);
        QTRY_COMPARE(recorder()->requests(QStringLiteral("message sent")).size(), 1);
        QCOMPARE(recorder()->requests(QStringLiteral("message sent")).at(0).details.value("text").toString(),
            QStringLiteral("See you <b>soon</b>"));
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(recorder()->kinds().contains(QStringLiteral("typing sent")));
        QTRY_VERIFY(itemsNamed(m_Window->rootObject(), QStringLiteral("messageText")).size() > 0);

        // The user's own bubble is legible: its text stands out from the bubble at 4.5:1 or more.
        for (QQuickItem* text : itemsNamed(m_Window->rootObject(), QStringLiteral("messageText"))) {
            const double ratio = TestSupport::contrastRatio(
                text->property("color").value<QColor>(), text->parentItem()->property("color").value<QColor>());
            QVERIFY2(ratio >= 4.5, qPrintable(text->property("text").toString() + ": " + QString::number(ratio)));
        }
    }

    // An offered file's row takes it into the download folder and then offers to open it.
    void takingAFileFromItsRow()
    {
        XmppChat* chat = chatWithAlice();
        QVERIFY(chat);
        Zelcor::Models::FTModel* transfers = session()->ftController()->getCreateFTModel(Alice);
        show(chat->getChatModel(), transfers, chat);
        const int before = transfers->rowCount();
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("report.txt"), 64));
        QTRY_COMPARE(transfers->rowCount(), before + 1);
        Zelcor::Data::FTAdapter* ft = transfers->getLastFt();

        QQuickItem* accept = nullptr;
        auto visibleAccept = [&] {
            for (QQuickItem* item : itemsNamed(m_Window->rootObject(), QStringLiteral("acceptButton")))
                if (item->isVisible())
                    accept = item;
            return accept != nullptr;
        };
        QTRY_VERIFY(visibleAccept());
        // The name shows isolated from the text around it.
        QStringList names;
        for (QQuickItem* item : itemsNamed(m_Window->rootObject(), QStringLiteral("fileName")))
            names << item->property("text").toString();
        QVERIFY2(names.contains(QString::fromUtf8("\u2068report.txt\u2069")), qPrintable(names.join(", ")));
        QVERIFY(TestSupport::click(accept));
        QTRY_COMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Finished));
        QCOMPARE(QFileInfo(ft->getLocalFilePath()).absolutePath(), QDir(m_Downloads.path()).absolutePath());
        QCOMPARE(QFileInfo(ft->getLocalFilePath()).size(), 64);
        QVERIFY(!accept->isVisible());
    }

    // An offered file can be refused from its row as well: it is not received, the row says so.
    void refusingAFileFromItsRow()
    {
        XmppChat* chat = chatWithAlice();
        QVERIFY(chat);
        Zelcor::Models::FTModel* transfers = session()->ftController()->getCreateFTModel(Alice);
        show(chat->getChatModel(), transfers, chat);
        const int before = transfers->rowCount();
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("slides.txt"), 32));
        QTRY_COMPARE(transfers->rowCount(), before + 1);
        Zelcor::Data::FTAdapter* ft = transfers->getLastFt();
        QQuickItem* decline = nullptr;
        auto visibleDecline = [&] {
            for (QQuickItem* item : itemsNamed(m_Window->rootObject(), QStringLiteral("declineButton")))
                if (item->isVisible())
                    decline = item;
            return decline != nullptr;
        };
        QTRY_VERIFY(visibleDecline());
        QVERIFY(TestSupport::click(decline));
        QTRY_COMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Declined));
        QVERIFY(ft->getLocalFilePath().isEmpty());
        QTRY_VERIFY(!decline->isVisible());
    }

    // Until the peer takes it, the user's offer can be withdrawn: the peer is told, the row says so.
    void withdrawingAnOfferFromItsRow()
    {
        XmppChat* chat = chatWithAlice();
        QVERIFY(chat);
        Zelcor::Models::FTModel* transfers = session()->ftController()->getCreateFTModel(Alice);
        show(chat->getChatModel(), transfers, chat);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("plan.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plan");
        file.close();
        Zelcor::Data::FTAdapter* ft = chat->transferFile(file.fileName());
        QVERIFY(ft);
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Pending));

        QQuickItem* cancel = nullptr;
        QTRY_VERIFY([&] {
            for (QQuickItem* item : itemsNamed(m_Window->rootObject(), QStringLiteral("cancelTransferButton")))
                if (item->isVisible())
                    cancel = item;
            return cancel != nullptr;
        }());
        QVERIFY(TestSupport::click(cancel));
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Cancelled));
        QTRY_COMPARE(recorder()->requests(QStringLiteral("file offer cancelled")).size(), 1);
        QCOMPARE(recorder()->requests(QStringLiteral("file offer cancelled")).first().details.value("id").toString(),
            ft->getId());
        QTRY_VERIFY(!cancel->isVisible());
        // Ended: a second cancel changes nothing.
        ft->cancel();
        QCOMPARE(ft->getState(), int(Zelcor::Data::FTAdapter::Cancelled));
        // An offer received is declined by its peer's rules, never withdrawn by the user.
        QVERIFY(m_Fixture.driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("in.txt"), 8));
        QTRY_VERIFY(transfers->getLastFt() != ft);
        QVERIFY(!transfers->getLastFt()->isCancellable());
    }

    // Text selected in the message being written is what the window's Edit menu copies and cuts.
    void editMenuActsOnTheMessageBeingWritten()
    {
        XmppChat* chat = chatWithAlice();
        QVERIFY(chat);
        show(chat->getChatModel(), nullptr, chat);
        auto* actions = qobject_cast<Utils::TextFieldActionsHandler*>(m_Window->textFieldActionsHandler());
        QVERIFY(actions);
        QQuickItem* input = findItem(m_Window.get(), QStringLiteral("messageInput"));
        QVERIFY(input);
        m_Window->requestActivate();
        QVERIFY(TestSupport::click(input));
        QTRY_VERIFY(input->hasActiveFocus());
        for (char key : QByteArray("draft words"))
            QTest::keyClick(m_Window.get(), key);
        QVERIFY(!actions->isCopyEnabled());
        QTest::keyClick(m_Window.get(), Qt::Key_Home, Qt::ShiftModifier);
        QTRY_COMPARE(input->property("selectedText").toString(), QStringLiteral("draft words"));
        QVERIFY(actions->isCopyEnabled());
        QVERIFY(actions->isCutEnabled());

        QGuiApplication::clipboard()->clear();
        actions->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("draft words"));
        actions->cut();
        QCOMPARE(input->property("text").toString(), QString());
        QVERIFY(!actions->isCopyEnabled());
    }

    // Select All among the messages, by key or by the window's Edit menu, selects every message
    // (the history links row aside) and marks them; Copy puts them on the clipboard, each headed by
    // its sender; a click among the messages drops the selection.
    void selectAllAndCopyTakeEveryMessage()
    {
        using Zelcor::Data::Message::Data;
        Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
        const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        chat.appendMessage(Data(Zelcor::Data::Message::Incoming, QStringLiteral("First <b>line</b>"), Alice, noon));
        chat.appendMessage(
            Data(Zelcor::Data::Message::Incoming, QStringLiteral("Second line"), Alice, noon.addSecs(60)));
        Utils::TextSelectionHelper helper;
        show(&chat, nullptr, nullptr);
        m_Window->rootObject()->setProperty("textSelectionHelper", QVariant::fromValue<QObject*>(&helper));
        QTRY_COMPARE(itemsNamed(m_Window->rootObject(), QStringLiteral("chatMessageDelegate")).size(), 2);

        QQuickItem* focus = findItem(m_Window.get(), QStringLiteral("messageSelectionFocus"));
        QVERIFY(focus);
        m_Window->requestActivate();
        focus->forceActiveFocus();
        QTRY_VERIFY(focus->hasActiveFocus());
        QTest::keyClick(m_Window.get(), Qt::Key_A, Qt::ControlModifier);

        const QString selected = helper.getFullSelection();
        QStringList lines = selected.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral(": First <b>line</b>")), qPrintable(selected));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral(": Second line")), qPrintable(selected));
        for (const QString& line : lines)
            QVERIFY2(line.contains(Alice) || line.contains(QStringLiteral("Alice")), qPrintable(line));
        for (QQuickItem* row : itemsNamed(m_Window->rootObject(), QStringLiteral("selectionBackground")))
            QVERIFY(row->isVisible());
        QCOMPARE(focus->property("selectedText").toString(), selected);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(m_Window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);

        // The window's Edit menu acts on the messages while they have the focus.
        auto* actions = qobject_cast<Utils::TextFieldActionsHandler*>(m_Window->textFieldActionsHandler());
        QVERIFY(actions);
        QVERIFY(actions->checkContext(&helper));
        QCOMPARE(actions->selectedText(), selected);
        QVERIFY(actions->isCopyEnabled());
        QVERIFY(TestSupport::click(findItem(m_Window.get(), QStringLiteral("messageList"))));
        QTRY_COMPARE(helper.getFullSelection(), QString());
        QVERIFY(!actions->isCopyEnabled());
        for (QQuickItem* row : itemsNamed(m_Window->rootObject(), QStringLiteral("selectionBackground")))
            QVERIFY(!row->isVisible());
        actions->selectAll();
        QCOMPARE(helper.getFullSelection(), selected);
    }

    // A chat opened on a long conversation shows its newest message whole at the bottom, and
    // while the end is in view each new message, alone or in a burst, is followed, and so is the
    // end when the window gets another size.
    void newestMessageShowsAtTheBottom_data()
    {
        QTest::addColumn<int>("messages");
        QTest::newRow("a few") << 3;
        QTest::newRow("a long chat") << 400;
    }

    void newestMessageShowsAtTheBottom()
    {
        QFETCH(int, messages);
        using Zelcor::Data::Message::Data;
        Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
        const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        int written = 0;
        auto write = [&](int count) {
            for (int i = 0; i < count; ++i, ++written)
                chat.appendMessage(Data(Zelcor::Data::Message::Incoming, QStringLiteral("Message %1").arg(written + 1),
                    Alice, noon.addSecs(written)));
        };
        write(messages);
        show(&chat, nullptr, nullptr);
        QQuickItem* list = findItem(m_Window.get(), QStringLiteral("messageList"));
        QVERIFY(list);
        QTRY_VERIFY2(newestRowShowsAtTheBottom(list), qPrintable(describeEnd(list)));

        write(1);
        QTRY_VERIFY2(newestRowShowsAtTheBottom(list), qPrintable(describeEnd(list)));
        write(25);
        QTRY_VERIFY2(newestRowShowsAtTheBottom(list), qPrintable(describeEnd(list)));

        // A narrower, lower window wraps a long newest message onto more lines.
        chat.appendMessage(Data(Zelcor::Data::Message::Incoming,
            QStringLiteral("the quick brown fox jumps over the lazy dog ").repeated(8), Alice, noon.addSecs(written)));
        QTRY_VERIFY2(newestRowShowsAtTheBottom(list), qPrintable(describeEnd(list)));
        const qreal height = list->height();
        m_Window->resize(m_Window->width() * 2 / 3, m_Window->height() * 3 / 4);
        QTRY_VERIFY(list->height() < height);
        QTRY_VERIFY2(newestRowShowsAtTheBottom(list), qPrintable(describeEnd(list)));
    }

    // A chat with nothing but its history links selects nothing.
    void selectAllOfAnEmptyChatSelectsNothing()
    {
        Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
        Utils::TextSelectionHelper helper;
        show(&chat, nullptr, nullptr);
        m_Window->rootObject()->setProperty("textSelectionHelper", QVariant::fromValue<QObject*>(&helper));
        QSignalSpy changed(&helper, &Utils::TextSelectionHelper::selectedTextChanged);
        helper.selectAll();
        QVERIFY(changed.count() > 0);
        QCOMPARE(helper.getFullSelection(), QString());
    }

private:
    using XmppChat = Zelcor::Controllers::XmppChat;

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    static QQuickItem* newestRow(QQuickItem* list)
    {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(
            list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, list->property("count").toInt() - 1));
        return row;
    }

    // The list's last row is drawn whole, at the bottom when the chat fills the list.
    static bool newestRowShowsAtTheBottom(QQuickItem* list)
    {
        QQuickItem* row = newestRow(list);
        if (!row || !row->isVisible() || row->height() <= 0)
            return false;
        const qreal top = list->property("contentY").toReal();
        const qreal bottom = top + list->height();
        const qreal rowBottom = row->y() + row->height();
        // A chat shorter than the list leaves room below its end.
        const bool filled = list->property("contentHeight").toReal() > list->height();
        return row->y() >= top && rowBottom <= bottom + 0.5 && (!filled || bottom - rowBottom < 0.5);
    }

    static QString describeEnd(QQuickItem* list)
    {
        QQuickItem* row = newestRow(list);
        return QStringLiteral("count %1, contentY %2, height %3, contentHeight %4, newest row %5")
            .arg(list->property("count").toInt())
            .arg(list->property("contentY").toReal())
            .arg(list->height())
            .arg(list->property("contentHeight").toReal())
            .arg(row ? QStringLiteral("at %1 of height %2").arg(row->y()).arg(row->height()) : QStringLiteral("none"));
    }

    XmppChat* chatWithAlice()
    {
        Zelcor::Controllers::XmppChatController* chats = session()->xmppChatController();
        if (!chats->getChat(Alice)) {
            m_Fixture.driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi there"));
            // The caller judges by what it finds.
            static_cast<void>(QTest::qWaitFor([&] { return chats->getChat(Alice) != nullptr; }));
        }
        return chats->getChat(Alice);
    }

    void show(Zelcor::Models::ChatModel* chat, Zelcor::Models::FTModel* transfers, QObject* chatObject)
    {
        m_Model = std::make_unique<Models::Chat::MessageModel>(chat, transfers, nullptr, session()->contactsManager());
        m_Sorted = std::make_unique<Models::Chat::SortedMessageModel>();
        m_Sorted->setSourceModel(m_Model.get());
        m_Sorted->sort(0, Qt::AscendingOrder);
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        // The window's own Cut, Copy, Paste and Select All handler, as a program window has.
        m_Window->setTextFieldActionsHandler(nullptr);
        QVERIFY(m_Window->loadDocument(Document));
        QQuickItem* root = m_Window->rootObject();
        QVERIFY(root);
        root->setProperty("messageModel", QVariant::fromValue<QObject*>(m_Sorted.get()));
        root->setProperty("chat", QVariant::fromValue<QObject*>(chatObject));
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }

    QTemporaryDir m_Downloads;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Models::Chat::MessageModel> m_Model;
    std::unique_ptr<Models::Chat::SortedMessageModel> m_Sorted;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
};

QTEST_MAIN(TestChatView)
#include "tst_chat_view.moc"
