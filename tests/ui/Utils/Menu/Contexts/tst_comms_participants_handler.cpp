// The participants at the end of a communication's menu over the demo account: one entry per
// row of the sorted participants, each with its own menu, following a re-sort without new
// stores, and rows without a contact that must not shift the entries of the others.

#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Contexts/comms_participants_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

using Utils::CommsParticipantsHandler;
using Utils::Menu::MenuItem;
using Zelcor::Data::CommsSessionParticipant;

namespace {
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
const QString Chloe = QStringLiteral("chloe.dubois@velmora.test");

// Sorts by name, ascending or descending, as the session's sorted participants do.
class NameSort : public QSortFilterProxyModel
{
public:
    NameSort() { setSortRole(Zelcor::Models::CommsSessionParticipants::NameRole); }
};
} // namespace

class TestCommsParticipantsHandler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), contacts(), nullptr);
        m_Session = std::make_unique<Zelcor::Controllers::CommunicationSession>();
        for (const QString& jid : { Alice, Bruno, Chloe })
            m_Session->getParticipants()->addParticipant(
                jid, QString(), contacts()->getContactByJid(jid).data(), false);
        m_Sort = std::make_unique<NameSort>();
        m_Sort->setSourceModel(m_Session->getParticipants());
        m_Sort->sort(0, Qt::AscendingOrder);
        m_Menu = std::make_unique<Utils::Menu::MenuModel>(nullptr, 0);
        m_Menu->addMenuItem(m_Menu->createMenuItem(QStringLiteral("Participants")));
        m_Handler = new CommsParticipantsHandler(
            m_Menu.get(), m_Sort.get(), contacts(), m_Factory.get(), nullptr, m_Session.get(), m_Menu.get());
    }
    void cleanup()
    {
        m_Menu.reset();
        m_Sort.reset();
        m_Session.reset();
        m_Factory.reset();
        m_Fixture.endSession();
    }
    void cleanupTestCase() { m_Fixture.stop(); }

    // Three participants: three entries after the label in row order, each with its own menu;
    // a re-sort moves them and keeps every store.
    void entriesFollowTheRowsWithoutNewStores()
    {
        QCOMPARE(titles(), (QStringList { "Participants", "Alice Martin", "Bruno Keller", "Chloe Dubois" }));
        for (int row = 1; row < m_Menu->rowCount(); ++row)
            QVERIFY(m_Menu->getItemAt(row)->getMenuModel());
        const QList<Utils::MenuActionStore*> before { m_Handler->storeAt(0), m_Handler->storeAt(1),
            m_Handler->storeAt(2) };
        QVERIFY(m_Handler->storeAt(0)->getParticipant());
        QCOMPARE(m_Handler->storeAt(0)->getParticipant()->getContact()->jid(), Alice);

        m_Sort->sort(0, Qt::DescendingOrder);
        QCOMPARE(titles(), (QStringList { "Participants", "Chloe Dubois", "Bruno Keller", "Alice Martin" }));
        QCOMPARE(m_Handler->storeAt(0), before.at(2));
        QCOMPARE(m_Handler->storeAt(2), before.at(0));
        QCOMPARE(m_Handler->storeAt(0)->getParticipant()->getContact()->jid(), Chloe);
    }

    // A row without a contact keeps its slot: the others stay in step, and removing a row takes
    // out the entry of that row only.
    void aRowWithoutContactLeavesTheOthersRight()
    {
        m_Session->getParticipants()->addParticipant(
            QStringLiteral("guest@elsewhere.test"), QStringLiteral("Aaron Guest"), nullptr, false);
        QCOMPARE(m_Handler->slotCount(), 4);
        QVERIFY(!m_Handler->storeAt(0));
        QCOMPARE(titles(), (QStringList { "Participants", "Alice Martin", "Bruno Keller", "Chloe Dubois" }));

        QVERIFY(m_Session->getParticipants()->removeParticipant(Bruno));
        QCOMPARE(m_Handler->slotCount(), 3);
        QCOMPARE(titles(), (QStringList { "Participants", "Alice Martin", "Chloe Dubois" }));
        QCOMPARE(m_Handler->storeAt(2)->getParticipant()->getContact()->jid(), Chloe);

        m_Sort->sort(0, Qt::DescendingOrder);
        QCOMPARE(titles(), (QStringList { "Participants", "Chloe Dubois", "Alice Martin" }));
        QVERIFY(!m_Handler->storeAt(2));
    }

private:
    QStringList titles() const
    {
        QStringList texts;
        for (int row = 0; row < m_Menu->rowCount(); ++row)
            texts << m_Menu->getItemAt(row)->getText();
        return texts;
    }

    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const { return session()->contactsManager(); }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<Zelcor::Controllers::CommunicationSession> m_Session;
    std::unique_ptr<NameSort> m_Sort;
    std::unique_ptr<Utils::Menu::MenuModel> m_Menu;
    CommsParticipantsHandler* m_Handler = nullptr;
};

QTEST_MAIN(TestCommsParticipantsHandler)
#include "tst_comms_participants_handler.moc"
