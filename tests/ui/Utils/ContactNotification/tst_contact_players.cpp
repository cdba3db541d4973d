// The contact online and offline sounds over the demo account's contact list: silence for who is
// online at the start, one sound per batch of changes, again after a contact went and came back,
// the user setting that silences them, and one sound per removed row for the offline player.

#include "log_file.h"
#include "session_fixture.h"

#include "Utils/ContactNotification/contact_offline_player.h"
#include "Utils/ContactNotification/contact_online_player.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QtTest>

#include <memory>

using Utils::ContactNotification::ContactOfflinePlayer;
using Utils::ContactNotification::ContactOnlinePlayer;
namespace Keys = Zelcor::Setting::Keys;

namespace {
// Checks when the online and offline players ask for their sounds as contacts in a simulated
// session change presence or are removed. A test first brings rows of the contact model to a known
// presence, then constructs the players, since what they find at construction is their starting
// point. Further changes go through setOnline, which waits until the client has them, and played
// lists the sound files the recorder has collected since init cleared it.
const QString OnlineSound = QStringLiteral(":/sounds/contact_online.wav");
const QString OfflineSound = QStringLiteral(":/sounds/contact_offline.wav");
} // namespace

class TestContactPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }

    void init()
    {
        // Both sounds are switched on again before each test, so a test that failed while one was
        // off cannot silence the next.
        m_Settings.setValue(Keys::ContactOnlineSoundOn, true);
        m_Settings.setValue(Keys::ContactOfflineSoundOn, true);
        QVERIFY(m_Fixture.start());
        // The model belongs to the session that cleanup ends, so the pointer is fetched anew for
        // each test.
        m_Model = m_Fixture.session()->contactsManager()->getModel(1);
        // The removal test takes rows 0 to 2, so fewer than three contacts would not do.
        QVERIFY(m_Model->rowCount() >= 3);
        m_Fixture.recorder()->clear();
    }

    void cleanup() { m_Fixture.endSession(); }

    void cleanupTestCase() { m_Log.reset(); }

    void contactsOnlineAtTheStartAreNoNews()
    {
        QVERIFY(setOnline(0, true));
        QVERIFY(setOnline(1, false));
        ContactOnlinePlayer player(m_Fixture.session(), nullptr);
        QVERIFY(played().isEmpty());
        // Row 1 was offline when the player was built, so this is a real change, while row 0 was
        // already online and must not add a sound.
        QVERIFY(setOnline(1, true));
        QCOMPARE(played(), QStringList { OnlineSound });
    }

    void aContactComingBackSoundsAgain()
    {
        // Starting from offline makes the first setOnline after construction a real change that
        // the online player has to announce.
        QVERIFY(setOnline(0, false));
        ContactOnlinePlayer online(m_Fixture.session(), nullptr);
        ContactOfflinePlayer offline(m_Fixture.session(), nullptr);
        QVERIFY(setOnline(0, true));
        QVERIFY(setOnline(0, false));
        QVERIFY(setOnline(0, true));
        QCOMPARE(played(), QStringList({ OnlineSound, OfflineSound, OnlineSound }));
    }

    // However many contacts one change names, it sounds once; separate changes sound each.
    void oneBatchGivesOneSound()
    {
        QVERIFY(setOnline(0, false));
        QVERIFY(setOnline(1, false));
        ContactOnlinePlayer player(m_Fixture.session(), nullptr);
        {
            // Keeps the model's own signals from the player while both contacts come online.
            // setOnline still works, because it polls the contact and not the model.
            const QSignalBlocker quiet(m_Model);
            QVERIFY(setOnline(0, true));
            QVERIFY(setOnline(1, true));
        }
        // One signal covering rows 0 and 1 stands in for the two blocked ones, so the player meets
        // both changes at once.
        emit m_Model->dataChanged(m_Model->index(0, 0), m_Model->index(1, 0));
        QCOMPARE(played(), QStringList { OnlineSound });
        QVERIFY(setOnline(0, false));
        QVERIFY(setOnline(1, false));
        QVERIFY(setOnline(0, true));
        QVERIFY(setOnline(1, true));
        // One sound from the batch plus one for each separate return makes 3. Going offline adds
        // none, as no offline player exists here.
        QCOMPARE(played().size(), 3);
    }

    // Switched off, the player stays silent but keeps track: switching it on later makes no
    // sound for who came online meanwhile.
    void theSettingSilencesButTheStatesStayCurrent()
    {
        QVERIFY(setOnline(0, false));
        ContactOnlinePlayer player(m_Fixture.session(), nullptr);
        m_Settings.setValue(Keys::ContactOnlineSoundOn, false);
        QVERIFY(setOnline(0, true));
        QVERIFY(played().isEmpty());
        m_Settings.setValue(Keys::ContactOnlineSoundOn, true);
        // Nothing has changed since row 0 came online, but the signal makes the player look again.
        // Had it kept the old offline state while silenced, it would sound now.
        emit m_Model->dataChanged(m_Model->index(0, 0), m_Model->index(0, 0));
        QVERIFY(played().isEmpty());
    }

    void everyRemovedRowSoundsForTheOfflinePlayer()
    {
        ContactOfflinePlayer offline(m_Fixture.session(), nullptr);
        ContactOnlinePlayer online(m_Fixture.session(), nullptr);
        const int before = m_Model->rowCount();
        Zelcor::Contacts::Contacts* contacts = m_Fixture.session()->contactsManager().data();
        QList<Zelcor::Contacts::IContact*> leaving;
        // The contacts are collected before the first removal, because removing a row shifts the
        // ones after it.
        for (int row = 0; row < 3; ++row)
            leaving.append(contactAt(row));
        for (Zelcor::Contacts::IContact* contact : leaving)
            QVERIFY(contacts->removeContact(contact));
        // Waits for the model to drop the rows, as the removals may reach it only later.
        QTRY_COMPARE(m_Model->rowCount(), before - 3);
        // The online player is alive too, so the exact list also proves that it stays silent on
        // removals.
        QCOMPARE(played(), QStringList({ OfflineSound, OfflineSound, OfflineSound }));
    }

    // Without a session nothing is watched and nothing sounds.
    void withoutASessionNothingHappens()
    {
        // The fixture's session is running and its contact does change presence below; only this
        // player has no session to watch.
        ContactOnlinePlayer player(nullptr, nullptr);
        QVERIFY(setOnline(0, false));
        QVERIFY(setOnline(0, true));
        QVERIFY(played().isEmpty());
    }

private:
    Zelcor::Contacts::IContact* contactAt(int row) const
    {
        // Gives null when the row holds no such contact, which setOnline turns into a failure.
        return qobject_cast<Zelcor::Contacts::IContact*>(
            m_Model->index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>());
    }

    // Pushes the contact's presence from the server and waits until the client has it.
    bool setOnline(int row, bool online)
    {
        Zelcor::Contacts::IContact* contact = contactAt(row);
        if (!contact
            || !m_Fixture.driver()->changePresence(contact->directoryId(),
                online ? Zelcor::Presence::PresenceState::Available : Zelcor::Presence::PresenceState::Offline))
            return false;
        // Pumps events for up to five seconds and returns false on timeout. A contact already in
        // the wanted state passes at once, so a true result does not prove that anything changed.
        // The presence data is tested for null first, as it may not have arrived yet.
        return QTest::qWaitFor(
            [&] { return contact->getPresenceData() && contact->getPresenceData()->online() == online; }, 5000);
    }

    QStringList played() const
    {
        QStringList files;
        // The list keeps the recorder's order and grows through a test, so later comparisons
        // include the earlier sounds.
        for (const auto& request : m_Fixture.recorder()->requests(QStringLiteral("sound played")))
            files.append(request.details.value(QStringLiteral("file")).toString());
        return files;
    }

    Zelcor::Setting::Settings m_Settings { Zelcor::Setting::SettingKey::User };
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    QAbstractItemModel* m_Model = nullptr;
};

QTEST_MAIN(TestContactPlayers)
#include "tst_contact_players.moc"
