// The pages of the "New..." tab over a signed-in demo session, with a stand-in of the tab that
// records what they ask of it: the row of modes and the page each mode loads; the group name and
// its limit; the "To" field with names typed and a comma, unresolved names, the recipient limit of
// New Chat, the results with a group chat, marking and removing recipients with the keyboard; and
// the invitation page's buttons. No page gives a QML warning.

#include "creation_ui_fixture.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "libqml/utils/style.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using Fixture::CreationModes;
using TestSupport::findItem;
using TestSupport::findVisibleItems;

namespace {

const QString Tab = QStringLiteral("qrc:/windows/MainWindow/CreationUi/CreationUi.qml");

// A function rather than a constant, so the style singleton is first asked while a test runs and
// not during static initialisation.
QColor errorColor()
{
    return QML::Style::instance()->getColor(QStringLiteral("ErrorText"));
}

} // namespace

// One signed-in session serves the whole class, while the tab and its window are built anew by
// open() at the start of each test and dropped in cleanup(). The helpers page(), input() and
// type() work on that window, so they need open() to have succeeded first. The tests drive the
// page with keys, clicks and direct changes to the recipients model, then read back item
// properties and what the tab fixture recorded.
class TestCreationUiPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The tests type names such as "alice martin" and expect contacts, which can only be
        // matched once the roster has arrived.
        QTRY_VERIFY(m_Fixture.session()->contactsManager()->isRosterReceived());
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    void init() { m_Fixture.beginTest(); }

    // The window goes first because its QML holds the tab as a raw context property. The fixture
    // ends the test only when both are gone.
    void cleanup()
    {
        m_Window.reset();
        m_Tab.reset();
        m_Fixture.endTest();
    }

    void eachModeLoadsItsPage()
    {
        QVERIFY(open(CreationModes::NewChat));
        QCOMPARE(findVisibleItems(m_Window->rootObject(), QStringLiteral("selectedMarker")).size(), 1);
        QVERIFY(findItem(page(), QStringLiteral("createChatUi")));
        // Nothing has been clicked yet: the focus comes from the setDefaultFocus call in open().
        QVERIFY(input()->hasActiveFocus());

        // The tab opened on NewChat, so the list begins with other modes and returns to NewChat
        // last; that way every click is a real change of page. The mode's number is also the
        // suffix of its button's object name.
        const QList<QPair<int, QString>> pages = { { CreationModes::NewGroup, "createGroupUi" },
            { CreationModes::NewMyRoomInvitation, "createMyRoomInvitationUi" },
            { CreationModes::NewChat, "createChatUi" } };
        for (const auto& expected : pages) {
            QVERIFY(TestSupport::click(findItem(m_Window.get(), QStringLiteral("modeButton%1").arg(expected.first))));
            QCOMPARE(m_Tab->modes()->selectedMode(), expected.first);
            // The macro evaluates page() again on each retry, so it sees the new page once that
            // has replaced the old one.
            QTRY_COMPARE(page()->objectName(), expected.second);
        }
        // The loop ended on NewChat, so the marker has to sit in that mode's button. value(0)
        // gives null when there is no marker, which the next check turns into a failure instead of
        // a crash.
        QQuickItem* marker = findVisibleItems(m_Window->rootObject(), QStringLiteral("selectedMarker")).value(0);
        QVERIFY(marker && marker->parentItem()->objectName() == QStringLiteral("modeButton0"));

        // New Contact is the contact card in a page of its own.
        m_Tab->modes()->setSelectedMode(CreationModes::NewContact);
        // The page is recognised by having this property at all, whatever its value. page() is
        // tested first because a null page would otherwise be dereferenced during the retries.
        QTRY_VERIFY(page() && page()->property("shownInInfoPane").isValid());
        QCOMPARE(page()->property("shownInInfoPane").toBool(), false);
    }

    void aGroupNameIsCutToTheLimit()
    {
        QVERIFY(open(CreationModes::NewGroup));
        QQuickItem* name = findItem(page(), QStringLiteral("groupNameInput"));
        QQuickItem* add = findItem(page(), QStringLiteral("addToContactsButton"));
        QVERIFY(name && add);
        QVERIFY(!add->isEnabled());
        // The click is delivered to a disabled button; the empty list of created groups shows that
        // it had no effect.
        QVERIFY(TestSupport::click(add));
        QVERIFY(m_Tab->createdGroups.isEmpty());

        // The text is set as a property, not typed, so the cut has to work for text that doesn't
        // come from the keyboard too: of 300 characters the first check expects 256, and 44 are
        // dropped.
        name->setProperty("text", QString(300, QLatin1Char('g')));
        QCOMPARE(name->property("text").toString().size(), 256);
        QVERIFY(add->isEnabled());
        QVERIFY(TestSupport::click(findItem(page(), QStringLiteral("cancelButton"))));
        QCOMPARE(name->property("text").toString(), QString());
        QVERIFY(!add->isEnabled());

        name->setProperty("text", QStringLiteral("Climbing"));
        QVERIFY(TestSupport::click(add));
        QCOMPARE(m_Tab->createdGroups, QStringList { "Climbing" });
    }

    void theThirtyFirstRecipientIsAnError()
    {
        QVERIFY(open(CreationModes::NewChat));
        Zelcor::Models::ContactSelectionModel* recipients = m_Tab->recipients();
        // The names go straight into the model, past the input. Stopping at 29 leaves one place
        // under the limit of 30, hence "29/30" in the capsule and 30 - 29 = 1 in the tooltip.
        for (int n = 1; n <= 29; ++n)
            QVERIFY(recipients->appendContactWithName(QStringLiteral("person%1@elsewhere.test").arg(n)));
        QQuickItem* field = findItem(page(), QStringLiteral("contactSelectionField"));
        QQuickItem* capsule = findItem(page(), QStringLiteral("recipientCapsule"));
        QQuickItem* error = findItem(page(), QStringLiteral("recipientLimitError"));
        QQuickItem* preview = findItem(page(), QStringLiteral("chatPreview"));
        QQuickItem* message = findItem(page(), QStringLiteral("newChatInput"));
        QVERIFY(field && capsule && error && preview && message);
        QCOMPARE(
            findItem(capsule, QStringLiteral("recipientCount"))->property("text").toString(), QStringLiteral("29/30"));
        QCOMPARE(field->property("capsuleToolTip").toString(), QStringLiteral("You can add 1 more recipients"));

        // The thirtieth recipient is still allowed: no error shows and a message can be written.
        // Only the input's colour already warns that the next name would be too many.
        QVERIFY(recipients->appendContactWithName(QStringLiteral("person30@elsewhere.test")));
        QVERIFY(!error->isVisible());
        QVERIFY(preview->isEnabled() && message->isEnabled());
        QCOMPARE(input()->property("color").value<QColor>(), errorColor());

        // The model accepts the thirty-first recipient too. The limit is kept by the page, which
        // shows the error and disables the preview and the message input.
        QVERIFY(recipients->appendContactWithName(QStringLiteral("person31@elsewhere.test")));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(), QStringLiteral("You've exceeded the recipient limit."));
        // The border is a grouped property, an object of its own, so its colour takes two reads.
        QCOMPARE(capsule->property("border").value<QObject*>()->property("color").value<QColor>(), errorColor());
        QVERIFY(!preview->isEnabled() && !message->isEnabled());
        QCOMPARE(field->property("capsuleToolTip").toString(), QString());
        const QList<QQuickItem*> names = findVisibleItems(page(), QStringLiteral("recipientName"));
        QCOMPARE(names.size(), 31);
        // Rows count from 0: row 29 is the thirtieth recipient and keeps its normal colour, row 30
        // is the first one over the limit.
        QVERIFY(names.at(29)->property("color").value<QColor>() != errorColor());
        QCOMPARE(names.at(30)->property("color").value<QColor>(), errorColor());

        // Fewer recipients: the first message starts the chat.
        QVERIFY(recipients->removeContact(0));
        // 31 - 1 = 30 recipients, which is within the limit again.
        QTRY_VERIFY(preview->isEnabled() && message->isEnabled());
        QVERIFY(!error->isVisible());
        // type() sends its keys to the window, so they reach whichever item has the focus; without
        // this line "Hello" might not go to the message input.
        message->forceActiveFocus();
        type(QStringLiteral("Hello"));
        QTest::keyClick(m_Window.get(), Qt::Key_Return);
        QTRY_COMPARE(m_Tab->startedChats, QStringList { "Hello" });
    }

    void namesTypedWithACommaBecomeRecipients()
    {
        QVERIFY(open(CreationModes::NewChat));
        // Typed in lower case on purpose: the recipient checked below carries the contact's own
        // spelling, "Alice Martin".
        type(QStringLiteral("alice martin"));
        QCOMPARE(m_Tab->searchText(), QStringLiteral("alice martin"));
        type(QStringLiteral(","));
        QCOMPARE(input()->property("text").toString(), QString());
        QCOMPARE(m_Tab->searchText(), QString());
        // The text with the comma is never searched for.
        QVERIFY(!m_Tab->searchesAsked.contains(QStringLiteral("alice martin,")));
        QCOMPARE(m_Tab->recipients()->getContacts().size(), 1);
        QCOMPARE(m_Tab->recipients()->getContacts().first()->displayName(), QStringLiteral("Alice Martin"));

        type(QStringLiteral("Nobody Known,"));
        // Row 1 follows Alice in row 0. The separator is part of the text shown, so the name reads
        // "Nobody Known, " with a comma and a space.
        QQuickItem* unresolved = findVisibleItems(page(), QStringLiteral("recipientName")).value(1);
        QVERIFY(unresolved);
        QCOMPARE(unresolved->property("text").toString(), QStringLiteral("Nobody Known, "));
        QCOMPARE(unresolved->property("color").value<QColor>(), errorColor());
        QCOMPARE(findItem(page(), QStringLiteral("underline"))->property("color").value<QColor>(), errorColor());
        // A single unresolved name is enough to block the chat, even though Alice is a valid
        // recipient.
        QVERIFY(!findItem(page(), QStringLiteral("chatPreview"))->isEnabled());

        // Editing the name to one that matches a contact resolves it.
        QTRY_VERIFY(unresolved->parentItem()->x() > 0); // placed after the first recipient
        QTest::mouseDClick(m_Window.get(), Qt::LeftButton, Qt::NoModifier, TestSupport::centre(unresolved));
        QQuickItem* editor = nullptr;
        // The assignment inside the macro repeats the search on each retry until the editor
        // exists, and keeps the item found.
        QTRY_VERIFY((editor = findVisibleItems(page(), QStringLiteral("recipientEditor")).value(0)));
        QTRY_VERIFY(editor->hasActiveFocus());
        // Editing puts the name back into the search, without the separator it is shown with.
        QCOMPARE(m_Tab->searchText(), QStringLiteral("Nobody Known"));
        // With the whole name selected, the typed text replaces it instead of being added to it.
        QTest::keyClick(m_Window.get(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Bruno Keller"));
        QTest::keyClick(m_Window.get(), Qt::Key_Return);
        QTRY_VERIFY(!m_Tab->recipients()->hasInvalidNames());
        QCOMPARE(m_Tab->recipients()->getContacts().at(1)->displayName(), QStringLiteral("Bruno Keller"));
        QVERIFY(findItem(page(), QStringLiteral("chatPreview"))->isEnabled());

        // Backspace in the empty input marks the last recipient, a second one removes it; Left
        // and Right walk the recipients and Right past the last returns to the input.
        QTRY_VERIFY(input()->hasActiveFocus());
        // The recipients are rows 0 and 1. Backspace marks row 1, Left moves to 0, the first Right
        // goes back to 1 and the second leaves the list, which gives -1, the value for no marked
        // row.
        QTest::keyClick(m_Window.get(), Qt::Key_Backspace);
        QQuickItem* field = findItem(page(), QStringLiteral("contactSelectionField"));
        QCOMPARE(field->property("markedRow").toInt(), 1);
        QTest::keyClick(m_Window.get(), Qt::Key_Left);
        QCOMPARE(field->property("markedRow").toInt(), 0);
        QTest::keyClick(m_Window.get(), Qt::Key_Right);
        QTest::keyClick(m_Window.get(), Qt::Key_Right);
        QCOMPARE(field->property("markedRow").toInt(), -1);
        QVERIFY(input()->hasActiveFocus());
        // Left from the empty input marks the last recipient again, Bruno in row 1, so Delete
        // removes him and Alice stays.
        QTest::keyClick(m_Window.get(), Qt::Key_Left);
        QTest::keyClick(m_Window.get(), Qt::Key_Delete);
        QCOMPARE(m_Tab->recipients()->rowCount(), 1);
        QCOMPARE(m_Tab->recipients()->getContacts().first()->displayName(), QStringLiteral("Alice Martin"));
        QVERIFY(input()->hasActiveFocus());
    }

    void resultsOfferContactsAndGroupChats()
    {
        QVERIFY(open(CreationModes::NewChat));
        // The two lists run in parallel: the address at each position belongs to the name at the
        // same position. Bruno is in the chat and in the contacts, so "bru" finds both.
        m_Tab->addGroupChat({ "Alice Martin", "Bruno Keller", "Hugo Silva", "Nina Sorensen" },
            { "alice.martin@velmora.test", "bruno.keller@velmora.test", "hugo.silva@velmora.test",
                "nina.sorensen@velmora.test" });
        QQuickItem* results = findItem(page(), QStringLiteral("searchResults"));
        QVERIFY(results && !results->isVisible());
        type(QStringLiteral("bru"));
        QTRY_VERIFY(results->isVisible());
        QCOMPARE(results->width(), 202.0);

        QQuickItem* groupChat = nullptr;
        QTRY_VERIFY((groupChat = findVisibleItems(results, QStringLiteral("groupMessagingRow")).value(0)));
        QCOMPARE(groupChat->height(), 42.0);
        QStringList headers;
        for (QQuickItem* header : findVisibleItems(results, QStringLiteral("groupHeader")))
            headers << header->property("name").toString();
        QCOMPARE(headers, (QStringList { "My Contacts", "Group Chats" }));
        QQuickItem* bruno = findVisibleItems(results, QStringLiteral("contactRow")).value(0);
        QVERIFY(bruno);
        QCOMPARE(bruno->property("name").toString(), QStringLiteral("Bruno Keller"));
        const QString shown = findItem(groupChat, QStringLiteral("groupMessagingNames"))->property("text").toString();
        // Three of the four names are written out and the rest counted, 4 - 3 = 1. The match is
        // made bold in the name's own spelling, although "bru" was typed.
        QCOMPARE(shown, QStringLiteral("Alice Martin, <b>Bru</b>no Keller, Hugo Silva, + 1 more"));
        QCOMPARE(groupChat->property("allNames").toString(),
            QStringLiteral("Alice Martin, Bruno Keller, Hugo Silva, Nina Sorensen"));

        // A press beside the results closes them, and so does Escape; typing opens them again.
        QVERIFY(TestSupport::click(findItem(page(), QStringLiteral("createChatHeader"))));
        QTRY_VERIFY(!results->isVisible());
        type(QStringLiteral("a"));
        QTRY_VERIFY(results->isVisible());
        QTest::keyClick(m_Window.get(), Qt::Key_Escape);
        QVERIFY(!results->isVisible());
        // The input holds "brua" at this point; Backspace brings it back to "bru", and that change
        // of text opens the results again.
        QTest::keyClick(m_Window.get(), Qt::Key_Backspace);
        QTRY_VERIFY(results->isVisible());

        // Down moves into the list, Enter chooses the contact there.
        QTest::keyClick(m_Window.get(), Qt::Key_Down);
        QQuickItem* list = findItem(results, QStringLiteral("searchResultList"));
        QTRY_VERIFY(list->hasActiveFocus());
        QTest::keyClick(m_Window.get(), Qt::Key_Return);
        QTRY_COMPARE(m_Tab->recipients()->rowCount(), 1);
        QCOMPARE(m_Tab->recipients()->getContacts().first()->displayName(), QStringLiteral("Bruno Keller"));
        QCOMPARE(input()->property("text").toString(), QString());
        QVERIFY(!results->isVisible());

        // Choosing the group chat makes its participants the recipients.
        type(QStringLiteral("bru"));
        QTRY_VERIFY((groupChat = findVisibleItems(results, QStringLiteral("groupMessagingRow")).value(0)));
        QVERIFY(TestSupport::click(groupChat));
        // Bruno was already a recipient, so four rows and not five show that he isn't listed
        // twice.
        QTRY_COMPARE(m_Tab->recipients()->rowCount(), 4);
        QCOMPARE(input()->property("text").toString(), QString());
        QVERIFY(m_Tab->joinedRooms.isEmpty());
    }

    // One of the account's rooms among the group chats shows by its name; choosing it joins it.
    void aRoomAmongTheGroupChatsIsJoined()
    {
        QVERIFY(open(CreationModes::NewChat));
        m_Tab->addRoom(QStringLiteral("team-room@conference.velmora.test"), QStringLiteral("Team room"));
        QQuickItem* results = findItem(page(), QStringLiteral("searchResults"));
        type(QStringLiteral("team"));
        QQuickItem* room = nullptr;
        QTRY_VERIFY((room = findVisibleItems(results, QStringLiteral("groupMessagingRow")).value(0)));
        QCOMPARE(findItem(room, QStringLiteral("groupMessagingNames"))->property("text").toString(),
            QStringLiteral("<b>Team</b> room"));
        QVERIFY(TestSupport::click(room));
        // The room is joined by its address; the name serves for the search and the row. Unlike a
        // group chat, it adds no recipients.
        QCOMPARE(m_Tab->joinedRooms, QStringList { QStringLiteral("team-room@conference.velmora.test") });
        QCOMPARE(m_Tab->recipients()->rowCount(), 0);
    }

    void anInvitationNeedsARecipient()
    {
        QVERIFY(open(CreationModes::NewMyRoomInvitation));
        QQuickItem* send = findItem(page(), QStringLiteral("sendInviteButton"));
        QVERIFY(send && !send->isEnabled());
        QVERIFY(!findItem(page(), QStringLiteral("recipientCapsule"))->isVisible());
        // The comma turns the first part into a recipient and "To" stays in the input, where the
        // selection check below needs it. This leftover text doesn't keep the button disabled.
        type(QStringLiteral("Alice Martin,To"));
        QTRY_VERIFY(send->isEnabled());
        // The window's Cut, Copy, Paste and Select All act on the input and see its selection.
        auto* actions = qobject_cast<Utils::TextFieldActionsHandler*>(m_Window->textFieldActionsHandler());
        QVERIFY(actions && actions->checkContext(input()));
        QTest::keyClick(m_Window.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(actions->selectedText(), QStringLiteral("To"));

        // Cancel has to clear both the recipients and the text left in the input, which disables
        // the button again.
        QVERIFY(TestSupport::click(findItem(page(), QStringLiteral("cancelButton"))));
        QCOMPARE(m_Tab->recipients()->rowCount(), 0);
        QCOMPARE(input()->property("text").toString(), QString());
        QVERIFY(!send->isEnabled());

        QVERIFY(m_Tab->recipients()->appendContactWithName(QStringLiteral("Hugo Silva")));
        QVERIFY(TestSupport::click(send));
        QCOMPARE(m_Tab->invitesSent, 1);
    }

private:
    // Builds the tab and its window for a mode, and returns false if the document doesn't load,
    // the window isn't exposed or there is no page. The context properties are set before loading
    // because bindings read them while the document is created. Call it once per test: m_Tab is
    // replaced before m_Window, so an earlier window would be left with a destroyed tab.
    bool open(int mode)
    {
        m_Tab = std::make_unique<Fixture::CreationUiFixture>(m_Fixture.session(), mode);
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        m_Window->setContextProperty(QStringLiteral("creationUiData"), m_Tab.get());
        // The windows that hold the tab publish it; the rows read presence names from it.
        m_Window->setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        m_Window->setTextFieldActionsHandler(nullptr);
        if (!m_Window->loadDocument(Tab, false))
            return false;
        m_Window->resize(700, 600);
        m_Window->show();
        m_Window->requestActivate();
        if (!QTest::qWaitForWindowExposed(m_Window.get()))
            return false;
        m_Window->rootObject()->forceActiveFocus();
        QMetaObject::invokeMethod(m_Window->rootObject(), "setDefaultFocus");
        return page() != nullptr;
    }

    // Sends one key click per character to the window's focused item. Only Latin-1 text works,
    // since toLatin1() turns other characters into 0.
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_Window.get(), character.toLatin1());
    }

    // Read from the root at each call because a change of mode replaces the page; an item found in
    // an earlier page shouldn't be used after that.
    QQuickItem* page() const { return m_Window->rootObject()->property("page").value<QQuickItem*>(); }
    QQuickItem* input() const { return findItem(page(), QStringLiteral("recipientInput")); }

    TestSupport::SessionFixture m_Fixture;
    // Declared before the window, so it is destroyed after it, the same order as in cleanup().
    std::unique_ptr<Fixture::CreationUiFixture> m_Tab;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
};

QTEST_MAIN(TestCreationUiPages)
#include "tst_creation_ui_pages.moc"
