// The main window's contact list over a signed-in demo session: the roster's groups and each
// contact's presence, a presence change pushed by the server reaching the contact's icon, group
// headers that fold, names that never overflow their row, markup from a peer shown as its
// characters, the default picture in place of one that cannot be shown, and the popups a
// right-click asks for.

#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "Utils/CommsWindow/communications_drag_drop_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QItemSelectionModel>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using TestSupport::findItem;
using TestSupport::findVisibleItems;

namespace {

const char* const listDocument = "qrc:/windows/MainWindow/Contacts/ContactList.qml";
const char* const rowDocument = "qrc:/windows/MainWindow/Contacts/ContactRow.qml";

// Pictures by key: "broken" cannot be read, every other key is a plain square.
class TestAvatars : public QQuickImageProvider
{
public:
    TestAvatars()
        : QQuickImageProvider(QQuickImageProvider::Pixmap)
    { }
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize&) override
    {
        QPixmap picture;
        if (!id.startsWith(QLatin1String("broken"))) {
            picture = QPixmap(8, 8);
            picture.fill(id.startsWith(QLatin1String("default")) ? Qt::gray : Qt::blue);
        }
        if (size)
            *size = picture.size();
        return picture;
    }
};

QQuickItem* rowNamed(QQuickItem* list, const QString& name)
{
    for (QQuickItem* row : findVisibleItems(list, QStringLiteral("contactRow"))) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// Stands in for the main window's popup-menu handler: records what the list asks for.
class PopupRequests : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void showPopupMenu(bool forHistoryEntry, bool newComms, QPoint pos)
    {
        contactPopups << QVariantList { forHistoryEntry, newComms, pos };
    }
    Q_INVOKABLE void popupGroupMenu(QVariant group) { groups << group.value<QObject*>(); }

    QList<QVariantList> contactPopups;
    QList<QObject*> groups;
};

QPoint centreOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A press on the item, a move well past the start distance, and the release.
void dragFrom(QQuickWindow* window, QQuickItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint start = centreOf(item);
    QTest::mousePress(window, Qt::LeftButton, modifiers, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window, start + QPoint(8 * step, 0));
    QTest::mouseRelease(window, Qt::LeftButton, modifiers, start + QPoint(32, 0));
}

QStringList sortedIds(const QByteArray& ids)
{
    QStringList parts = QString::fromLatin1(ids).split(QLatin1Char(','));
    parts.sort();
    return parts;
}

void rightClick(QQuickWindow* window, QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centre);
}

// The roster's groups and contacts in the list, in a window of their own; `menuHandler` stands
// in for the main window's popup-menu handler.
struct RosterList
{
    RosterList(Zelcor::Sessions::SessionManagerBase* session, Zelcor::Contacts::Contacts* contacts)
        : sorted(session)
        , flat(sortedGroups(sorted, contacts), 1)
    { }
    static Zelcor::Models::ContactGroupSortProxy* sortedGroups(
        Zelcor::Models::ContactGroupSortProxy& proxy, Zelcor::Contacts::Contacts* contacts)
    {
        proxy.setSourceModel(contacts->getGroupsModel());
        proxy.sort(0);
        return &proxy;
    }
    bool show(QObject* menuHandler = nullptr)
    {
        if (menuHandler)
            window.setContextProperty(QStringLiteral("menuHandler"), menuHandler);
        // The windows of the list name each presence through their presence helper; none here.
        window.setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        if (!window.loadDocument(QLatin1String(listDocument), false))
            return false;
        window.resize(360, 2000);
        window.rootObject()->setProperty("model", QVariant::fromValue<QObject*>(&flat));
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    Zelcor::Models::ContactGroupSortProxy sorted;
    Zelcor::Models::SelectionHandler flat;
    TestSupport::QmlTestWindow window;
};

QString presencePicture(QQuickItem* row)
{
    QQuickItem* icon = findItem(row, QStringLiteral("presenceIcon"));
    return icon ? icon->property("source").toUrl().toString() : QString();
}

} // namespace

class TestContactList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Fixture.engine()->engine()->addImageProvider(QStringLiteral("avatars"), new TestAvatars);
        m_Contacts = m_Fixture.session()->contactsManager().data();
        QTRY_VERIFY(m_Contacts->isRosterReceived());
        // The requests that waited for the user come from the chat server once chat is online;
        // they are rows of the pending group.
        QTRY_COMPARE(m_Contacts->getModel(Zelcor::Contacts::Contacts::PresenceRequestsModel)->rowCount(),
            m_Fixture.server()->contacts().presenceRequests(m_Fixture.simulated()->account()).size());
    }

    void cleanupTestCase()
    {
        m_Fixture.endSession();
        m_Fixture.engine()->engine()->removeImageProvider(QStringLiteral("avatars"));
        m_Fixture.stop();
    }

    void showsTheRosterInGroupsAndFollowsPresence()
    {
        TestSupport::QmlWarningGuard guard;
        RosterList roster(m_Fixture.session(), m_Contacts);
        QVERIFY(roster.show());
        TestSupport::QmlTestWindow& window = roster.window;
        QQuickItem* list = window.rootObject();

        QStringList headers;
        for (QQuickItem* header : findVisibleItems(list, QStringLiteral("groupHeader")))
            headers << header->property("name").toString();
        QVERIFY2(headers.contains(QStringLiteral("Team")) && headers.contains(QStringLiteral("Sales")),
            qPrintable(headers.join(", ")));

        QQuickItem* alice = nullptr;
        QTRY_VERIFY((alice = rowNamed(list, QStringLiteral("Alice Martin"))));
        const Zelcor::Contacts::ContactPtr contact
            = m_Contacts->getContact(alice->property("contact").value<Zelcor::Contacts::IContact*>()->id());
        QCOMPARE(alice->property("presenceState").toInt(), contact->getPresenceData()->internalPresence());
        QVERIFY(!presencePicture(alice).isEmpty());

        // The server pushes "do not disturb": every row of the contact (it is in two groups)
        // shows it.
        QVERIFY(m_Fixture.driver()->changePresence(QStringLiteral("alice.martin"), 18));
        QTRY_COMPARE(presencePicture(rowNamed(list, QStringLiteral("Alice Martin"))),
            QStringLiteral("qrc:/presence/presence_dnd.png"));
        QVERIFY(m_Fixture.driver()->changePresence(QStringLiteral("alice.martin"), 4));
        QTRY_COMPARE(presencePicture(rowNamed(list, QStringLiteral("Alice Martin"))),
            QStringLiteral("qrc:/presence/presence_away.png"));
        int aliceRows = 0;
        for (QQuickItem* row : findVisibleItems(list, QStringLiteral("contactRow")))
            aliceRows += row->property("name").toString() == QLatin1String("Alice Martin") ? 1 : 0;
        QVERIFY(aliceRows >= 2);

        // A click on a header folds its group away and a second click brings it back.
        QQuickItem* team = nullptr;
        for (QQuickItem* header : findVisibleItems(list, QStringLiteral("groupHeader"))) {
            if (header->property("name").toString() == QLatin1String("Team"))
                team = header;
        }
        QVERIFY(team);
        const int members = team->property("memberCount").toInt();
        QVERIFY(members > 0);
        const int rows = roster.flat.rowCount();
        QVERIFY(TestSupport::click(team));
        QTRY_COMPARE(roster.flat.rowCount(), rows - members);
        QVERIFY(!team->property("expanded").toBool());
        QVERIFY(TestSupport::click(team));
        QTRY_COMPARE(roster.flat.rowCount(), rows);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A right-click on a row asks for the contact popup at the pointer, on a header for its
    // group's popup.
    void rightClickAsksForThePopups()
    {
        TestSupport::QmlWarningGuard guard;
        PopupRequests requests;
        RosterList roster(m_Fixture.session(), m_Contacts);
        QVERIFY(roster.show(&requests));
        TestSupport::QmlTestWindow& window = roster.window;
        QQuickItem* list = window.rootObject();

        // The header first: leaving a row reaches the main window's hover card.
        QQuickItem* team = nullptr;
        for (QQuickItem* header : findVisibleItems(list, QStringLiteral("groupHeader"))) {
            if (header->property("name").toString() == QLatin1String("Team"))
                team = header;
        }
        QVERIFY(team);
        rightClick(&window, team);
        QCOMPARE(requests.groups.size(), 1);
        auto* group = qobject_cast<Zelcor::Contacts::IGroup*>(requests.groups.first());
        QVERIFY(group);
        QCOMPARE(group->getName(), QStringLiteral("Team"));
        // The header stays open: a right-click does not fold it.
        QCOMPARE(team->property("expanded").toBool(), true);
        QQuickItem* alice = nullptr;
        QTRY_VERIFY((alice = rowNamed(list, QStringLiteral("Alice Martin"))));
        rightClick(&window, alice);
        QCOMPARE(requests.contactPopups.size(), 1);
        QCOMPARE(requests.contactPopups.first(), (QVariantList { false, false, QPoint(0, 0) }));

        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A drag from a row carries the contact format with the ids of the selection: a press on a
    // row outside it selects that row first, a Ctrl-click adds to it and a second one takes away,
    // and a drag from a row of a larger selection carries all of it.
    void draggingRowsCarriesTheSelectedContacts()
    {
        TestSupport::QmlWarningGuard guard;
        RosterList roster(m_Fixture.session(), m_Contacts);
        QItemSelectionModel selection(&roster.flat);
        Utils::ContactSelectionHandler handler(&roster.flat, &selection, m_Fixture.session()->contactsManager());
        Utils::CommunicationsDragDropHandler drops(m_Fixture.session(), true, nullptr);
        roster.window.setContextProperty(QStringLiteral("commsDragDropHandler"), &drops);
        QVERIFY(roster.show());
        QQuickItem* list = roster.window.rootObject();
        list->setProperty("selectionHandler", QVariant::fromValue<QObject*>(&handler));

        QQuickItem* alice = nullptr;
        QQuickItem* bruno = nullptr;
        QTRY_VERIFY((alice = rowNamed(list, QStringLiteral("Alice Martin"))));
        QVERIFY((bruno = rowNamed(list, QStringLiteral("Bruno Keller"))));
        const QString aliceId = QString::number(alice->property("contact").value<Zelcor::Contacts::IContact*>()->id());
        const QString brunoId = QString::number(bruno->property("contact").value<Zelcor::Contacts::IContact*>()->id());
        QSignalSpy aliceDrags(
            findItem(alice, QStringLiteral("contactDragArea")), SIGNAL(startDrag(QString, QByteArray, QPixmap)));
        QSignalSpy brunoDrags(
            findItem(bruno, QStringLiteral("contactDragArea")), SIGNAL(startDrag(QString, QByteArray, QPixmap)));
        QVERIFY(aliceDrags.isValid() && brunoDrags.isValid());

        dragFrom(&roster.window, alice);
        QCOMPARE(aliceDrags.count(), 1);
        QCOMPARE(aliceDrags.first().at(0).toString(), QStringLiteral("application/kelo.contact"));
        QCOMPARE(sortedIds(aliceDrags.first().at(1).toByteArray()), QStringList { aliceId });
        QVERIFY(!aliceDrags.first().at(2).value<QPixmap>().isNull());
        QCOMPARE(handler.selection().size(), 1);

        QVERIFY(TestSupport::click(bruno, Qt::ControlModifier));
        QCOMPARE(handler.selection().size(), 2);
        dragFrom(&roster.window, bruno);
        QCOMPARE(brunoDrags.count(), 1);
        QStringList both { aliceId, brunoId };
        both.sort();
        QCOMPARE(sortedIds(brunoDrags.first().at(1).toByteArray()), both);

        QVERIFY(TestSupport::click(bruno, Qt::ControlModifier));
        QCOMPARE(handler.selection().size(), 1);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // While the list is empty it says why.
    void anEmptyListShowsItsText()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(QLatin1String(listDocument), false));
        window.rootObject()->setProperty("emptyText", QStringLiteral("Retrieving..."));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* empty = findItem(&window, QStringLiteral("contactListEmptyText"));
        QVERIFY(empty && empty->isVisible());
        QCOMPARE(empty->property("text").toString(), QStringLiteral("Retrieving..."));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void namesStayInsideTheirRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short") << "Ann Lee"
                               << "Ann Lee" << false;
        QTest::newRow("empty") << ""
                               << "(no name)" << false;
        QTest::newRow("very long") << QString(300, QLatin1Char('W')) << QString(300, QLatin1Char('W')) << true;
        const QString hebrew = QString::fromUtf8("\u05D3\u05E0\u05D9\u05D0\u05DC \u05DB\u05D4\u05DF ").repeated(12);
        QTest::newRow("right to left") << hebrew << hebrew << true;
    }

    void namesStayInsideTheirRow()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(bool, elided);
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        QVERIFY(window.loadDocument(QLatin1String(rowDocument), false));
        QQuickItem* row = window.rootObject();
        row->setWidth(280);
        row->setProperty("name", name);
        window.resize(280, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* text = findItem(row, QStringLiteral("contactName"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), shown);
        QCOMPARE(text->property("truncated").toBool(), elided);
        const QRectF box = text->mapRectToItem(row, QRectF(0, 0, text->width(), text->height()));
        QVERIFY(box.left() >= 0 && box.right() <= row->width());
        QVERIFY(text->property("contentWidth").toReal() <= text->width() + 0.5);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A name or status text is what the peer typed: markup in it shows literally and an image
    // it names is never fetched.
    void markupFromAPeerShowsAsItsCharacters()
    {
        TestSupport::QmlWarningGuard guard;
        QTcpServer pictureHost;
        QVERIFY(pictureHost.listen(QHostAddress::LocalHost));
        const QString markup = QStringLiteral("<b>x</b><img src=http://127.0.0.1:%1/i.png width=400 height=400>")
                                   .arg(pictureHost.serverPort());
        const Zelcor::Contacts::ContactPtr contact = m_Contacts->getContact(4);
        QVERIFY(contact && contact->getPresenceData());
        QVERIFY(m_Fixture.driver()->changePresence(contact->jid().section(QLatin1Char('@'), 0, 0), 4, markup));
        QTRY_COMPARE(contact->getPresenceData()->statusText(), markup);

        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        QVERIFY(window.loadDocument(QLatin1String(rowDocument), false));
        QQuickItem* row = window.rootObject();
        row->setWidth(2000);
        row->setProperty("name", markup);
        row->setProperty("contact", QVariant::fromValue<QObject*>(contact.data()));
        window.resize(2000, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* name : { "contactName", "contactStatus" }) {
            QQuickItem* text = findItem(row, QLatin1String(name));
            QVERIFY(text && text->isVisible());
            // The status text follows the job title, where the contact has one.
            QVERIFY2(text->property("text").toString().endsWith(markup), name);
            const QFontMetricsF metrics(text->property("font").value<QFont>());
            QVERIFY2(text->property("contentWidth").toReal() >= metrics.horizontalAdvance(markup) * 0.9, name);
            QVERIFY2(text->property("contentHeight").toReal() < 100, name);
        }
        // Rendering would have asked for the picture by now; the port hears nothing.
        QVERIFY(!pictureHost.waitForNewConnection(300));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Under the name: the directory's job title and the person's status text, either alone, or
    // nothing.
    void secondLineShowsTitleAndStatusText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << "Operations manager"
                              << "At lunch" << QStringLiteral("Operations manager \u00b7 At lunch");
        QTest::newRow("title only") << "Operations manager"
                                    << ""
                                    << "Operations manager";
        QTest::newRow("status only") << ""
                                     << "At lunch"
                                     << "At lunch";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void secondLineShowsTitleAndStatusText()
    {
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(QString, shown);
        TestSupport::QmlWarningGuard guard;
        Zelcor::Contacts::ContactPtr contact = m_Contacts->createContact(-1);
        contact->setProperties({ { Zelcor::Contacts::Properties::DisplayName, QStringLiteral("Greta Lind") },
                                   { Zelcor::Contacts::Properties::Title, title } },
            {}, true);
        auto* presence = new Zelcor::Presence::PresenceData(contact.data());
        presence->applyServerPresence(2, status);
        contact->setPresenceData(presence);

        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        QVERIFY(window.loadDocument(QLatin1String(rowDocument), false));
        QQuickItem* row = window.rootObject();
        row->setWidth(400);
        row->setProperty("name", contact->displayName());
        row->setProperty("contact", QVariant::fromValue<QObject*>(contact.data()));
        window.resize(400, 48);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* line = findItem(row, QStringLiteral("contactStatus"));
        QVERIFY(line);
        QCOMPARE(line->isVisible(), !shown.isEmpty());
        QCOMPARE(line->property("text").toString(), shown);
        QVERIFY_NO_QML_WARNINGS(guard);
        delete contact.data();
    }

    // A picture that cannot be read gives way to the default picture; a readable one stays.
    void aBrokenPictureShowsTheDefault()
    {
        TestSupport::QmlWarningGuard guard;
        const Zelcor::Contacts::ContactPtr contact = m_Contacts->getContact(4);
        QVERIFY(contact && contact->getPresenceData());
        Zelcor::Presence::PresenceData* presence = contact->getPresenceData();
        TestSupport::QmlTestWindow window;
        window.setContextProperty(QStringLiteral("presenceHelper"), nullptr);
        QVERIFY(window.loadDocument(QLatin1String(rowDocument), false));
        QQuickItem* row = window.rootObject();
        QQuickItem* avatar = findItem(row, QStringLiteral("contactAvatar"));
        QVERIFY(avatar);

        presence->setAvatarSource(QStringLiteral("broken"), contact->displayName());
        row->setProperty("contact", QVariant::fromValue<QObject*>(contact.data()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(avatar->property("source").toUrl().toString(), QStringLiteral("image://avatars/default/small"));
        QTRY_COMPARE(avatar->property("status").toInt(), 1); // Image.Ready

        presence->setAvatarSource(QStringLiteral("someone"), contact->displayName());
        QTRY_COMPARE(avatar->property("source").toUrl().toString(), QStringLiteral("image://avatars/someone/small"));
        QTRY_COMPARE(avatar->property("status").toInt(), 1);
        // The engine reports the picture it could not get; nothing else may be reported.
        for (const QString& warning : guard.warnings())
            QVERIFY2(warning.contains(QLatin1String("image://avatars/broken/small")), qPrintable(warning));
    }

private:
    TestSupport::SessionFixture m_Fixture;
    Zelcor::Contacts::Contacts* m_Contacts = nullptr;
};

QTEST_MAIN(TestContactList)
#include "tst_contact_list.moc"
