// The contact card's document over a card of the signed-in demo account, as a user meets it:
// adding a contact by typing and saving, the menu bar's "Add to Contacts" that follows the card,
// and the user's own card without editing.

#include "Models/field_data.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/contact_card_modes.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Mode = Zelcor::Utils::ContactCardModes;
using Models::FieldData;

namespace {

const QString Document = QStringLiteral("qrc:/windows/CommunicationsWindow/ContactCard/ContactCard.qml");

// The card's field of that type as shown, or null.
QQuickItem* fieldOfType(QQuickItem* from, int fieldType)
{
    // The null check lets a caller pass a root object straight in, even when no document is
    // loaded.
    if (!from)
        return nullptr;
    // The fieldEditable check comes first because toInt() on a missing property gives 0, so
    // without it any plain item would match a field type of 0.
    if (from->property("fieldEditable").isValid() && from->property("fieldType").toInt() == fieldType)
        return from;
    // The search goes depth first and the first match wins. It follows childItems(), the visual
    // tree, which also reaches items whose QObject parent lies elsewhere.
    for (QQuickItem* child : from->childItems()) {
        if (QQuickItem* found = fieldOfType(child, fieldType))
            return found;
    }
    return nullptr;
}

} // namespace

// Qt Test runs init() and cleanup() around each test slot, so every test has its own session and
// window. A test picks its contact and mode through showCard(), enters text through typeInto(),
// then checks the document, the card data and the account's contacts.
class TestContactCardDocument : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The tests read contacts and groups straight away, so the roster has to be in before any
        // of them starts.
        QTRY_VERIFY(contacts()->isRosterReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        QVERIFY(m_Window->loadDocument(Document, false));
        m_Window->resize(360, 600);
        m_Window->show();
        // Key presses and clicks are sent to the window itself, so it must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // Teardown runs against the order of use: the window's document points at the card, the
        // card was given the factory, and all of them rest on the session, which stops last.
        m_Window.reset();
        m_Card.reset();
        m_Factory.reset();
        m_Fixture.stop();
    }

    void typedContactIsAddedOnSave()
    {
        // The guard is made before the first step and checked as the last, so warnings from the
        // whole test count.
        TestSupport::QmlWarningGuard guard;
        showCard(nullptr, Mode::AddMode);
        // The spy has to follow showCard(), which replaces m_Card; before that call there is no
        // card to watch.
        QSignalSpy closed(m_Card.get(), &Utils::ContactCardData::close);
        typeInto(FieldData::DisplayNameField, QStringLiteral("Nora Quist"));
        typeInto(FieldData::JidField, QStringLiteral("nora.quist@elsewhere.test"));
        // Nothing typed reaches the contact before Save but what the directory match needs.
        QVERIFY(m_Card->getContact()->displayName().isEmpty());

        QVERIFY(TestSupport::click(TestSupport::findItem(m_Window.get(), QStringLiteral("saveButton"))));
        QTRY_COMPARE(closed.count(), 1);
        QTRY_VERIFY(contacts()->getContactByJid(QStringLiteral("nora.quist@elsewhere.test")));
        // The contact must also be in the server's own list for the demo account, not just in the
        // client's.
        bool onServer = false;
        for (const auto& contact : m_Fixture.server()->contacts().contacts(QStringLiteral("demo")))
            onServer = onServer || contact.displayName == QLatin1String("Nora Quist");
        QVERIFY(onServer);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The group typed on a new contact's card is the group the contact joins.
    void typedGroupTakesTheNewContact()
    {
        TestSupport::QmlWarningGuard guard;
        const QList<Zelcor::Contacts::IGroup*> groups = contacts()->groupList(false);
        QVERIFY(!groups.isEmpty());
        Zelcor::Contacts::IGroup* group = groups.last();
        showCard(nullptr, Mode::AddMode);
        typeInto(FieldData::DisplayNameField, QStringLiteral("Olaf Rask"));
        typeInto(FieldData::JidField, QStringLiteral("olaf.rask@elsewhere.test"));
        // The name is typed in lower case, so a group called "Work" would have to be found from
        // "work". The check below compares ids, not names.
        typeInto(FieldData::GroupIdField, group->getName().toLower());
        QVERIFY(TestSupport::click(TestSupport::findItem(m_Window.get(), QStringLiteral("saveButton"))));
        Zelcor::Contacts::IContact* added = nullptr;
        // QTRY_VERIFY evaluates its condition repeatedly, so the assignment inside it leaves the
        // contact from the lookup that succeeded.
        QTRY_VERIFY((added = contacts()->getContactByJid(QStringLiteral("olaf.rask@elsewhere.test")).data()));
        QTRY_VERIFY(added->isInGroup(group->getId()));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // "Add to Contacts" shows while the card adds a contact and is enabled once it has a name,
    // an IM Address or a number to add.
    void addContactEntryFollowsTheCard()
    {
        TestSupport::QmlWarningGuard guard;
        QObject owner;
        // The owner is declared before the store and so outlives it.
        Utils::MenuBarHandler store(
            Utils::MenuBarLayout(Utils::MenuBar::WindowContext::ECommsWindow), nullptr, nullptr, &owner);
        store.createActions();
        auto* addContact
            = qobject_cast<Utils::Menu::MenuItem*>(store.getMenuItem(Utils::MenuBar::ActionId::EAddContact));
        QVERIFY(addContact);
        m_Window->rootObject()->setProperty("menuStore", QVariant::fromValue<QObject*>(&store));
        showCard(nullptr, Mode::AddMode);
        QVERIFY(addContact->isVisible());
        // Nothing is typed yet: the entry is visible but disabled. The mobile number alone then
        // enables it, with name and IM Address still empty.
        QVERIFY(!addContact->isEnabled());
        typeInto(FieldData::MobilePhoneField, QStringLiteral("+15550177"));
        QTRY_VERIFY(addContact->isEnabled());

        // value(1) gives null when the list has fewer than two contacts, which the next check
        // reports instead of reading out of range.
        Zelcor::Contacts::IContact* stored = contacts()->contactList().value(1);
        QVERIFY(stored);
        showCard(stored, Mode::ViewMode);
        QVERIFY(!addContact->isVisible());
        QVERIFY(!addContact->isEnabled());
        // The store is a local object while the window lives until cleanup(), so the document lets
        // go of it here, before the warnings are checked.
        m_Window->rootObject()->setProperty("menuStore", QVariant::fromValue<QObject*>(nullptr));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void cancelDropsTypedValues()
    {
        TestSupport::QmlWarningGuard guard;
        Zelcor::Contacts::IContact* stored = contacts()->contactList().value(1);
        QVERIFY(stored);
        const QString name = stored->displayName();
        showCard(stored, Mode::EditMode);
        // typeInto() adds to the end, so a field holding "Ann" would read "Ann changed" until
        // Cancel restores it.
        typeInto(FieldData::DisplayNameField, QStringLiteral(" changed"));
        QVERIFY(TestSupport::click(TestSupport::findItem(m_Window.get(), QStringLiteral("cancelButton"))));
        QCOMPARE(m_Card->getMode(), int(Mode::ViewMode));
        QCOMPARE(stored->displayName(), name);
        QQuickItem* shown = fieldOfType(m_Window->rootObject(), FieldData::DisplayNameField);
        QCOMPARE(shown->property("value").toString(), name);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void ownCardOffersNoEditing()
    {
        TestSupport::QmlWarningGuard guard;
        showCard(contacts()->getContact(0).data(), Mode::ViewMode);
        // View mode was asked for, but the card turns it into read-only mode for the user's own
        // contact.
        QCOMPARE(m_Card->getMode(), int(Mode::ReadOnlyMode));
        QVERIFY(m_Window->rootObject()->isVisible());
        for (const char* name : { "editButton", "deleteButton", "saveButton" })
            QVERIFY2(!TestSupport::findItem(m_Window.get(), QLatin1String(name))->isVisible(), name);
        QQuickItem* displayName = fieldOfType(m_Window->rootObject(), FieldData::DisplayNameField);
        QVERIFY(displayName);
        QCOMPARE(displayName->property("value").toString(), contacts()->getContact(0)->displayName());
        QVERIFY(!TestSupport::findItem(displayName, QStringLiteral("fieldInput"))->isVisible());

        // Mode None hides the whole document although the card is still set on it.
        m_Card->setMode(Mode::None);
        QVERIFY(!m_Window->rootObject()->isVisible());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Contacts::Contacts* contacts() const { return session()->contactsManager().data(); }

    void showCard(Zelcor::Contacts::IContact* contact, int mode)
    {
        m_Card = std::make_unique<Utils::ContactCardData>(session(), session()->contactsManager(), contact,
            session()->config(), m_Factory.get(), session()->searchController());
        // The mode is set before the document receives the card, so its bindings first see the
        // card in the requested mode. A null contact stands for a new one.
        m_Card->setMode(mode);
        m_Window->rootObject()->setProperty("contactCardData", QVariant::fromValue<QObject*>(m_Card.get()));
        // Pending events are handled here so that callers can look up fields at once.
        QCoreApplication::processEvents();
    }

    void typeInto(int fieldType, const QString& text)
    {
        QQuickItem* field = fieldOfType(m_Window->rootObject(), fieldType);
        QVERIFY(field);
        QQuickItem* input = TestSupport::findItem(field, QStringLiteral("fieldInput"));
        QVERIFY(input && input->isVisible());
        // The window passes keys to the item with active focus, so the input must take it before
        // typing.
        input->forceActiveFocus();
        QTest::keyClick(m_Window.get(), Qt::Key_End);
        // Each character goes out as one Latin-1 key press, so the text must stay within that set.
        for (const QChar character : text)
            QTest::keyClick(m_Window.get(), character.toLatin1());
        // Only the ending is compared, as the field may have held text before.
        QVERIFY(input->property("text").toString().endsWith(text));
    }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
    std::unique_ptr<Utils::ContactCardData> m_Card;
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(TestContactCardDocument)
#include "tst_contact_card_document.moc"
