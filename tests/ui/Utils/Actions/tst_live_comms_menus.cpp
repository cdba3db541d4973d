// The menus of live communications over the demo account, with the window manager making every
// session's UI data as in the program: the Conversations menu's active communications, a
// communication's media entries, its transfer and conference targets, its call security, and the
// active-communications popup.

#include "log_file.h"
#include "menu_model_entries.h"
#include "session_actions_fixture.h"

#include "Providers/provider_factory.h"
#include "Providers/toggle_audio_device_menu_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Contexts/current_communications_handler.h"
#include "Utils/Menu/Contexts/transfer_conference_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

using TestSupport::menuEntry;
using TestSupport::subMenu;
using Utils::CommunicationSessionUiData;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using WindowActions = Utils::Actions::CommunicationsWindowMenuActions;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

const QString Alice = QStringLiteral("sip:alice.martin@velmora.test");
const QString Bruno = QStringLiteral("sip:bruno.keller@velmora.test");

// The visible entries' texts, separators as "-".
QStringList visibleTexts(const MenuModel* menu)
{
    QStringList result;
    for (const MenuItem* item : menu ? menu->getMenuItems() : QList<MenuItem*>()) {
        if (item->isVisible())
            result << (item->isSeparator() ? QStringLiteral("-") : item->getText());
    }
    return result;
}

// How many entries of the menu and its sub-menus read the text.
int countEntries(const MenuModel* menu, const QString& text)
{
    int count = 0;
    for (const MenuItem* item : menu ? menu->getMenuItems() : QList<MenuItem*>())
        count += (item->getText() == text ? 1 : 0) + countEntries(item->getMenuModel(), text);
    return count;
}

// A popup's entries, separators as "-", a sub-menu as its title followed by ">".
QStringList popupTexts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* entry : menu->actions()) {
        if (entry->isSeparator())
            result << QStringLiteral("-");
        else
            result << entry->text() + (entry->menu() ? QStringLiteral(">") : QString());
    }
    return result;
}

} // namespace

class TestLiveCommsMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Fixture = std::make_unique<Fixture::SessionActions>();
        QVERIFY(m_Fixture->start(true));
        m_Fixture->config()->setValue(Ids::CallSecurityEnabled, true);
    }

    void cleanup() { m_Fixture->endAll(); }

    void cleanupTestCase()
    {
        m_Fixture.reset();
        m_Log.reset();
    }

    // Each session gets an entry titled with its tab title whose sub-menu is the session's own
    // Communication menu, built when the Conversations menu opens; the label says whether there
    // are any. A handler made while a session runs lists it under "Active communications".
    void activeCommunicationsInConversations()
    {
        MenuModel conversations(nullptr, -1);
        Utils::MenuActionStore store(nullptr, nullptr, nullptr, nullptr, nullptr);
        MenuItem* label = store.createMenuItem(
            Utils::MenuBarLayoutItem(0, ItemType::EText, Utils::MenuBar::TextId::EActiveCommunications),
            &conversations);
        QVERIFY(label);
        conversations.addMenuItem(label, -1);
        new Utils::CurrentCommunicationsHandler(
            &conversations, &store, m_Fixture->windowManager(), m_Fixture->comms(), &conversations);
        QCOMPARE(label->getText(), QStringLiteral("No active communications"));

        CommunicationSession* call = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(call);
        CommunicationSessionUiData* uiData = uiDataOf(call);
        QVERIFY(uiData);
        QCOMPARE(conversations.rowCount(), 2);
        MenuItem* entry = conversations.getItemAt(1);
        QCOMPARE(entry->getText(), uiData->getTitle());
        QVERIFY(!entry->getMenuModel());
        QVERIFY(!uiData->getMenuBarHandler()->itemsBuilt());
        emit conversations.aboutToShow();
        QVERIFY(uiData->getMenuBarHandler()->itemsBuilt());
        QCOMPARE(entry->getMenuModel(), communicationMenu(call));
        QCOMPARE(label->getText(), QStringLiteral("Active communications"));

        // A long title is cut to 59 characters and "..."; a name's "&" shows as it is.
        uiData->setTitle(QString(70, QLatin1Char('x')));
        QCOMPARE(entry->getText(), QString(59, QLatin1Char('x')) + QStringLiteral("..."));
        uiData->setTitle(QStringLiteral("R&D"));
        QCOMPARE(entry->getText(), QStringLiteral("R&&D"));

        MenuModel later(nullptr, -1);
        auto* lateHandler = new Utils::CurrentCommunicationsHandler(
            &later, nullptr, m_Fixture->windowManager(), m_Fixture->comms(), &later);
        QCOMPARE(later.rowCount(), 1);
        QCOMPARE(lateHandler->sectionTitle(), QStringLiteral("Active communications"));

        // Its end takes the entry, and the label goes back.
        QPointer<MenuItem> gone(entry);
        m_Fixture->driver()->hangUpCall(call->getCall()->getCallId());
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(conversations.rowCount(), 1);
        QTRY_COMPARE(later.rowCount(), 0);
        QCOMPARE(label->getText(), QStringLiteral("No active communications"));
    }

    // A chat's call entry offers to add a call and fires the core action once, on the next turn
    // of the event loop, however often the entries were checked again.
    void callEntryAddsACall()
    {
        CommunicationSession* chat = m_Fixture->acceptChatFrom(QStringLiteral("alice.martin"));
        QVERIFY(chat);
        MenuModel* communication = communicationMenu(chat);
        MenuItem* callEntry = menuEntry(communication, QStringLiteral("Add Ca&ll"));
        QVERIFY2(callEntry, qPrintable(visibleTexts(communication).join('|')));
        QVERIFY(callEntry->isVisible() && callEntry->isEnabled());
        // The chat entry is not offered while the chat runs.
        QVERIFY(!menuEntry(communication, QStringLiteral("Add &Chat"))
            || !menuEntry(communication, QStringLiteral("Add &Chat"))->isVisible());

        m_Fixture->recorder()->clear();
        callEntry->trigger();
        QVERIFY(m_Fixture->recorder()->requests(QStringLiteral("call placed")).isEmpty());
        QTRY_COMPARE(m_Fixture->recorder()->requests(QStringLiteral("call placed")).size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("call placed")).size(), 1);
    }

    // While the call runs the same entry ends it, and places no other call.
    void callEntryEndsTheRunningCall()
    {
        CommunicationSession* call = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(call);
        const QPointer<CallBasePtr> running = call->getCall();
        MenuModel* communication = communicationMenu(call);
        QTRY_VERIFY2(
            menuEntry(communication, QStringLiteral("End C&all")), qPrintable(visibleTexts(communication).join('|')));
        MenuItem* endEntry = menuEntry(communication, QStringLiteral("End C&all"));
        QVERIFY(endEntry->isVisible() && endEntry->isEnabled());

        m_Fixture->recorder()->clear();
        endEntry->trigger();
        QTRY_VERIFY(running.isNull() || running->isEnded());
        QVERIFY(m_Fixture->recorder()->requests(QStringLiteral("call placed")).isEmpty());
    }

    // The contact entries of a call show what its contact offers: a stored contact with an
    // address has its e-mail and profile, but nothing to add and no Ostrel pane to toggle.
    void contactEntriesFollowTheContact()
    {
        CommunicationSession* call = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(call);
        MenuModel* communication = communicationMenu(call);
        QTRY_VERIFY2(!visibleTexts(communication).contains(QStringLiteral("A&dd to Contacts")),
            qPrintable(visibleTexts(communication).join('|')));
        const QStringList shown = visibleTexts(communication);
        QVERIFY(shown.contains(QStringLiteral("&Profile")));
        for (const char* hidden : { "&Join Room", "V&iew Ostrel", "&Hide Ostrel" })
            QVERIFY2(!shown.contains(QLatin1String(hidden)), hidden);
    }

    // With calls A and B: A's Transfer To lists B between the executive block and "New"; choosing
    // it hands both sessions to the controller, which transfers. Merging hides every transfer
    // entry; B's end takes its entries from A.
    void transferAndConferenceTargets()
    {
        CommunicationSession* first = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(first);
        CommunicationSession* second = m_Fixture->placeAnsweredCall(Bruno);
        QVERIFY(second);
        MenuModel* transfer = subMenu(communicationMenu(first), QStringLiteral("&Transfer To"));
        MenuModel* conference = subMenu(communicationMenu(first), QStringLiteral("Co&nference With"));
        QVERIFY(transfer && conference);
        const QString secondTitle = uiDataOf(second)->getTitle();
        QTRY_COMPARE(visibleTexts(transfer).mid(visibleTexts(transfer).indexOf(secondTitle)),
            QStringList({ secondTitle, "-", "New" }));
        MenuItem* target = menuEntry(transfer, secondTitle);
        QVERIFY(target);
        const int executiveRow = transfer->indexOfLayoutItemType(ItemType::EMenuBarAction);
        QVERIFY(executiveRow >= 0 && executiveRow < transfer->indexOf(target));
        QVERIFY(menuEntry(conference, secondTitle));
        QVERIFY(!menuEntry(
            subMenu(communicationMenu(second), QStringLiteral("&Transfer To")), uiDataOf(second)->getTitle()));

        // Merging the calls into a conference: transfers are hidden while it runs.
        m_Fixture->recorder()->clear();
        menuEntry(conference, secondTitle)->trigger();
        QVERIFY(m_Fixture->comms()->isAddingSessionsToConference());
        QVERIFY(!target->isVisible());
        const auto asked = m_Fixture->recorder()->requests(QStringLiteral("action with id"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().details.value("id").toInt(), int(Zelcor::Actions::Action::Conference));
        QCOMPARE(asked.first().details.value("session").toInt(), first->getId());
        QCOMPARE(asked.first().details.value("other").toInt(), second->getId());
        // The merge ends the second call: its entries leave the first's menus.
        QTRY_VERIFY(!menuEntry(transfer, secondTitle));
        QVERIFY(!menuEntry(conference, secondTitle));
    }

    void transferToTheOtherCall()
    {
        CommunicationSession* first = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(first);
        CommunicationSession* second = m_Fixture->placeAnsweredCall(Bruno);
        QVERIFY(second);
        MenuModel* transfer = subMenu(communicationMenu(second), QStringLiteral("&Transfer To"));
        const QString firstTitle = uiDataOf(first)->getTitle();
        QTRY_VERIFY(menuEntry(transfer, firstTitle) && menuEntry(transfer, firstTitle)->isVisible());
        m_Fixture->recorder()->clear();
        menuEntry(transfer, firstTitle)->trigger();
        const auto asked = m_Fixture->recorder()->requests(QStringLiteral("action with id"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().details.value("id").toInt(), int(Zelcor::Actions::Action::Transfer));
        QCOMPARE(asked.first().details.value("session").toInt(), second->getId());
        QCOMPARE(asked.first().details.value("other").toInt(), first->getId());
        QTRY_COMPARE(m_Fixture->recorder()->requests(QStringLiteral("call transferred")).size(), 1);
    }

    // A target entry takes the other session's title, stands once however often the session is
    // announced, and goes when the menu's own session ends: it would act for no session.
    void targetsGoWithTheirOwnSession()
    {
        CommunicationSession* first = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(first);
        CommunicationSession* second = m_Fixture->placeAnsweredCall(Bruno);
        QVERIFY(second);
        MenuModel menu(nullptr, -1);
        auto* handler = new Utils::TransferConferenceHandler(
            &menu, true, QString(), m_Fixture->windowManager(), m_Fixture->comms(), first, &menu);
        QVERIFY(handler->entryFor(second));
        QCOMPARE(handler->entryFor(second)->getText(), uiDataOf(second)->getTitle());
        QVERIFY(!handler->entryFor(first));
        handler->onSessionCreated(second);
        QCOMPARE(menu.rowCount(), 1);

        m_Fixture->driver()->hangUpCall(first->getCall()->getCallId());
        QTRY_COMPARE(menu.rowCount(), 0);
        QVERIFY(!handler->entryFor(second));
    }

    // Call Security lists the classifications with the current one checked; choosing one sends
    // the classification itself and moves the check. A classification the service does not offer
    // is refused with one record.
    void callSecurityClassifications()
    {
        CommunicationSession* call = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(call);
        MenuItem* security
            = qobject_cast<MenuItem*>(uiDataOf(call)->getMenuBarHandler()->getMenuItem(MenuId::ECallSecurity));
        QVERIFY(security && security->isEnabled());
        MenuModel* levels = security->getMenuModel();
        QCOMPARE(visibleTexts(levels), QStringList({ "Unclassified", "Restricted", "Confidential", "Secret" }));
        QVERIFY(levels->getItemAt(0)->isChecked());
        // The classifications stand in Call Security alone.
        QCOMPARE(countEntries(uiDataOf(call)->getMenuBarHandler()->menuModel(), QStringLiteral("Secret")), 1);

        m_Fixture->recorder()->clear();
        levels->getItemAt(3)->trigger();
        QVERIFY(levels->getItemAt(3)->isChecked());
        QVERIFY(!levels->getItemAt(0)->isChecked());
        const auto set = m_Fixture->recorder()->requests(QStringLiteral("call classification set"));
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.first().details.value("classification").toString(), QStringLiteral("Secret"));

        call->setCurrentCallSecurityClassification(QStringLiteral("Cosmic"));
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("call classification refused")).size(), 1);
        QVERIFY(levels->getItemAt(3)->isChecked());
        m_Fixture->session()->securityClassificationController()->setCurrentCallClassification(
            call, QStringLiteral("Unclassified"));
    }

    // One call's popup: End/Hold/Mute, the core actions, the audio device, the call entries, Web
    // Pop and the tab entry, never two separators in a row; its audio helper goes with it.
    void activeCommunicationPopup()
    {
        CommunicationSession* call = m_Fixture->placeAnsweredCall(Alice);
        QVERIFY(call);
        Zelcor::Actions::ActiveCommsSourceComposite selection(m_Fixture->config(), QString());
        selection.addSource(call);
        Utils::MenuHandler handler(m_Fixture->session(), m_Fixture->factory(), nullptr, m_Fixture->config(), &selection,
            nullptr, nullptr, m_Fixture->windowManager(), nullptr);
        QList<QPointer<QMenu>> opened;
        connect(&handler, &Utils::MenuHandler::openMenu, this,
            [&opened](QMenu* menu, QPoint, bool, MenuModel*) { opened << menu; });
        WindowActions* actions = uiDataOf(call)->getMenuActions();

        handler.showActiveCommsPopupMenu();
        QCOMPARE(opened.size(), 1);
        const QList<QAction*> popup = opened.first()->actions();
        QVERIFY(popup.size() > 6);
        QCOMPARE(popup.mid(0, 3),
            QList<QAction*>({ actions->getAction(WindowActions::ActionEndCommunications),
                actions->getAction(WindowActions::ActionHoldCall), actions->getAction(WindowActions::ActionMuteMic) }));
        QVERIFY(popup.at(3)->isSeparator());
        const bool inNoTab = uiDataOf(call)->getUiShowMode() == 0;
        QCOMPARE(popup.last(),
            actions->getAction(inNoTab ? WindowActions::ActionOpenTabOrWindow : WindowActions::ActionCloseTabOrWindow));
        QVERIFY(popup.at(popup.size() - 2)->isSeparator());
        if (QAction* webPop = actions->getAction(WindowActions::ActionWebPop))
            QCOMPARE(popup.at(popup.size() - 3), webPop);
        const QStringList texts = popupTexts(opened.first());
        QVERIFY(texts.contains("Set Audio Device>"));
        if (QAction* park = actions->getAction(WindowActions::ActionCallPark))
            QVERIFY(popup.contains(park));
        for (int i = 1; i < texts.size(); ++i)
            QVERIFY2(!(texts.at(i) == "-" && texts.at(i - 1) == "-"), qPrintable(texts.join('|')));

        // From the advanced-features button the call controls' own entries stay out.
        handler.showActiveCommsPopupMenu(true);
        QCOMPARE(opened.size(), 2);
        QVERIFY(!opened.last()->actions().contains(actions->getAction(WindowActions::ActionEndCommunications)));

        for (int i = 0; i < 100; ++i)
            handler.showActiveCommsPopupMenu();
        for (const QPointer<QMenu>& menu : qAsConst(opened))
            delete menu.data();
        QCOMPARE(handler.findChildren<Providers::ToggleAudioDeviceMenuHelper*>().size(), 0);
        QCOMPARE(qApp->findChildren<Providers::ToggleAudioDeviceMenuHelper*>().size(), 0);
    }

    // The call controls show the transfer, add-participants and park buttons by configuration.
    void callControlButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("key");
        QTest::newRow("transfer") << int(WindowActions::ActionTransferCallNew) << Ids::TransferButtonEnabled;
        QTest::newRow("add participants")
            << int(WindowActions::ActionAddParticipantsNew) << Ids::ConferenceButtonEnabled;
        QTest::newRow("park") << int(WindowActions::ActionCallPark) << Ids::CallParkButtonEnabled;
        QTest::newRow("other") << int(WindowActions::ActionAddParticipants) << -1;
    }

    void callControlButtons()
    {
        QFETCH(int, type);
        QFETCH(int, key);
        Utils::MenuHandler handler(m_Fixture->session(), m_Fixture->factory(), nullptr, m_Fixture->config(), nullptr,
            nullptr, nullptr, m_Fixture->windowManager(), nullptr);
        for (const bool on : { true, false }) {
            for (const int id :
                { Ids::TransferButtonEnabled, Ids::ConferenceButtonEnabled, Ids::CallParkButtonEnabled })
                m_Fixture->config()->setValue(id, id == key ? on : !on);
            QCOMPARE(handler.getButtonEnabled(type), key >= 0 && on);
        }
    }

private:
    CommunicationSessionUiData* uiDataOf(CommunicationSession* session) const
    {
        return m_Fixture->windowManager()->getCommsUiDataForSession(session);
    }

    MenuModel* communicationMenu(CommunicationSession* session) const
    {
        CommunicationSessionUiData* uiData = uiDataOf(session);
        MenuItem* item = uiData ? uiData->getMenuBarHandler()->menuItem(MenuId::ECommunication) : nullptr;
        return item ? item->getMenuModel() : nullptr;
    }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<Fixture::SessionActions> m_Fixture;
};

QTEST_MAIN(TestLiveCommsMenus)
#include "tst_live_comms_menus.moc"
