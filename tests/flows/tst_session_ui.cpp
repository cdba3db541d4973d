// The UI of communication sessions in the signed-in program: where incoming calls and chats pop
// up, what answering shows, what waits while the desktop is locked, which outgoing sessions show,
// what goes when a session ends, and the web tabs add-in connectors open.

#include "created_sessions.h"
#include "session_fixture.h"
#include "settle.h"

#include "application_test.h"
#include "log_tail.h"
#include "menu_model_entries.h"
#include "message_boxes.h"
#include "recorded_changes.h"
#include "scene.h"
#include "service_data_file.h"
#include "settings_items.h"
#include "top_level.h"

#include "Models/communications_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/CommsWindow/web_tab_data.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/windowmanager.h"
#include "libqml/components/call_debug_window.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/main_window.h"
#include "libqml/window/qml_window.h"
#include "notificationmanager.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/api_provider/connectors_model.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/video_renderer.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/native_event_observer.h"

#include <QAction>
#include <QDesktopServices>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace SessionRoad;
using QML::CommunicationNotification;
using Utils::CommsUIDefs;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
namespace ConfigIds = Zelcor::Configuration::Ids;

// The desktop's browser, as the program sees it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

class TestSessionUi : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionUi(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        QVERIFY(signIn(m_App));
        // Chats travel over the chat connection, which may come up well after the sign-in on a
        // busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_App->currentSession()->getXmppSession()->getState(), Zelcor::Sessions::SubSession::Connected, 60000);
        // Sessions show as tabs unless a case asks for windows of their own.
        config()->setValue(ConfigIds::SessionWindowPolicy, QString());
    }

    void cleanup()
    {
        m_App->getNativeEventObserver()->setDesktopVisible(true);
        for (CommunicationSession* session : controller()->commsList())
            session->close();
        QTRY_VERIFY(manager()->getCommsUiDatas().isEmpty());
        QTRY_VERIFY(popups()->notifications().isEmpty());
        config()->setValue(ConfigIds::ShowAudioOnlyCalls, true);
        config()->setValue(ConfigIds::SessionWindowPolicy, QString());
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    // The call popup sits in the corner; answering it shows the session as the current tab of
    // the main window, and the session's end takes its UI data out of both models.
    void answeringACallPopupShowsItsTab()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        QCOMPARE(manager()->getModel()->rowCount(), 1);
        QPointer<CommunicationNotification> popup
            = popups()->findNotification(session, CommunicationNotification::CallNotification);
        QVERIFY(popup);
        QCOMPARE(popups()->notifications().size(), 1);
        QVERIFY(popup->isVisible());
        const QRect area = Utils::WindowManager::mainWindowAvailableGeometry();
        QCOMPARE(area.bottom() - popup->geometry().bottom(), 8);
        QCOMPARE(area.right() - popup->geometry().right(), 6);
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::NoUiShown);

        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QVERIFY(TestSupport::click(TestSupport::findItem(popup.data(), QStringLiteral("audioButton"))));
        QTRY_VERIFY(popup.isNull());
        QTRY_VERIFY(session->callActive());
        Models::TabbedCommunicationsModel* tabs = manager()->getTabbedCommunicationsModel();
        QCOMPARE(tabs->currentTab(), uiData);
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);
        QVERIFY(uiData->isActiveTab());
        QVERIFY(uiData->uiVisible());
        // The tab's actions follow the answered call.
        const QAction* hold
            = uiData->getMenuActions()->getAction(Utils::Actions::CommunicationsWindowMenuActions::ActionHoldCall);
        QVERIFY(hold);
        QTRY_VERIFY(hold->isEnabled());

        const int callId = session->getCall()->getCallId();
        QCOMPARE(manager()->getUiDataForCallId(callId), uiData);
        QPointer<Utils::CommunicationSessionUiData> watched = uiData;
        const CommunicationSession* gone = session;
        driver()->hangUpCall(callId);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(!manager()->getCommsUiDataForSession(gone));
        QVERIFY(!manager()->getUiDataForCallId(callId));
        QCOMPARE(manager()->getModel()->rowCount(), 0);
        QCOMPARE(tabs->rowCount(), 0);
    }

    // An incoming video call is offered with video as well as with audio; answered with video,
    // its tab shows the far end's picture and, in its corner, the user's own, both moving.
    void videoCallAnsweredWithVideo()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("alice.martin"), true);
        QVERIFY(session);
        QPointer<CommunicationNotification> popup
            = popups()->findNotification(session, CommunicationNotification::CallNotification);
        QVERIFY(popup);
        QVERIFY(QTest::qWaitForWindowExposed(popup.data()));
        QQuickItem* video = TestSupport::findItem(popup.data(), QStringLiteral("videoButton"));
        QVERIFY(video);
        QTRY_VERIFY(video->isVisible());
        QVERIFY(TestSupport::click(video));
        QTRY_VERIFY(popup.isNull());
        QTRY_VERIFY(session->callActive());
        Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
        QCOMPARE(call->getVideoState(), int(Zelcor::MediaEngine::CallBasePtr::VideoBoth));

        QQuickItem* remote = nullptr;
        QQuickItem* own = nullptr;
        QQuickItem* scene = m_App->mainWindow()->rootObject();
        QTRY_VERIFY((remote = TestSupport::findVisibleItems(scene, QStringLiteral("remoteVideo")).value(0))
            && (own = TestSupport::findVisibleItems(scene, QStringLiteral("localVideo")).value(0)));
        for (QQuickItem* picture : { remote, own }) {
            auto* renderer
                = qobject_cast<Zelcor::MediaEngine::IVideoRenderer*>(picture->property("renderer").value<QObject*>());
            QVERIFY(renderer);
            QTRY_VERIFY(renderer->isFirstFrameRendered());
            const QImage first = renderer->getCurrentFrame();
            QTRY_VERIFY(renderer->getCurrentFrame() != first);
        }
        QVERIFY(call->isFeedingRemoteVideo());
        QVERIFY(call->isFeedingLocalVideo());
        call->close();
        QTRY_VERIFY(!call->isFeedingLocalVideo());
    }

    // The call debug window of an answered video call shows a value on every line of its panels
    // but those of the five receive streams the far end does not send; it closes with the call.
    void callDebugWindowShowsEveryStatisticOfTheCall()
    {
        CommunicationSession* session = answeredCall(QStringLiteral("alice.martin"), true);
        QVERIFY(session);
        manager()->getCommsUiDataForSession(session)->showCallDebugInfoWindow();
        QTRY_COMPARE(TestSupport::topLevels<QML::CallDebugWindow>().size(), 1);
        QPointer<QML::CallDebugWindow> window = TestSupport::topLevels<QML::CallDebugWindow>().first();
        QVERIFY(window->rootObject());
        QCOMPARE(window->rootObject()->findChild<QQuickItem*>(QStringLiteral("lastError"))->property("text").toString(),
            QString());

        const QRegularExpression unsentStream(QStringLiteral("^Video \\(Recv[1-5]\\)"));
        QStringList panels;
        QStringList empty;
        QList<QQuickItem*> items { window->rootObject() };
        for (int i = 0; i < items.size(); ++i) {
            QQuickItem* item = items.at(i);
            items.append(item->childItems());
            const QString title = item->property("title").toString();
            if (title.isEmpty() || !item->property("lines").isValid())
                continue;
            panels << title;
            if (unsentStream.match(title).hasMatch())
                continue;
            for (const QVariant& line : item->property("lines").toList()) {
                const QVariantList entry = line.toList();
                if (entry.value(1).toString().isEmpty())
                    empty << title + QStringLiteral(": ") + entry.value(0).toString();
            }
        }
        QCOMPARE(panels.size(), 11);
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join('\n')));

        session->close();
        QTRY_VERIFY(window.isNull());
    }

    void moreInformationOpensTheDirectorysPage_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("page");
        QTest::newRow("the directory gives a page") << "chloe.dubois"
                                                    << "https://people.velmora.test/chloe.dubois";
        QTest::newRow("the directory gives none") << "alice.martin" << QString();
    }

    // "More Information" of a call opens the far end's page from the directory, and is off for a
    // party the directory gives no page.
    void moreInformationOpensTheDirectorysPage()
    {
        QFETCH(QString, from);
        QFETCH(QString, page);
        using Actions = Utils::Actions::CommunicationsWindowMenuActions;
        CommunicationSession* session = answeredCall(from);
        QVERIFY(session);
        QCOMPARE(session->getCall()->getRemotePartyInfoUrl(), page);
        QAction* webPop
            = manager()->getCommsUiDataForSession(session)->getMenuActions()->getAction(Actions::ActionWebPop);
        if (page.isEmpty()) {
            QVERIFY(!webPop || !webPop->isEnabled());
            return;
        }
        QVERIFY(webPop);
        QCOMPARE(webPop->text(), QStringLiteral("More Information"));
        QTRY_VERIFY(webPop->isEnabled());
        UrlCatcher pages;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        webPop->trigger();
        QTRY_COMPARE(pages.opened, QList<QUrl>({ QUrl(page) }));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void moreInformationOpensTheWebPopAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        // Chloe Dubois's work number is +155501004; her directory page stands in when no address is set.
        QTest::newRow("with the number's place") << " https://crm.velmora.test/lookup?caller=%1 "
                                                 << "https://crm.velmora.test/lookup?caller=%2B155501004";
        QTest::newRow("without it") << "http://crm.velmora.test/lookup"
                                    << "http://crm.velmora.test/lookup?number=%2B155501004";
        QTest::newRow("not a web page") << "file:///etc/passwd"
                                        << "https://people.velmora.test/chloe.dubois";
        QTest::newRow("none") << ""
                              << "https://people.velmora.test/chloe.dubois";
    }

    // The address typed on the Incoming Calls page is what "More Information" opens for the
    // caller, with the caller's number in it; only web pages (http, https) are taken.
    void moreInformationOpensTheWebPopAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        using Actions = Utils::Actions::CommunicationsWindowMenuActions;
        Utils::Settings::SettingsItem* address = incomingCallsItem(Utils::Settings::SettingsItemTextId::WebpopURL);
        QVERIFY(address);
        address->setValue(QString());
        address->setValue(typed);

        CommunicationSession* session = answeredCall(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        QCOMPARE(session->getCall()->getRemotePartyInfoUrl(), opened);
        QAction* webPop
            = manager()->getCommsUiDataForSession(session)->getMenuActions()->getAction(Actions::ActionWebPop);
        QVERIFY(webPop);
        QTRY_VERIFY(webPop->isEnabled());
        UrlCatcher pages;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &pages, "open");
        webPop->trigger();
        QTRY_COMPARE(pages.opened, QList<QUrl>({ QUrl(opened) }));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        address->setValue(QString());
    }

    // A call's tab taken out of the main window opens in a window of its own, named as the tab;
    // there its call is held, resumed and hung up, which closes the window.
    void detachedCallIsHeldResumedAndEnded()
    {
        using Actions = Utils::Actions::CommunicationsWindowMenuActions;
        CommunicationSession* session = answeredCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);

        emit uiData->detachTab();
        QML::Window* window = manager()->getCommsWindowForSession(session);
        QVERIFY(window);
        QPointer<QML::Window> watched = window;
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInWindow);
        QCOMPARE(manager()->getTabbedCommunicationsModel()->rowCount(), 0);
        QCOMPARE(window->title(), uiData->getTitle());

        Zelcor::Simulation::Recorder& recorder = *m_App->currentSession()->server()->recorder();
        recorder.clear();
        QAction* hold = uiData->getMenuActions()->getAction(Actions::ActionHoldCall);
        QTRY_VERIFY(hold->isEnabled());
        hold->trigger();
        QTRY_COMPARE(session->getCall()->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::LocalHold));
        hold->trigger();
        QTRY_COMPARE(session->getCall()->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(TestSupport::changesAsked(recorder), QStringList({ "call held", "call resumed" }));

        uiData->getMenuActions()->getAction(Actions::ActionEndCommunications)->trigger();
        QTRY_VERIFY(TestSupport::changesAsked(recorder).contains(QStringLiteral("call closed")));
        QTRY_VERIFY(watched.isNull());
    }

    // A call's page says with whom (name and picture), how long the call runs and whether the
    // microphone is muted; the reply field writes to the far end although the call has no chat yet.
    void callPageShowsThePartyTheTimeAndTheMute()
    {
        CommunicationSession* session = answeredCall(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        emit uiData->detachTab();
        QML::Window* window = manager()->getCommsWindowForSession(session);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* name = TestSupport::findItem(window, QStringLiteral("callRemoteName"));
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->property("text").toString(), QStringLiteral("Chloe Dubois"));
        QQuickItem* avatar = TestSupport::findItem(window, QStringLiteral("callAvatar"));
        QVERIFY(avatar && avatar->isVisible());
        QVERIFY(avatar->property("contactSource").value<QObject*>());
        // A picture of the party's own, or else the initials: never an empty circle.
        QVERIFY(avatar->property("pictureSource").toString().startsWith(QStringLiteral("image://avatars/")));
        QQuickItem* state = TestSupport::findItem(window, QStringLiteral("callStateText"));
        QTRY_VERIFY2(state->property("text").toString().contains(QRegularExpression(QStringLiteral("\\d+:\\d\\d"))),
            qPrintable(state->property("text").toString()));

        QQuickItem* mute = TestSupport::findItem(window, QStringLiteral("callMuteSign"));
        QVERIFY(mute && !mute->isVisible());
        session->getCall()->muteMicrophone();
        QTRY_VERIFY(mute->isVisible());
        session->getCall()->unmuteMicrophone();
        QTRY_VERIFY(!mute->isVisible());

        QVERIFY(!session->getChat());
        QQuickItem* input = TestSupport::findItem(window, QStringLiteral("messageInput"));
        QQuickItem* send = TestSupport::findItem(window, QStringLiteral("sendButton"));
        QVERIFY(input && send);
        input->setProperty("text", QStringLiteral("Can you hear me?"));
        QTRY_VERIFY(send->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(TestSupport::findItem(window, QStringLiteral("chatView")), "send"));
        QTRY_VERIFY(session->getChat());
        Zelcor::Simulation::Recorder& recorder = *m_App->currentSession()->server()->recorder();
        QTRY_VERIFY(!recorder.requests(QStringLiteral("message sent")).isEmpty());
        session->getCall()->close(0);
    }

    // End to end through the menu bar of a detached call's window: the call is held and resumed,
    // then transferred to a directory user the user called meanwhile; that call is hung up with
    // the transfer and the window closes.
    void detachedCallIsTransferredThroughItsWindowMenu()
    {
        CommunicationSession* session = answeredCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        emit uiData->detachTab();
        QML::Window* window = manager()->getCommsWindowForSession(session);
        QVERIFY(window);
        QPointer<QML::Window> watched = window;
        auto* menuBar = window->rootObject()->property("menuModel").value<Utils::Menu::MenuModel*>();
        QVERIFY(menuBar);
        Utils::Menu::MenuModel* communication = TestSupport::subMenu(menuBar, QStringLiteral("&Communication"));
        QVERIFY(communication);

        Zelcor::Simulation::Recorder& recorder = *m_App->currentSession()->server()->recorder();
        recorder.clear();
        Utils::Menu::MenuItem* hold = TestSupport::menuEntry(communication, QStringLiteral("&Hold Call"));
        QVERIFY(hold);
        QTRY_VERIFY(hold->isEnabled());
        hold->trigger();
        QTRY_COMPARE(session->getCall()->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::LocalHold));
        QCOMPARE(hold->getText(), QStringLiteral("Un&hold Call"));
        hold->trigger();
        QTRY_COMPARE(session->getCall()->getCallState(), int(Zelcor::MediaEngine::CallBasePtr::InACall));

        TestSupport::CreatedSessions created(controller());
        QVERIFY(controller()->createCall(QStringLiteral("bruno.keller"), 4));
        QTRY_COMPARE(created.count(), 1);
        auto* consultation = created.first();
        QTRY_VERIFY(consultation->getCall()
            && consultation->getCall()->getCallState() == Zelcor::MediaEngine::CallBasePtr::InACall);

        // The consultation session goes with the transfer.
        const QString consultationAddress = consultation->uri();
        Utils::Menu::MenuModel* transfer = TestSupport::subMenu(communication, QStringLiteral("&Transfer To"));
        QVERIFY(transfer);
        QTRY_VERIFY(TestSupport::menuEntry(transfer, QStringLiteral("Bruno Keller")));
        TestSupport::menuEntry(transfer, QStringLiteral("Bruno Keller"))->trigger();
        QTRY_VERIFY(watched.isNull());
        const QStringList asked = TestSupport::changesAsked(recorder);
        // Calling the directory user holds the first call again until the transfer.
        QCOMPARE(asked.filter(QRegularExpression("^call (held|resumed|transferred)$")),
            QStringList({ "call held", "call resumed", "call held", "call transferred" }));
        QCOMPARE(recorder.requests(QStringLiteral("call transferred")).first().details.value("to").toString(),
            consultationAddress);
        QTRY_VERIFY(TestSupport::changesAsked(recorder).contains(QStringLiteral("call closed")));
    }

    // A "New..." tab dragged out of the main window opens in a window of its own, which goes
    // with the tab.
    void detachedCreationTabOpensItsWindow()
    {
        Utils::CreationUiData* tab = manager()->createUiDataForCreationUi(Models::CreationUiModes::NewChat);
        QCOMPARE(manager()->getTabbedCommunicationsModel()->rowCount(), 1);
        emit tab->detachTab();
        QCOMPARE(tab->getUiShowMode(), CommsUIDefs::ShownInWindow);
        QCOMPARE(manager()->getTabbedCommunicationsModel()->rowCount(), 0);
        QPointer<QML::CommunicationsWindow> window;
        for (QWindow* topLevel : QGuiApplication::topLevelWindows()) {
            auto* comms = qobject_cast<QML::CommunicationsWindow*>(topLevel);
            if (comms && !comms->getCommsUiData() && comms->title() == tab->getTitle())
                window = comms;
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(TestSupport::findItem(window.data(), QStringLiteral("windowPage")));
        delete tab;
        QTRY_VERIFY(window.isNull());
    }

    // A chat that joins a session whose UI shows is taken at once, without a popup; one that
    // joins a hidden incoming session pops up.
    void chatJoiningASession()
    {
        CommunicationSession* shown = incomingCall(QStringLiteral("alice.martin"));
        CommunicationSession* hidden = incomingCall(QStringLiteral("bruno.keller"));
        QVERIFY(shown && hidden);
        manager()->showCommsUi(shown, false);
        QCOMPARE(manager()->getCommsUiDataForSession(shown)->getUiShowMode(), CommsUIDefs::ShownInTab);

        QVERIFY(driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Can you hear me?")));
        QVERIFY(driver()->sendChat(QStringLiteral("bruno.keller"), QStringLiteral("Call me back")));
        QTRY_VERIFY(popups()->findNotification(hidden, CommunicationNotification::ChatNotification));
        QVERIFY(shown->getState() & CommunicationSession::Chat);
        QVERIFY(shown->chatActive());
        QVERIFY(!popups()->findNotification(shown, CommunicationNotification::ChatNotification));
    }

    // A session's page reaches the main window's My Room invitations and the server's call
    // classifications.
    void sessionPageGetsTheInvitationMenuAndClassifications()
    {
        CommunicationSession* session = incomingCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        auto* invitations = qobject_cast<Utils::Menu::MenuItem*>(
            m_App->mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EMyRoomInvitations));
        QVERIFY(invitations && invitations->getMenuModel());
        QCOMPARE(uiData->property("myRoomInvitationMenuModel").value<QObject*>(), invitations->getMenuModel());
        const Zelcor::Controllers::SecurityClassificationController* classifications
            = m_App->currentSession()->securityClassificationController();
        QVERIFY(classifications && classifications->getCallClassificationsModel());
        QCOMPARE(uiData->property("callClassificationsModel").value<QObject*>(),
            classifications->getCallClassificationsModel());
    }

    // A share on another system that a colleague invites to while her chat pops up is joined
    // with the popup accepted, and not before.
    void acceptedChatPopupJoinsTheOutsideShare()
    {
        CommunicationSession* session = incomingChat(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        QVERIFY(driver()->inviteToExternalShare(
            QStringLiteral("chloe.dubois"), QStringLiteral("https://meet.example.test/42")));
        QTRY_VERIFY(session->getExternalWebCollab());
        Zelcor::Simulation::Recorder* recorder = m_App->currentSession()->server()->recorder();
        recorder->clear();
        QVERIFY(TestSupport::settle());
        QVERIFY(recorder->requests(QStringLiteral("external share joined")).isEmpty());

        emit uiData->chatNotificationAccepted();
        QTRY_COMPARE(recorder->requests(QStringLiteral("external share joined")).size(), 1);
        QCOMPARE(
            recorder->requests(QStringLiteral("external share joined")).first().details.value("inviter").toString(),
            session->getContact()->jid());
    }

    // A chat answered from its popup shows as the current tab, named by its writer, whose
    // message the tab's page lists.
    void answeredChatShowsItsNamedTab()
    {
        CommunicationSession* session = incomingChat(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        emit uiData->chatNotificationAccepted();
        QTRY_COMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);
        QCOMPARE(manager()->getTabbedCommunicationsModel()->currentTab(), uiData);
        QCOMPARE(uiData->getTitle(), QStringLiteral("Chloe Dubois"));
    }

    // While the desktop is locked nothing pops up; unlocking shows what still waits, in the
    // order it came (each call popup goes to the bottom), but not a call that ended meanwhile.
    void lockedDesktopHoldsPopupsBack()
    {
        driver()->changeDesktopVisible(false);
        QVERIFY(!m_App->getNativeEventObserver()->isDesktopVisible());
        CommunicationSession* first = incomingCall(QStringLiteral("alice.martin"));
        CommunicationSession* ended = incomingCall(QStringLiteral("bruno.keller"));
        CommunicationSession* second = incomingCall(QStringLiteral("chloe.dubois"));
        QVERIFY(first && ended && second);
        QVERIFY(TestSupport::settle());
        QVERIFY(popups()->notifications().isEmpty());

        driver()->hangUpCall(ended->getCall()->getCallId());
        driver()->changeDesktopVisible(true);
        const QList<CommunicationNotification*> shown = popups()->notifications();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0)->session(), second);
        QCOMPARE(shown.at(1)->session(), first);
        QCOMPARE(shown.at(0)->getType(), CommunicationNotification::CallNotification);
    }

    // Two chat popups stand; a call popup goes under them and both move up by its height plus 2.
    void callPopupGoesUnderChatPopups()
    {
        QVERIFY(incomingChat(QStringLiteral("alice.martin")));
        QVERIFY(incomingChat(QStringLiteral("bruno.keller")));
        QList<CommunicationNotification*> chats = popups()->notifications();
        QCOMPARE(chats.size(), 2);
        QCOMPARE(chats.at(0)->getType(), CommunicationNotification::ChatNotification);
        // Popups slide and settle their height once laid out; the stack ends in the corner.
        const int bottom = Utils::WindowManager::mainWindowAvailableGeometry().bottom() - 8;
        QTRY_COMPARE(chats.at(0)->geometry().bottom(), bottom);
        QTRY_COMPARE(chats.at(1)->y(), chats.at(0)->y() - chats.at(1)->height() - 2);

        CommunicationSession* call = incomingCall(QStringLiteral("chloe.dubois"));
        QVERIFY(call);
        const QList<CommunicationNotification*> stack = popups()->notifications();
        QCOMPARE(stack.size(), 3);
        QCOMPARE(stack.at(0)->session(), call);
        QTRY_COMPARE(stack.at(0)->geometry().bottom(), bottom);
        QTRY_COMPARE(stack.at(1)->geometry().bottom(), bottom - stack.at(0)->height() - 2);
        QTRY_COMPARE(stack.at(2)->y(), stack.at(1)->y() - stack.at(2)->height() - 2);
    }

    // A file offered by someone without an open chat pops up as a file offer.
    void fileOfferWithoutAChatPopsUp()
    {
        TestSupport::CreatedSessions created(controller());
        QVERIFY(driver()->offerFile(QStringLiteral("amara.osei"), QStringLiteral("plan.pdf"), 100));
        QVERIFY(created.wait(5000));
        auto* session = created.first();
        QTRY_VERIFY(popups()->findNotification(session, CommunicationNotification::FiletransferNotification));
    }

    // An outgoing call opens its UI unless it is audio only and configuration 106 is off; the
    // "always" policy gives it a window of its own.
    void outgoingCallShowsByConfiguration_data()
    {
        QTest::addColumn<bool>("audioOnlyShown");
        QTest::addColumn<QString>("policy");
        QTest::addColumn<int>("mode");
        QTest::newRow("106 off") << false << "" << int(CommsUIDefs::NoUiShown);
        QTest::newRow("106 on") << true << "" << int(CommsUIDefs::ShownInTab);
        QTest::newRow("always") << true << "always" << int(CommsUIDefs::ShownInWindow);
    }

    void outgoingCallShowsByConfiguration()
    {
        QFETCH(bool, audioOnlyShown);
        QFETCH(QString, policy);
        QFETCH(int, mode);
        config()->setValue(ConfigIds::ShowAudioOnlyCalls, audioOnlyShown);
        config()->setValue(ConfigIds::SessionWindowPolicy, policy);
        TestSupport::CreatedSessions created(controller());
        QVERIFY(controller()->createCall(QStringLiteral("bruno.keller"), 4));
        QTRY_COMPARE(created.count(), 1);
        auto* session = created.first();
        QVERIFY(session->isOnlyAudioCall());
        Utils::CommunicationSessionUiData* uiData = manager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        QVERIFY(TestSupport::settle());
        QCOMPARE(int(uiData->getUiShowMode()), mode);
        QCOMPARE(manager()->getTabbedCommunicationsModel()->rowCount(), mode == CommsUIDefs::ShownInTab ? 1 : 0);
        QCOMPARE(manager()->getCommsWindowForSession(session) != nullptr, mode == CommsUIDefs::ShownInWindow);
        QVERIFY(popups()->notifications().isEmpty());
    }

    // A connector's web tab opens first and current, follows its updates and closes; a command
    // for a tab that is no longer there is one log record and changes nothing.
    void webTabsOfConnectors()
    {
        driver()->connectConnector(connectorId, QStringLiteral("CRM"), QStringLiteral("Quorvel Labs"),
            QStringLiteral("Customer pages"), QStringLiteral("1.0"));
        auto* connectors = qobject_cast<Zelcor::ApiProvider::ConnectorsModel*>(
            m_App->currentSession()->apiProviderController()->getModel(Zelcor::ApiProvider::Controller::AddInsModel));
        QVERIFY(connectors);
        QTRY_VERIFY(connectors->connector(connectorId));
        connectors->connector(connectorId)->setState(Zelcor::ApiProvider::ConnectorData::Accepted);

        QSignalSpy opened(manager(), &Utils::CommunicationsWindowManager::webTabOpened);
        driver()->sendOpenWebTab(connectorId, QStringLiteral("https://crm.example.test/a"), QStringLiteral("CRM"));
        QCOMPARE(opened.count(), 1);
        const QUuid id = opened.first().at(1).toUuid();
        Models::TabbedCommunicationsModel* tabs = manager()->getTabbedCommunicationsModel();
        QPointer<Utils::WebTabData> tab = qobject_cast<Utils::WebTabData*>(tabs->findTab(id));
        QVERIFY(tab);
        QCOMPARE(tabs->currentTab(), tab.data());
        QCOMPARE(tab->getTitle(), QStringLiteral("CRM"));

        driver()->sendUpdateWebTab(
            connectorId, id, QStringLiteral("https://crm.example.test/b"), QStringLiteral("CRM: Acme"));
        QCOMPARE(tab->getUrl(), QStringLiteral("https://crm.example.test/b"));
        QCOMPARE(tab->getTitle(), QStringLiteral("CRM: Acme"));

        // The user closes the tab; the connector closes it afterwards.
        tab->closeUi();
        QTRY_VERIFY(tab.isNull());
        QCOMPARE(tabs->rowCount(), 0);
        TestSupport::LogTail log;
        driver()->sendCloseWebTab(connectorId, id);
        const QStringList records = log.records().filter(QStringLiteral("No web tab found with id"));
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().contains(id.toString()));
        QCOMPARE(tabs->rowCount(), 0);
    }

private:
    static constexpr int connectorId = 31;

    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::instance(); }
    CommsSessionController* controller() const { return m_App->currentSession()->commsSessionController(); }
    Zelcor::Configuration::Config* config() const { return m_App->currentSession()->config(); }
    Utils::CommunicationsWindowManager* manager() const { return m_App->commsWindowManager(); }
    NotificationManager* popups() const { return m_App->getNotificationManager(); }

    CommunicationSession* incomingCall(const QString& from, bool video = false) const
    {
        TestSupport::CreatedSessions created(controller());
        if (!driver()->offerIncomingCall(from, video) || created.isEmpty())
            return nullptr;
        return created.first();
    }

    // The session of a call from a directory user, answered and shown as a tab.
    CommunicationSession* answeredCall(const QString& from, bool video = false)
    {
        CommunicationSession* session = incomingCall(from, video);
        if (!session || !session->getCall())
            return nullptr;
        session->getCall()->accept();
        if (!QTest::qWaitFor([session] { return session->callActive(); }))
            return nullptr;
        manager()->showCommsUi(session, false);
        return session;
    }

    Utils::Settings::SettingsItem* incomingCallsItem(Utils::Settings::SettingsItemTextId::Value textId) const
    {
        auto* model = m_App->findChild<Utils::Settings::SettingsModel*>();
        if (!model)
            return nullptr;
        for (Utils::Settings::SettingsPage* page : model->pages()) {
            if (page->getType() != Utils::Settings::SettingsPageType::IncomingCalls)
                continue;
            for (const Utils::Settings::SettingsSection* section : page->getSections()) {
                if (Utils::Settings::SettingsItem* found = TestSupport::findSettingsItem(section->getItems(), textId))
                    return found;
            }
        }
        return nullptr;
    }

    // The chat's session once its popup shows.
    CommunicationSession* incomingChat(const QString& from) const
    {
        TestSupport::CreatedSessions created(controller());
        if (!driver()->sendChat(from, QStringLiteral("Hello")) || !created.wait(5000))
            return nullptr;
        auto* session = created.first();
        const bool shown = QTest::qWaitFor(
            [&] { return popups()->findNotification(session, CommunicationNotification::ChatNotification); }, 5000);
        return shown ? session : nullptr;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    const bool written = TestSupport::useEditedServiceData(dataDir, [](QJsonObject& data) {
        QJsonObject configuration = data.value(QStringLiteral("configuration")).toObject();
        configuration.insert(QString::number(ConfigIds::ApiEnabled), true);
        data.insert(QStringLiteral("configuration"), configuration);
    });
    if (!written)
        return 1;
    return TestSupport::runApplicationTest<TestSessionUi, SessionRoadApplication>(argc, argv);
}

#include "tst_session_ui.moc"
