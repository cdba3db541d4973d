// What the main window's constructor connects, on the signed-in demo account: one table row per
// connection (sender, signal, receiver), and what the connections that decide something do.

#include "log_file.h"
#include "main_window_fixture.h"
#include "signal_receivers.h"

#include "Models/error_info_model.h"
#include "Providers/media_audio_helper.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/presence_helper.h"
#include "Utils/web_button_ui_helper.h"
#include "libqml/components/main_window.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/communications/im_sync_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/models/active_comms_model.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/models/timeline.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <functional>
#include <memory>

using TestSupport::ConfigValues;
using TestSupport::MainWindowFixture;
using TestSupport::signalSignature;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSectionType;
using Zelcor::Models::TimelineFilter;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

using ObjectOf = std::function<QObject*(const MainWindowFixture&)>;

// One connection of the table. `mayBeMissing`: the connection exists only with an object the
// session or the configuration may lack; without it the row has nothing to check.
struct Wiring
{
    // A function and not a pointer, because the table is built before the window exists; the
    // object is looked up when the row runs.
    ObjectOf sender;
    // The signature as signalSignature gives it. An empty one fails the row.
    QByteArray signal;
    ObjectOf receiver;
    // With true, a null sender or receiver ends the row without a failure. If both objects are
    // there, the connection is checked as in any other row.
    bool mayBeMissing = false;
};

// This function and the ones like it below have the shape of ObjectOf, so a row can name them
// directly as its sender or receiver.
QObject* windowOf(const MainWindowFixture& f)
{
    return f.window.data();
}

QObject* commsControllerOf(const MainWindowFixture& f)
{
    return f.session()->commsSessionController();
}

QObject* chatOf(const MainWindowFixture& f)
{
    // Null without a chat session, which is why the rows that start from it are optional.
    return f.session()->getXmppSession();
}

QObject* timelineOf(const MainWindowFixture& f)
{
    return f.window->getTimeline();
}

QObject* errorsOf(const MainWindowFixture& f)
{
    return f.window->errorInfoModel();
}

QObject* mediatorOf(const MainWindowFixture& f)
{
    // This calls the session again for the mediator. Rows 39 to 41 can pass only if it hands back
    // the same object that the window was connected to.
    return f.session()->initSearchErrorSignals();
}

QObject* audioOf(const MainWindowFixture& f)
{
    return f.factory->getMediaAudioHelper();
}

QObject* callsOf(const MainWindowFixture& f)
{
    return f.session()->callController();
}

// The model behind the active-communications lists (the window keeps no member for it).
QObject* activeCommsOf(const MainWindowFixture& f)
{
    // The window gives out only the filter on top, so the model is reached through it. If the
    // filter were another kind of object, the result would be null, and rows 14, 16 and 19, which
    // are not optional, would fail.
    auto* filter = qobject_cast<QSortFilterProxyModel*>(f.window->activeCommsFilter());
    return filter ? filter->sourceModel() : nullptr;
}

ObjectOf published(const char* name)
{
    // The lambda keeps the pointer and not a copy of the text, and it runs long after this call
    // has returned. Pass string literals only.
    return [name](const MainWindowFixture& f) { return f.published<QObject>(name); };
}

// The selection model of a list the window published.
ObjectOf selectionOf(const char* name)
{
    // The return type is written out because the two outcomes, a selection model and nullptr,
    // would not give the lambda one common type.
    return [name](const MainWindowFixture& f) -> QObject* {
        auto* list = f.published<Zelcor::Models::SelectionHandler>(name);
        return list ? list->selectionModel() : nullptr;
    };
}

// The window's two "Directory" groups: 0 over the sorted directory, 1 over the directory itself.
Zelcor::Contacts::IGroup* directoryGroup(const MainWindowFixture& f, int which)
{
    // The numbers 0 and 1 rest on the order in which findChildren gives the models. If the window
    // made its search groups in another order, the two directories would change places here.
    QList<Zelcor::Contacts::IGroup*> groups;
    for (auto* model : f.window->findChildren<Zelcor::Models::SearchGroups*>()) {
        // Only the first group of each model is looked at. An empty model gives an invalid index,
        // whose data holds no object, so the cast yields null and the model is passed over.
        const QModelIndex first = model->index(0, 0);
        auto* group = qobject_cast<Zelcor::Contacts::IGroup*>(
            first.data(Zelcor::Models::SearchGroups::GroupRole).value<QObject*>());
        if (group && group->getName() == QLatin1String("Directory"))
            groups << group;
    }
    // Null when there are too few groups. The optional table rows then check nothing, while
    // directoryGroupsOpenAndCloseTogether fails.
    return which < groups.size() ? groups.at(which) : nullptr;
}

ObjectOf directory(int which)
{
    // Only the number is kept; the search through the window's children is made anew each time a
    // row asks.
    return [which](const MainWindowFixture& f) { return directoryGroup(f, which); };
}

ObjectOf webButton(int index)
{
    return [index](const MainWindowFixture& f) { return f.window->getWebButtonUiHelper(index); };
}

// Every web button on, and the window activated only in the background for audio-only calls, so
// the connections those switch on exist.
ConfigValues everythingWired()
{
    ConfigValues values { { Ids::ShowAudioOnlyCalls, false } };
    // The same bound as the loop that adds rows 05 and 06, so each button that has rows is also
    // switched on here.
    for (int index = 0; index < QML::MainWindow::WebButtonCount; ++index)
        values.insert(Zelcor::Configuration::Config::getWebButtonEnabledKey(index), true);
    return values;
}

} // namespace

// Lets QTest carry a Wiring in a table column and QFETCH take it out again. The macro has to stand
// outside any namespace, after the full type and before its first use.
Q_DECLARE_METATYPE(Wiring)

class TestMainWindowWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Environment.start());
        // The settings requests are read back from a QSignalSpy, which stores these enum values as
        // QVariants and so needs them registered.
        qRegisterMetaType<SettingsPageType::Value>();
        qRegisterMetaType<SettingsSectionType::Value>();
        qRegisterMetaType<SettingsItemTextId::Value>();
    }
    void cleanupTestCase()
    {
        // The shared window outlives the table it was made for, so it is taken down here, before
        // the environment it runs in stops.
        m_Wired.reset();
        m_Environment.stop();
    }

    void everyConnectionIsMade_data()
    {
        // This runs before the first row does, so there is no window yet. The rows below store
        // functions and signatures and touch no window object.
        QTest::addColumn<Wiring>("wiring");
        addConstructorRows();
        addMenuHandlerRows();
    }
    void everyConnectionIsMade()
    {
        QFETCH(Wiring, wiring);
        // All rows share one window, so a row must only look at connections and not emit anything
        // or change the window's state.
        const MainWindowFixture& fixture = wiredWindow();
        QObject* sender = wiring.sender(fixture);
        QObject* receiver = wiring.receiver(fixture);
        // Without the mark a null object goes on to the QVERIFYs below and fails there, so a
        // required object that vanished is noticed. With it the row simply counts as passed.
        if (wiring.mayBeMissing && (!sender || !receiver))
            return;
        QVERIFY(sender);
        QVERIFY(receiver);
        // Checked before listensTo, so that a wrong signal is reported as such and not as a
        // missing connection.
        QVERIFY2(!wiring.signal.isEmpty(), "no such signal");
        QVERIFY2(TestSupport::listensTo(sender, wiring.signal, receiver), wiring.signal.constData());
    }

    // Finished call services mean new call logs, which only the call history shows.
    void servicesReadyFetchesTheCallLogsOfTheCallHistoryOnly_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("fetches");
        QTest::newRow("calls") << int(TimelineFilter::Call) << 1;
        QTest::newRow("voicemail") << int(TimelineFilter::VoiceMail) << 0;
        QTest::newRow("chats") << int(TimelineFilter::Chat) << 0;
    }
    void servicesReadyFetchesTheCallLogsOfTheCallHistoryOnly()
    {
        QFETCH(int, filter);
        QFETCH(int, fetches);
        MainWindowFixture fixture;
        Zelcor::Services::CallSettingsHandler* services = fixture.session()->getCallSettingsHandler();
        QVERIFY(services);
        // The filter is set before the spy exists, so a fetch that the change of filter might
        // itself request is not counted, only what servicesReady causes.
        fixture.window->setTimelineFilter(filter);
        QSignalSpy fetched(fixture.window.data(), &QML::MainWindow::fetchCallLogs);
        // Emitted from outside in place of the handler. The count is read straight after it with
        // no event loop in between, so the window has to answer within the emit.
        emit services->servicesReady();
        QCOMPARE(fetched.count(), fetches);
    }

    void directoryGroupsOpenAndCloseTogether()
    {
        MainWindowFixture fixture;
        Zelcor::Contacts::IGroup* sorted = directoryGroup(fixture, 0);
        Zelcor::Contacts::IGroup* plain = directoryGroup(fixture, 1);
        QVERIFY(sorted && plain && sorted != plain);
        // The groups are connected to each other in both directions (rows 26 and 27), which would
        // go round for ever if setting the state a group already has emitted again. The spies
        // count whether it does.
        QSignalSpy sortedChanged(sorted, &Zelcor::Contacts::IGroup::isOpenChanged);
        QSignalSpy plainChanged(plain, &Zelcor::Contacts::IGroup::isOpenChanged);
        // The starting state is read and not assumed. If both groups start closed, the first step
        // opens them from the sorted one and the second closes them from the plain one, so each
        // group changes twice.
        const bool open = sorted->isOpen();
        QCOMPARE(plain->isOpen(), open);

        sorted->setOpen(!open);
        QCOMPARE(plain->isOpen(), !open);
        // The second change starts from the other group, so that both directions of the connection
        // are used.
        plain->setOpen(open);
        QCOMPARE(sorted->isOpen(), open);
        // Each change went round once and stopped.
        QCOMPARE(sortedChanged.count(), 2);
        QCOMPARE(plainChanged.count(), 2);
    }

    void menuSettingsPagesOpenAfterTheMenuClosed_data()
    {
        // The enum values travel through the table as plain ints and are cast back in the test,
        // which spares them a metatype of their own.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("page");
        QTest::newRow("incoming calls") << int(Providers::MenuActionId::ActionSettingsIncomingCalls)
                                        << int(SettingsPageType::IncomingCalls);
        QTest::newRow("outgoing calls") << int(Providers::MenuActionId::ActionSettingsOutgoingCalls)
                                        << int(SettingsPageType::OutgoingCalls);
    }
    void menuSettingsPagesOpenAfterTheMenuClosed()
    {
        QFETCH(int, action);
        QFETCH(int, page);
        // Declared before the fixture, which is given its address: locals are destroyed in reverse
        // order, so the actions outlive the window connected to them.
        TestSupport::MainWindowMenuActions actions;
        MainWindowFixture fixture({}, {}, false, &actions);
        QSignalSpy pages(fixture.window.data(), &QML::MainWindow::openSettingsPage);
        actions.getAction(Providers::MenuActionId(action))->trigger();
        // Still 0 right after the trigger: the request waits for the event loop, so that the menu
        // can close first. The QTRY_COMPARE below runs the loop until the request arrives. A
        // window that asked at once would fail here with 1.
        QCOMPARE(pages.count(), 0);
        QTRY_COMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).value<SettingsPageType::Value>(), SettingsPageType::Value(page));
        // These menu entries ask for a page as a whole, so the section and the item stay Invalid.
        QCOMPARE(pages.at(0).at(1).value<SettingsSectionType::Value>(), SettingsSectionType::Invalid);
        QCOMPARE(pages.at(0).at(2).value<SettingsItemTextId::Value>(), SettingsItemTextId::Invalid);
    }

    // The call-settings menu's page entries reach the window's settings request.
    void callSettingsEntriesOpenTheirPages()
    {
        MainWindowFixture fixture;
        Utils::CallSettingsToolbarHelper* helper = fixture.window->getCallSettingsToolbarHelper();
        QVERIFY(helper);
        // The property that QML reads and the C++ getter have to give the same helper; otherwise
        // the test would drive a menu that the user does not see.
        QCOMPARE(fixture.window->property("callSettingsToolbarHelper").value<QObject*>(), helper);
        QSignalSpy pages(fixture.window.data(), &QML::MainWindow::openSettingsPage);
        QStringList texts;
        // The entries are triggered in menu order, and the checks below depend on it: the first
        // request has to come from "Incoming Calls" and the second from "Outgoing Calls".
        for (Utils::Menu::MenuItem* item : helper->menuModel()->getMenuItems()) {
            texts << item->getText();
            if (item->getText() == QLatin1String("Incoming Calls")
                || item->getText() == QLatin1String("Outgoing Calls"))
                item->trigger();
        }
        // On failure the message lists the texts found. If only "Outgoing Calls" were missing, the
        // count below would be 1 and show it.
        QVERIFY2(texts.contains(QStringLiteral("Incoming Calls")), qPrintable(texts.join(',')));
        // Read without waiting, unlike in the test of the menu actions above: these requests are
        // made within the trigger itself.
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.at(0).at(0).value<SettingsPageType::Value>(), SettingsPageType::IncomingCalls);
        // These entries name a section too, where the menu actions above leave it Invalid. It is
        // compared as a number, so renumbering the sections fails here.
        QCOMPARE(int(pages.at(0).at(1).value<SettingsSectionType::Value>()), 9);
        QCOMPARE(pages.at(1).at(0).value<SettingsPageType::Value>(), SettingsPageType::OutgoingCalls);
        QCOMPARE(int(pages.at(1).at(1).value<SettingsSectionType::Value>()), 10);
        QCOMPARE(pages.at(1).at(2).value<SettingsItemTextId::Value>(), SettingsItemTextId::Invalid);
    }

    // The corporate directory's reports reach the error banners.
    void ldapReportsRaiseAndClearTheBanner()
    {
        MainWindowFixture fixture;
        Models::ErrorInfoModel* errors = fixture.window->errorInfoModel();
        Zelcor::Controllers::Search::SignalMediator* mediator = fixture.session()->initSearchErrorSignals();
        QVERIFY(mediator);
        // Other banners may already be up on the demo account, so the test compares with the count
        // at the start: one more after the failure, and back to the same number once it is fixed.
        const int before = errors->rowCount();
        emit mediator->ldapQueryAuthenticationFailed(true);
        QCOMPARE(errors->rowCount(), before + 1);
        emit mediator->ldapQueryAuthenticationFixed();
        QCOMPARE(errors->rowCount(), before);
    }

    void withoutWindowManagerTheVoicemailAndSortSignalsLogTheirNullReceiver()
    {
        // The mark has to come before the fixture, because the records looked for are written
        // while the window is being constructed.
        m_Log->mark();
        MainWindowFixture fixture;
        // A fixture made with no arguments has no window manager, which is the condition this test
        // is about.
        QVERIFY(!fixture.manager);
        const QString text
            = QStringLiteral("(commsWin) failed. \"Signal receiver must not be NULL because it causes a crash.\"");
        const QStringList records = m_Log->records().filter(text);
        // One record for each of the two connections that want the manager, rows 11 and 12 of the
        // table. A third would mean that another connection had come to depend on it.
        QVERIFY2(records.size() == 2, qPrintable(m_Log->records().join('\n')));
        const QObject* window = fixture.window.data();
        // The manager is the only receiver these two signals would have had, so without it nobody
        // listens to them.
        QVERIFY(TestSupport::signalReceivers(window, signalSignature(&QML::MainWindow::checkVoiceMails)).isEmpty());
        QVERIFY(
            TestSupport::signalReceivers(window, signalSignature(&QML::MainWindow::primarySortFieldChanged)).isEmpty());
    }

private:
    // Rows by the number of the connection, in the order the constructor makes them.
    void addConstructorRows()
    {
        using Zelcor::Actions::Enabler;
        using Zelcor::Controllers::CommsSessionController;
        using Zelcor::Controllers::Search::SignalMediator;
        using Zelcor::MediaEngine::CallControllerBase;
        using Zelcor::Models::Timeline;
        using Zelcor::Sessions::XmppSession;
        using MainWindow = QML::MainWindow;
        // Gives the last argument of a row a readable name. Rows without it require both objects
        // to exist.
        const bool optional = true;
        auto row = [](const char* name, const ObjectOf& sender, const QByteArray& signal, const ObjectOf& receiver,
                       bool mayBeMissing = false) {
            QTest::newRow(name) << Wiring { sender, signal, receiver, mayBeMissing };
        };
        // The fixture is not used here: the actions belong to this test object, and wiredWindow
        // hands the same set to the window, so the sender is the very action the window connected
        // to.
        auto action = [this](Providers::MenuActionId id) -> ObjectOf {
            return [this, id](const MainWindowFixture&) { return m_MenuActions.getAction(id); };
        };
        // Signatures that several rows need are worked out once here.
        const QByteArray triggered = signalSignature(&QAction::triggered);
        const QByteArray enterpriseSearching = signalSignature(&Utils::Search::SearchManager::enterpriseSearching);
        const QByteArray selectionChanged = signalSignature(&QItemSelectionModel::selectionChanged);
        const QByteArray isOpenChanged = signalSignature(&Zelcor::Contacts::IGroup::isOpenChanged);
        const ObjectOf searchManager = [](const MainWindowFixture& f) { return f.window->searchManager(); };

        row(
            "01 call services ready", [](const MainWindowFixture& f) { return f.session()->getCallSettingsHandler(); },
            signalSignature(&Zelcor::Services::CallSettingsHandler::servicesReady), windowOf, optional);
        // The signal is declared in the base class SubSession, while the sender is the XMPP
        // session itself.
        row("02 chat state", chatOf, signalSignature(&Zelcor::Sessions::SubSession::stateChanged), windowOf, optional);
        row("03 presence rules", chatOf, signalSignature(&XmppSession::presenceRulesEnabled), windowOf, optional);
        row(
            "04 call settings page",
            [](const MainWindowFixture& f) { return f.window->getCallSettingsToolbarHelper(); },
            signalSignature(&Utils::CallSettingsToolbarHelper::openCallSettings), windowOf);
        // One pair of rows for each button, with the index in the name, as in "05 web button 0
        // link", so that a failure tells which button it was. The text made by qPrintable lives
        // until the end of the statement, which covers the use inside row.
        for (int index = 0; index < QML::MainWindow::WebButtonCount; ++index) {
            row(qPrintable(QStringLiteral("05 web button %1 link").arg(index)), webButton(index),
                signalSignature(&Utils::WebButtonUiHelper::keloLinkClicked), windowOf);
            row(qPrintable(QStringLiteral("06 web button %1 tab").arg(index)), webButton(index),
                signalSignature(&Utils::WebButtonUiHelper::openLinkInTab), windowOf);
        }
        row("07 chat changed", commsControllerOf, signalSignature(&CommsSessionController::chatChanged), windowOf);
        row("08 chat activity", commsControllerOf, signalSignature(&CommsSessionController::chatActivityChanged),
            windowOf);
        row("09 always on top", windowOf, signalSignature(&QML::Window::alwaysOnTopChanged), windowOf);
        row("10 full screen", windowOf, signalSignature(&QML::Window::isFullscreenChanged), windowOf);
        // Rows 11 and 12 are not optional, so the shared window has to be made with a
        // communications window manager. What happens without one is tested separately above.
        const ObjectOf manager = [](const MainWindowFixture& f) { return f.manager.data(); };
        row("11 voicemail check", windowOf, signalSignature(&MainWindow::checkVoiceMails), manager);
        row("12 sort field", windowOf, signalSignature(&MainWindow::primarySortFieldChanged), manager);
        // Without a client (this fixture) the window follows the contacts manager's roster.
        row(
            "13 roster received", [](const MainWindowFixture& f) { return f.session()->contactsManager().data(); },
            signalSignature(&Zelcor::Contacts::Contacts::rosterReceived), windowOf);
        row("14 active count", activeCommsOf, signalSignature(&Zelcor::Models::ActiveCommsModel::countChanged),
            windowOf);
        row("15 active selection", selectionOf("activeModel"), selectionChanged, windowOf);
        // Two signals of the same name, one of the model and one of the window, lead to the same
        // selection handlers. Rows 16 and 17 check them for the active list, rows 19 and 20 for
        // the meetings.
        const QByteArray lookUp = signalSignature(&Zelcor::Models::ActiveCommsModel::selectActiveSession);
        const QByteArray windowLookUp = signalSignature(&MainWindow::selectActiveSession);
        row("16 active look-up", activeCommsOf, lookUp, published("activeSelectionHandler"));
        row("17 active look-up of the window", windowOf, windowLookUp, published("activeSelectionHandler"));
        row("18 meetings selection", selectionOf("activeMeetingsModel"), selectionChanged, windowOf);
        row("19 meetings look-up", activeCommsOf, lookUp, published("activeMeetingsSelectionHandler"));
        row("20 meetings look-up of the window", windowOf, windowLookUp, published("activeMeetingsSelectionHandler"));
        row("21 contact selection", selectionOf("mainWindowContactModel"), selectionChanged, windowOf);
        row("22 communication action", published("actionsProvider"),
            signalSignature(&Zelcor::Actions::Provider::actionTriggered), windowOf);
        // Both directory groups listen to the search manager on their own. Being told of a search
        // does not pass from one to the other; rows 26 and 27 carry only the open state.
        row("23 directory searching", searchManager, enterpriseSearching, directory(0), optional);
        row("24 unfiltered directory searching", searchManager, enterpriseSearching, directory(1), optional);
        row("25 searching forwarded", searchManager, enterpriseSearching, windowOf, optional);
        row("26 directory opened", directory(0), isOpenChanged, directory(1), optional);
        row("27 unfiltered directory opened", directory(1), isOpenChanged, directory(0), optional);
        row("28 system mute", audioOf, signalSignature(&Providers::MediaAudioHelper::systemMuteChanged), timelineOf,
            optional);
        row("29 system volume", audioOf, signalSignature(&Providers::MediaAudioHelper::systemVolumeChanged), timelineOf,
            optional);
        row("30 outgoing call", callsOf, signalSignature(&CallControllerBase::outgoingCall), timelineOf, optional);
        row("31 incoming call", callsOf, signalSignature(&CallControllerBase::incomingCall), timelineOf, optional);
        row("32 call contact", callsOf, signalSignature(&CallControllerBase::callContactSynchronized), windowOf,
            optional);
        // The second half of the path that starts in row 01: the call services are ready, the
        // window emits fetchCallLogs if the call history is shown, and the timeline receives it.
        row("33 fetch call logs", windowOf, signalSignature(&MainWindow::fetchCallLogs), timelineOf);
        row("34 voicemail deletion failed", timelineOf, signalSignature(&Timeline::voicemailDeleteFailed), windowOf);
        row("35 voicemail read state failed", timelineOf, signalSignature(&Timeline::voicemailSetReadStatusFailed),
            windowOf);
        row("36 history selection", selectionOf("proxyTimelineModel"), selectionChanged, windowOf);
        row("37 banner settings", errorsOf, signalSignature(&Models::ErrorInfoModel::settingsActivated), windowOf);
        row(
            "38 new communications allowed",
            [](const MainWindowFixture& f) { return f.factory->getCommsSessionWatcherEnabler(); },
            signalSignature(&Enabler::enable), errorsOf);
        // Rows 39 and 40 check only that the banners listen; ldapReportsRaiseAndClearTheBanner
        // checks what these two reports do to them.
        row("39 LDAP failed", mediatorOf, signalSignature(&SignalMediator::ldapQueryAuthenticationFailed), errorsOf);
        row("40 LDAP fixed", mediatorOf, signalSignature(&SignalMediator::ldapQueryAuthenticationFixed), errorsOf);
        row("41 Outlook feature", mediatorOf, signalSignature(&SignalMediator::outlookFeatureChanged), errorsOf);
        row("42 room server", chatOf, signalSignature(&XmppSession::mucServerChanged), windowOf, optional);
        using Id = Providers::MenuActionId;
        row("43 incoming calls settings", action(Id::ActionSettingsIncomingCalls), triggered, windowOf);
        row("44 outgoing calls settings", action(Id::ActionSettingsOutgoingCalls), triggered, windowOf);
        row("45 always on top action", action(Id::ActionAlwaysOnTop), triggered, windowOf);
        row("46 sort by first name", action(Id::ActionContactSortByFirstName), triggered, windowOf);
        row("47 sort by last name", action(Id::ActionContactSortByLastName), triggered, windowOf);
        row("48 offline contacts", action(Id::ActionContactShowOfflineContacts), triggered, windowOf);
        // The one menu action in this table that goes to the provider factory and not to the
        // window.
        row("49 profile photos", action(Id::ActionContactShowProfilePhotos), triggered,
            [](const MainWindowFixture& f) { return f.factory.data(); });
        row("50 test call", action(Id::ActionTestCall), triggered, windowOf);
        row("51 call centre queues", action(Id::ActionCallCenterQueues), triggered, windowOf);
        // The four guest-link actions exist whether or not the session supports guest links, so
        // the condition is put on the receiver. It is null unless both the guest handler and the
        // My Room controller are there, and the optional rows then pass unchecked.
        const ObjectOf windowWithGuestLinks = [](const MainWindowFixture& f) -> QObject* {
            return f.session()->guestHandler() && f.session()->myroomController() ? f.window.data() : nullptr;
        };
        row("52 My Room invitation", action(Id::ActionNewMyRoomInvitation), triggered, windowWithGuestLinks, optional);
        row("53 copy guest link", action(Id::ActionCopyGuestLink), triggered, windowWithGuestLinks, optional);
        row("54 e-mail guest link", action(Id::ActionEmailGuestLink), triggered, windowWithGuestLinks, optional);
        row("55 reset guest link", action(Id::ActionResetGuestLink), triggered, windowWithGuestLinks, optional);
        row("56 background activation", commsControllerOf,
            signalSignature(&CommsSessionController::handleBackgroundActivationChange), windowOf);
        row("57 dropped on a communication", commsControllerOf,
            signalSignature(&CommsSessionController::droppedOnCommunication), windowOf);
        row(
            "58 search delay",
            [](const MainWindowFixture& f) -> QObject* {
                // The getter gives a pointer to a const timer, while ObjectOf returns a plain
                // QObject pointer. The cast changes nothing in the timer: the row only looks up
                // who listens to its timeout.
                return const_cast<QTimer*>(f.window->searchTextChangedDelay());
            },
            signalSignature(&QTimer::timeout), windowOf);
        row(
            "59 presence on demand", [](const MainWindowFixture& f) { return f.session(); },
            signalSignature(&Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled), windowOf);
        row(
            "60 chat history synchronised", [](const MainWindowFixture& f) { return f.session()->imSyncHandler(); },
            signalSignature(&Zelcor::Communications::ImSyncHandler::fetchTimestampChanged), windowOf, optional);
        row(
            "61 advanced presence", [](const MainWindowFixture& f) { return f.factory->getPresenceHelper(); },
            signalSignature(&Utils::PresenceHelper::openAdvancedPresenceDialog), windowOf, optional);
    }

    // The popup-menu handler's requests, in the order the window connects them.
    void addMenuHandlerRows()
    {
        using Utils::MenuHandler;
        const ObjectOf handler = [](const MainWindowFixture& f) { return f.window->getMenuHandler(); };
        // The sender is the same handler in every row and none is optional, so the table holds
        // only the parts that differ.
        const struct
        {
            const char* name;
            QByteArray signal;
            ObjectOf receiver;
        } rows[] = {
            { "menu 01 about to open", signalSignature(&MenuHandler::aboutToOpenMenu), windowOf },
            { "menu 02 open", signalSignature(&MenuHandler::openMenu), windowOf },
            { "menu 03 communication action", signalSignature(&MenuHandler::commActionTriggered), windowOf },
            { "menu 04 my room", signalSignature(&MenuHandler::startMyRoom), windowOf },
            { "menu 05 change photo", signalSignature(&MenuHandler::changeAvatarTriggered), windowOf },
            { "menu 06 clear photo", signalSignature(&MenuHandler::clearAvatarTriggered), windowOf },
            { "menu 07 new chat", signalSignature(&MenuHandler::newChatTriggered), windowOf },
            { "menu 08 new contact", signalSignature(&MenuHandler::newContactTriggered), windowOf },
            { "menu 09 new group", signalSignature(&MenuHandler::addGroupTriggered), windowOf },
            { "menu 10 add to group", signalSignature(&MenuHandler::addContactsToGroup), windowOf },
            { "menu 11 remove from group", signalSignature(&MenuHandler::removeContactsFromGroup), windowOf },
            { "menu 12 remove contacts", signalSignature(&MenuHandler::removeContactsTriggered), windowOf },
            { "menu 13 clear missed calls and voicemails", signalSignature(&MenuHandler::clearMissedCallsAndVoiceMails),
                timelineOf },
            { "menu 14 clear missed chats", signalSignature(&MenuHandler::clearMissedChats), timelineOf },
            { "menu 15 clear missed calls", signalSignature(&MenuHandler::clearMissedCalls), timelineOf },
            { "menu 16 clear unread voicemails", signalSignature(&MenuHandler::clearUnreadVoiceMails), timelineOf },
            { "menu 17 delete voicemails", signalSignature(&MenuHandler::deleteVoiceMails), windowOf },
        };
        // The false makes the handler and the receivers required: a window without a menu handler
        // fails all of these rows.
        for (const auto& row : rows)
            QTest::newRow(row.name) << Wiring { handler, row.signal, row.receiver, false };
    }

    // One window for the whole table, activated so that its lists are published.
    const MainWindowFixture& wiredWindow()
    {
        // Made by the first row that runs and kept until cleanupTestCase. It cannot be made
        // earlier, while the table is being built, because the rows are only descriptions at that
        // point.
        if (!m_Wired) {
            // The web buttons are switched on in the configuration given here, and the menu
            // actions are the set that the rows look up. With other values, rows such as 05, 06
            // and 43 would find nothing connected.
            m_Wired = std::make_unique<MainWindowFixture>(everythingWired(), nullptr, true, &m_MenuActions);
            // QVERIFY contains a bare return, which does not compile in a function that returns a
            // reference, so it sits in a lambda of its own. A failure is recorded, but the
            // function goes on and still returns the window.
            [this] { QVERIFY(m_Wired->window->activate()); }();
        }
        return *m_Wired;
    }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::MainWindowTestEnvironment m_Environment;
    TestSupport::MainWindowMenuActions m_MenuActions;
    // Declared last, so it is destroyed first, while the menu actions and the environment that the
    // window uses still exist.
    std::unique_ptr<MainWindowFixture> m_Wired;
};

QTEST_MAIN(TestMainWindowWiring)
#include "tst_main_window_wiring.moc"
