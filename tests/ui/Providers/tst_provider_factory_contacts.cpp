// The factory's contact, favourite and group actions on the signed-in demo account, read through
// what the client asked of the simulated server.

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "user_settings_folder.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

using Zelcor::Actions::Action;
using Zelcor::Actions::ActionData;
using Zelcor::Contacts::IContact;
namespace Keys = Zelcor::Setting::Keys;
namespace Properties = Zelcor::Contacts::Properties;

// Receives what the factory hands to the desktop to open.
class OpenedPages : public QObject
{
    Q_OBJECT
public slots:
    // Has to stay a slot with this name: the URL handlers are registered with the string "open",
    // which Qt looks up at run time, so a rename would still compile.
    void open(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

class TestProviderFactoryContacts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Clears the stored settings before sign-in, so a value written by one test, such as
        // ConfirmGroupDeletion set to false, does not decide how the next one behaves.
        m_UserSettings.clear();
        QVERIFY(m_Fixture.start());
        // The null argument is the window manager, which these actions are tested without.
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }
    // Qt Test also runs this after a failed check, so whatever a test may leave behind when it
    // returns early is put back here: open boxes, the static run mode and the session.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::Desktop);
        // The factory was built on the session and its contacts manager, so it goes before the
        // session ends.
        m_Factory.reset();
        m_Fixture.endSession();
    }

    void removingAGroupAsksWithItsNameCut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString thirty = QStringLiteral("Project Phoenix Steering Board");
        // The two rows sit on either side of the length limit, so a changed literal has to fail
        // here rather than quietly move both rows to one side.
        QCOMPARE(thirty.size(), 30);
        QTest::newRow("30 characters") << thirty << thirty;
        // With 31 characters the first 30 are kept and three dots follow, so the question shows 33
        // characters, more than the name itself has.
        QTest::newRow("31 characters") << thirty + QLatin1Char('s') << thirty + QStringLiteral("...");
    }
    void removingAGroupAsksWithItsNameCut()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const int groupId = renamedGroup(name);
        // renamedGroup() gives -1 when the server refuses the new name or it does not arrive in
        // time.
        QVERIFY(groupId > 0);
        QAction entry(nullptr);
        // The group id reaches the factory only as the entry's data, the way a menu entry carries
        // it.
        entry.setData(groupId);
        connect(&entry, &QAction::triggered, m_Factory.get(), &Providers::Factory::removeGroupTriggered);

        entry.trigger();
        Dialogs::MessageWindow* box = nullptr;
        // The macro evaluates its expression again on each poll, so the assignment inside it
        // leaves box pointing at the window once one is found.
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Confirm Deletion"))));
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("Are you sure you want to remove %1 group from your list?").arg(shown));
        QCOMPARE(TestSupport::buttonTexts(box), (QStringList { "Remove Group", "Cancel" }));
        QVERIFY(TestSupport::clickButton(box, QStringLiteral("Cancel")));
        QVERIFY(recorded("group removed").isEmpty());

        // Boxes are found by title. Without this wait the second search could return the box just
        // cancelled, and the click would go to the wrong one.
        QTRY_VERIFY(!TestSupport::messageWindow(QStringLiteral("Confirm Deletion")));
        entry.trigger();
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Confirm Deletion"))));
        QVERIFY(TestSupport::clickButton(box, QStringLiteral("Remove Group")));
        // The entry was triggered twice, yet one request is expected, since only the second
        // question was confirmed.
        QTRY_COMPARE(recorded("group removed").size(), 1);
        QCOMPARE(recorded("group removed").first().value("id").toInt(), groupId);
    }

    void groupGoesAtOnceWhenTheQuestionIsOff()
    {
        m_UserSettings.settings().setValue(Keys::ConfirmGroupDeletion, false);
        QAction entry(nullptr);
        entry.setData(2);
        connect(&entry, &QAction::triggered, m_Factory.get(), &Providers::Factory::removeGroupTriggered);
        entry.trigger();
        // Checked without waiting: with the question off, the request has to be recorded by the
        // time trigger() returns.
        QVERIFY(TestSupport::messageWindows().isEmpty());
        QCOMPARE(recorded("group removed").size(), 1);
    }

    void groupMembershipFromTheEntry()
    {
        QAction entry(nullptr);
        entry.setData(3);
        entry.setProperty("CONTACT_ID", QVariant::fromValue(QList<int> { 1, 2, 999 }));
        connect(&entry, &QAction::triggered, m_Factory.get(), &Providers::Factory::addToGroupTriggered);
        entry.trigger();
        // The unknown id is skipped; a contact already in the group is not asked again.
        const QList<QVariantMap> added = recorded("contact added to group");
        // The loop below would pass on an empty list, so this check is what proves that a request
        // went out at all.
        QVERIFY(!added.isEmpty());
        for (const QVariantMap& change : added)
            QCOMPARE(change.value("group").toInt(), 3);

        // Reading the ids does no filtering: 999 comes back although no such contact is known. The
        // property may hold a list or a single number, and 7 becomes a list of one.
        QCOMPARE(Providers::Factory::getContactIdsFrom(&entry), (QList<int> { 1, 2, 999 }));
        entry.setProperty("CONTACT_ID", 7);
        QCOMPARE(Providers::Factory::getContactIdsFrom(&entry), (QList<int> { 7 }));
    }

    // Favourites: each contact not yet one is made one; its presence is asked for unless the
    // program runs as the UCaaS variant.
    void favouritesSubscribePresence_data()
    {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<int>("subscribed");
        // Three contacts are made favourites and one of them is already subscribed, which leaves 2
        // requests on the desktop and 0 for UCaaS.
        QTest::newRow("desktop") << int(Zelcor::Setting::Settings::Desktop) << 2;
        QTest::newRow("UCaaS") << int(Zelcor::Setting::Settings::DesktopUCaaS) << 0;
    }
    void favouritesSubscribePresence()
    {
        QFETCH(int, runMode);
        QFETCH(int, subscribed);
        // The mode is static and outlives this test; cleanup() sets it back to Desktop even when a
        // check below fails.
        Zelcor::Setting::Settings::setRunMode(runMode);
        QList<IContact*> picked;
        for (IContact* contact : session()->contactsManager()->contactList()) {
            // Contacts that are already favourites would cause no request, and those without an
            // address are passed over, so the expected counts rest on three suitable contacts.
            if (!contact->isFavourite() && !contact->jid().isEmpty() && picked.size() < 3)
                picked << contact;
        }
        // Guards the at() calls below, which need all three entries to exist.
        QCOMPARE(picked.size(), 3);
        picked.at(0)->setPresenceSubscribed(false);
        picked.at(1)->setPresenceSubscribed(false);
        picked.at(2)->setPresenceSubscribed(true);

        // The three contacts go to the factory as one selection, so a single action has to produce
        // a request for each of them.
        Zelcor::Actions::ContactSourceComposite selection(session()->config());
        for (IContact* contact : picked)
            selection.addSource(contact);
        ActionData data(Action::AddFavourite);
        m_Factory->onActionTriggered(data, selection);
        // Three in both rows: the run mode changes only the presence requests, not the favourites.
        QCOMPARE(recorded("favourite added").size(), 3);
        QCOMPARE(recorded("presence subscribed").size(), subscribed);
    }

    void copyDetailPutsTheTextOnTheClipboard()
    {
        IContact* contact = contactWith(Properties::WorkPhone);
        QVERIFY(contact);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text is put there first, so the comparison cannot pass on something the
        // clipboard already held.
        clipboard->setText(QStringLiteral("before"));
        ActionData data(Action::CopyDetail, Properties::WorkPhone);
        m_Factory->onActionTriggered(data, *contact);
        QCOMPARE(clipboard->text(), contact->getProperty(Properties::WorkPhone).toString());

        // An empty detail leaves the clipboard alone.
        clipboard->setText(QStringLiteral("before"));
        // The same action data is used again; only the contact's value has changed, so the factory
        // has to read the property when the action is triggered.
        contact->setProperty(Properties::WorkPhone, QString());
        m_Factory->onActionTriggered(data, *contact);
        QCOMPARE(clipboard->text(), QStringLiteral("before"));
    }

    // A contact's web address is outside input: only http and https pages are handed to the desktop.
    void openWebAddressOpensWebPagesOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://www.velmora.test/people/alice") << true;
        // Schemes are compared without regard to case; QUrl turns HTTP into http when it parses
        // the address.
        QTest::newRow("http, upper case scheme") << QStringLiteral("HTTP://www.velmora.test/") << true;
        QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("other scheme") << QStringLiteral("smb://files.velmora.test/share") << false;
        // The scheme alone is not enough: the three slashes leave the host empty, and such an
        // address is refused too.
        QTest::newRow("no host") << QStringLiteral("https:///path") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void openWebAddressOpensWebPagesOnly()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        OpenedPages pages;
        // The refused schemes get a handler as well. If the factory did pass one on, it would be
        // counted in pages instead of starting a program on the test machine.
        const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
            QStringLiteral("javascript"), QStringLiteral("smb") };
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, &pages, "open");
        // The address under test travels in the action data, so the contact only serves as the
        // source the action needs.
        IContact* contact = contactWith(Properties::WorkPhone);
        QVERIFY(contact);
        ActionData data(Action::WebPop, 0, address);
        m_Factory->onActionTriggered(data, *contact);
        QCoreApplication::processEvents();
        // Unregistered before the comparison, because a failing QCOMPARE returns at once and would
        // leave the handlers pointing at the destroyed local object.
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(pages.urls.size(), opened ? 1 : 0);
    }

    void removingAContactAnsweredNoKeepsIt()
    {
        IContact* contact = session()->contactsManager()->contactList().value(0);
        QVERIFY(contact);
        QString question;
        // The answer is arranged before the action is triggered, since the checks after
        // onActionTriggered() do not wait: the question has to be shown and answered within that
        // call.
        TestSupport::whenMessageWindowShown(
            [&question](Dialogs::MessageWindow* box) {
                question = TestSupport::messageText(box);
                TestSupport::clickButton(box, QDialogButtonBox::No);
            },
            QStringLiteral("Confirm Deletion"));
        ActionData data(Action::RemoveContact);
        m_Factory->onActionTriggered(data, *contact);
        // Only the beginning is compared, as the rest depends on which contact comes first in the
        // list.
        QVERIFY(question.startsWith(QStringLiteral("Are you sure you want to remove ")));
        QVERIFY(recorded("contact removed").isEmpty());

        TestSupport::whenMessageWindowShown(
            [](Dialogs::MessageWindow* box) { TestSupport::clickButton(box, QDialogButtonBox::Yes); },
            QStringLiteral("Confirm Deletion"));
        m_Factory->onActionTriggered(data, *contact);
        QCOMPARE(recorded("contact removed").size(), 1);
    }

    // A directory user added to the contacts is matched with the directory by its address.
    void addingADirectoryContactSynchronises()
    {
        const Zelcor::Contacts::ContactPtr found
            = session()->contactsManager()->getCreateContact(QStringLiteral("elena.rossi"), true, true);
        QVERIFY(found);
        // Being temporary is the starting point of the test: the user was found but is not yet
        // among the contacts.
        QVERIFY(found->isTemporary());
        ActionData data(Action::AddContact);
        m_Factory->onActionTriggered(data, *found);
        QCOMPARE(recorded("contact added").size(), 1);
        const QList<QVariantMap> syncs = recorded("contact sync");
        QCOMPARE(syncs.size(), 1);
        // The first key of the sync request names the property to match on, here the address.
        QCOMPARE(syncs.first().value("keys").toList().value(0).toInt(), int(Properties::Jid));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    // Gives the details of the requests of one kind in the recorder's order; an empty list means
    // that none was made.
    QList<QVariantMap> recorded(const char* kind) const
    {
        QList<QVariantMap> details;
        for (const auto& request : m_Fixture.recorder()->requests(QString::fromLatin1(kind)))
            details << request.details;
        return details;
    }

    // Group 1 of the demo roster, renamed on the server.
    int renamedGroup(const QString& name)
    {
        const int groupId = 1;
        Zelcor::Contacts::Contacts* contacts = session()->contactsManager().data();
        if (!contacts->renameGroup(groupId, name))
            return -1;
        // The new name shows up in the contacts only after the server has answered, so the wait
        // keeps the event loop running until it does.
        if (!QTest::qWaitFor([&]() { return contacts->getGroup(groupId)->getName() == name; }))
            return -1;
        return groupId;
    }

    // Gives the first contact with a non-empty value for the key, or null when there is none,
    // which callers have to check.
    IContact* contactWith(Properties::Key key) const
    {
        for (IContact* contact : session()->contactsManager()->contactList()) {
            if (!contact->getProperty(key).toString().isEmpty())
                return contact;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the factory goes first, then the session and last
    // the settings folder.
    TestSupport::UserSettingsFolder m_UserSettings;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
};

// The classes with Q_OBJECT are defined in this source file, so their generated code has to be
// included below it.
QTEST_MAIN(TestProviderFactoryContacts)
#include "tst_provider_factory_contacts.moc"
