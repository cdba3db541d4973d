// The main window's lists in the signed-in program: the user's own room and the rooms joined stand
// in the meetings' list (selected with a click, brought forward with a double click), calls in the
// communications' list; a call's row dragged onto a busy lamp or onto another call carries what
// the drop handlers need to name and transfer that very call; and a new reading-aid choice sorts
// the contact lists again, once.

#include "session_fixture.h"

#include "application_test.h"
#include "created_sessions.h"
#include "message_boxes.h"
#include "scene.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_drag_drop_handler.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/blf_contacts_drag_drop_handler.h"
#include "libqml/components/blf_window.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using namespace SessionRoad;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;

class TestMainWindowListsFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestMainWindowListsFlow(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
        // A second call is answered without the "Confirm Call" question.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::ConfirmCallDuringActiveCall, false);
    }

    void cleanup()
    {
        for (CommunicationSession* session : controller()->commsList())
            session->close();
        QTRY_VERIFY(manager()->getCommsUiDatas().isEmpty());
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    // The user's room, once started, is a row of the meetings' list and of no other; a click
    // selects it and a double click brings its session forward. A call stays in the other list.
    void runningRoomStandsInTheMeetingsList()
    {
        QML::MainWindow* window = m_App->mainWindow();
        CommunicationSession* call = answeredCall(QStringLiteral("alice.martin"));
        QVERIFY(call);
        emit window->startMyRoom(QString());
        CommunicationSession* room = nullptr;
        QTRY_VERIFY((room = controller()->ownMyRoomSession()));
        QTRY_VERIFY(room->getState() & CommunicationSession::Room);

        QTRY_COMPARE(rowSessions(QStringLiteral("activeMeetingsList")), QList<QObject*>({ room }));
        QTRY_COMPARE(rowSessions(QStringLiteral("activeCommsList")), QList<QObject*>({ call }));

        Utils::CommunicationSessionUiData* roomUi = manager()->getCommsUiDataForSession(room);
        QVERIFY(roomUi);
        QSignalSpy raised(roomUi, qOverload<bool>(&Utils::CommunicationSessionUiData::showAndActivateWindow));
        QQuickItem* row = rowMouseArea(QStringLiteral("activeMeetingsList"), 0);
        QVERIFY(row);
        QVERIFY(TestSupport::click(row));
        QObject* selection = published(QStringLiteral("activeMeetingsSelectionHandler"));
        QVERIFY(selection);
        QCOMPARE(selection->property("currentIndex").toInt(), 0);
        QCOMPARE(raised.count(), 0);
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, TestSupport::centre(row));
        QTRY_COMPARE(raised.count(), 1);
        QTRY_VERIFY(roomUi->uiVisible());
    }

    // Chloe's held call dragged onto Alice's busy lamp asks to transfer Chloe, and "Transfer"
    // hands her call, not Bruno's, to Alice's line; Bruno's held call dragged onto Amara's asks to
    // transfer Bruno to Amara.
    void draggedCallRowNamesThatCall()
    {
        QML::MainWindow* window = m_App->mainWindow();
        CommunicationSession* chloe = answeredCall(QStringLiteral("chloe.dubois"));
        CommunicationSession* bruno = answeredCall(QStringLiteral("bruno.keller"));
        QVERIFY(chloe && bruno);
        QTRY_VERIFY(chloe->getCall()->isOnHold());
        QTRY_COMPARE(rowSessions(QStringLiteral("activeCommsList")).size(), 2);
        const QString dragged = dragText(chloe);
        QVERIFY(!dragged.isEmpty());

        QTRY_VERIFY(window->blfWindow());
        Utils::BlfContactsDragDropHandler* lamps = window->blfWindow()->dragDropHandler();
        Zelcor::Contacts::IContact* alice
            = session()->contactsManager()->getContactByKey(QStringLiteral("alice.martin")).data();
        QVERIFY(lamps && alice);
        QVERIFY(lamps->checkDropAllowed(alice, dragged));
        lamps->handleDrop(alice, dragged);
        Dialogs::MessageWindow* prompt = nullptr;
        QTRY_VERIFY((prompt = TestSupport::messageWindow(QStringLiteral("Transfer"))));
        QCOMPARE(TestSupport::messageText(prompt),
            QStringLiteral("Do you want to transfer %1 to %2?").arg(chloe->getContact()->name(), alice->name()));
        Zelcor::Simulation::Recorder* recorder = session()->server()->recorder();
        recorder->clear();
        QPointer<Zelcor::MediaEngine::CallBasePtr> chloeCall = chloe->getCall();
        QVERIFY(TestSupport::clickButton(prompt, QStringLiteral("Transfer")));
        QTRY_VERIFY(!recorder->requests(QStringLiteral("call transferred")).isEmpty());
        QCOMPARE(recorder->requests(QStringLiteral("call transferred")).first().details.value("to").toString(),
            alice->getProperty(Zelcor::Contacts::Properties::BlfAddress).toString());
        QTRY_VERIFY(!chloeCall || chloeCall->isEnded());
        QVERIFY(bruno->callActive());
        TestSupport::closeMessageWindows();

        CommunicationSession* amara = answeredCall(QStringLiteral("amara.osei"));
        QVERIFY(amara);
        QTRY_VERIFY(bruno->getCall()->isOnHold());
        auto* drops
            = qobject_cast<Utils::CommunicationsDragDropHandler*>(published(QStringLiteral("commsDragDropHandler")));
        QVERIFY(drops);
        const QString brunoText = dragText(bruno);
        QVERIFY(drops->checkDropAllowed(amara, brunoText, false));
        drops->handleDropOnCommunication(amara, brunoText, false);
        QTRY_VERIFY((prompt = transferPrompt()));
        const QString asked = TestSupport::messageText(prompt);
        QVERIFY2(asked.startsWith(QStringLiteral("Do you want to transfer %1 to %2")
                                      .arg(bruno->getContact()->displayName(), amara->getContact()->displayName())),
            qPrintable(asked));
    }

    // A language change after the first makes the contacts read the reading-aid choice again:
    // each of the main window's contact lists sorts again exactly once, and the contacts say so
    // once (the window's answer does not ask them again).
    void languageChangeSortsTheContactListsOnce()
    {
        QEvent first(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_App, &first);
        QSignalSpy told(session()->contactsManager().data(), &Zelcor::Contacts::Contacts::furiganaSelectedChanged);
        const QList<Zelcor::Models::ContactGroupSortProxy*> lists
            = m_App->mainWindow()->findChildren<Zelcor::Models::ContactGroupSortProxy*>();
        QVERIFY(!lists.isEmpty());
        std::vector<std::unique_ptr<QSignalSpy>> sorted;
        for (Zelcor::Models::ContactGroupSortProxy* list : lists)
            sorted.push_back(std::make_unique<QSignalSpy>(list, &QAbstractItemModel::layoutChanged));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(m_App, &change);
        QCOMPARE(told.count(), 1);
        for (const std::unique_ptr<QSignalSpy>& spy : sorted)
            QCOMPARE(spy->count(), 1);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_App->currentSession(); }
    CommsSessionController* controller() const { return session()->commsSessionController(); }
    Utils::CommunicationsWindowManager* manager() const { return m_App->commsWindowManager(); }
    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::forServer(session()->server()); }

    // What the main window publishes to its scene under that name.
    QObject* published(const QString& name) const
    {
        for (QQmlContext* context = qmlContext(m_App->mainWindow()->rootObject()); context;
             context = context->parentContext()) {
            const QVariant value = context->contextProperty(name);
            if (value.isValid())
                return value.value<QObject*>();
        }
        return nullptr;
    }

    // The rows of one of the main window's lists, in order.
    QList<QQuickItem*> rows(const QString& list) const
    {
        QQuickItem* view = TestSupport::findItem(m_App->mainWindow(), list);
        if (!view)
            return {};
        QList<QQuickItem*> found;
        for (QQuickItem* item : view->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (item->objectName() == QLatin1String("activeCommsRow"))
                found.append(item);
        }
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        return found;
    }
    QList<QObject*> rowSessions(const QString& list) const
    {
        QList<QObject*> sessions;
        for (QQuickItem* row : rows(list))
            sessions.append(row->property("session").value<QObject*>());
        return sessions;
    }
    QQuickItem* rowMouseArea(const QString& list, int index) const
    {
        const QList<QQuickItem*> found = rows(list);
        return index < found.size() ? TestSupport::findItem(found.at(index), QStringLiteral("activeCommsRowMouseArea"))
                                    : nullptr;
    }

    // The text a drag of the session's row carries, as the row's drag sets it.
    QString dragText(const CommunicationSession* dragged) const
    {
        for (QQuickItem* row : rows(QStringLiteral("activeCommsList"))) {
            if (row->property("session").value<QObject*>() != dragged)
                continue;
            QQuickItem* proxy = TestSupport::findItem(row, QStringLiteral("activeCommsRowDragProxy"));
            for (QObject* attached : proxy ? proxy->children() : QObjectList()) {
                if (qstrcmp(attached->metaObject()->className(), "QQuickDragAttached") == 0)
                    return attached->property("mimeData")
                        .toMap()
                        .value(QStringLiteral("application/kelo.activecomm.contact"))
                        .toString();
            }
        }
        return QString();
    }

    // The question of a drop onto a call: with or without the offer of a conference.
    static Dialogs::MessageWindow* transferPrompt()
    {
        Dialogs::MessageWindow* prompt = TestSupport::messageWindow(QStringLiteral("Transfer or Conference"));
        return prompt ? prompt : TestSupport::messageWindow(QStringLiteral("Transfer"));
    }

    CommunicationSession* answeredCall(const QString& from) const
    {
        TestSupport::CreatedSessions created(controller());
        if (!driver()->offerIncomingCall(from, false) || created.isEmpty() || !created.first()->getCall())
            return nullptr;
        CommunicationSession* session = created.first();
        session->getCall()->accept();
        if (!QTest::qWaitFor([session] { return session->callActive(); }))
            return nullptr;
        return session;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestMainWindowListsFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_main_window_lists_flow.moc"
