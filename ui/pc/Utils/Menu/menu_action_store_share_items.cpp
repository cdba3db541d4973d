// MenuActionStore: the Sharing menu of a communication. Every entry finds the session's web
// collaboration and share handler when it is chosen, not when it is wired: both come and go
// with the shares of the session, and an entry bound to an object that has gone would stay dead
// while its QML votes show it enabled. The communication's QML actions enabler casts the votes.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/menu_action_store.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>

#include <functional>

namespace Utils {
namespace {

using MenuBar::ActionId;
using Zelcor::Controllers::OrskHandler;
using Zelcor::Controllers::ShareHandler;
using Zelcor::Utils::PropertyNotifier;
using Zelcor::Webcollab::WebcollabNew;

// The item's checked state follows `property` of the object the session's `objectProperty`
// holds now, and false while it holds none.
void followChecked(Menu::MenuItem* menuItem, Zelcor::Controllers::CommunicationSession* session,
    const char* objectProperty, const char* property)
{
    auto* holder = new PropertyNotifier(session, objectProperty, QMetaType::QObjectStar, menuItem);
    auto* checked = new PropertyNotifier(holder, property, QMetaType::Bool);
    menuItem->setChecked(checked->getAsBool());
    CHECKED_CONNECT(checked, qOverload<bool>(&PropertyNotifier::changed), menuItem, &Menu::MenuItem::setChecked);
}

} // namespace

WebcollabNew* MenuActionStore::getWebCollab() const
{
    ASSERT_RETURN_VALUE(m_Session, nullptr);
    return qobject_cast<WebcollabNew*>(m_Session->getWebCollab());
}

void MenuActionStore::connectShareMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    QPointer<MenuActionStore> store(this);
    // What the entry does with the web collaboration that exists when it is chosen.
    auto onWebCollab = [menuItem, store](std::function<void(WebcollabNew*)> act) {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, act]() {
            WebcollabNew* webCollab = store ? store->getWebCollab() : nullptr;
            ASSERT_RETURN_LOGGING(webCollab, "webCollab failed. break with failed assertion");
            act(webCollab);
        });
    };
    switch (id) {
    case ActionId::EStartShare:
    case ActionId::EResumeShare:
    case ActionId::EStopShare:
        ASSERT_RETURN_LOGGING(m_Session, "m_Session failed. break with failed assertion");
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, id]() {
            if (!store)
                return;
            if (id == ActionId::EStartShare)
                store->startShare();
            else if (id == ActionId::EResumeShare)
                store->resumeShare();
            else
                store->stopShare();
        });
        break;
    case ActionId::EPauseShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->pauseShare(); });
        break;
    case ActionId::EFitToScreenShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->setFitToScreenMode(); });
        break;
    case ActionId::E50PercentShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->scale(WebcollabNew::s_50PercentScale); });
        break;
    case ActionId::E100PercentShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->scale(WebcollabNew::s_100PercentScale); });
        break;
    case ActionId::E200PercentShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->scale(WebcollabNew::s_200PercentScale); });
        break;
    case ActionId::EZoomInShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->incrementScaleStep(); });
        break;
    case ActionId::EZoomOutShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->decrementScaleStep(); });
        break;
    case ActionId::EStopParticipantShare:
        onWebCollab([](WebcollabNew* webCollab) { webCollab->stop(); });
        break;
    case ActionId::EShowAppWhenSharing:
        menuItem->setCheckable(true);
        ASSERT_RETURN_LOGGING(m_Session, "m_Session failed. break with failed assertion");
        followChecked(menuItem, m_Session, "webcollab", "shareMeridel");
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, menuItem](bool checked) {
            WebcollabNew* webCollab = store ? store->getWebCollab() : nullptr;
            if (webCollab)
                webCollab->setShareMeridel(checked);
            else
                LOG_ERROR << "(webCollab) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
            // Without a share room the entry shows the state it has, not the one asked for.
            menuItem->setChecked(webCollab && webCollab->getShareMeridel());
        });
        break;
    case ActionId::EAllowParticipantShare:
        menuItem->setCheckable(true);
        ASSERT_RETURN_LOGGING(m_Session, "m_Session failed. break with failed assertion");
        followChecked(menuItem, m_Session, "shareHandler", "isParticipantShareEnabled");
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, menuItem](bool checked) {
            auto* orsk
                = store && store->m_Session ? qobject_cast<OrskHandler*>(store->m_Session->getShareHandler()) : nullptr;
            if (orsk)
                orsk->setEnabled(checked);
            else
                LOG_ERROR << "orsk failed. break with failed assertion";
            // The entry shows what the service allows until it answers, which it may refuse.
            menuItem->setChecked(orsk && orsk->isParticipantShareEnabled());
        });
        break;
    default:
        break;
    }
}

void MenuActionStore::startShare()
{
    ASSERT_RETURN(m_Session);
    // With a share room of its own the session asks what to share; an invitation to an outside
    // share, or no room yet, goes through the session.
    if (m_Session->getShareHandler() && !m_Session->getExternalWebCollab()) {
        CommunicationSessionUiData* uiData = getCommsUiData();
        ASSERT_RETURN_LOGGING(
            uiData, "getCommsUiData() failed. \"Signal receiver must not be NULL because it causes a crash.\"");
        uiData->openOrskTargetSelector();
        return;
    }
    m_Session->startWebCollab();
}

void MenuActionStore::resumeShare()
{
    ASSERT_RETURN(m_Session);
    WebcollabNew* webCollab = getWebCollab();
    if (webCollab && webCollab->getUseMss()) {
        webCollab->startShare();
        return;
    }
    if (auto* orsk = qobject_cast<OrskHandler*>(m_Session->getShareHandler())) {
        orsk->startShare();
        return;
    }
    m_Session->startWebCollab();
}

void MenuActionStore::stopShare()
{
    ASSERT_RETURN(m_Session);
    auto* handler = qobject_cast<ShareHandler*>(m_Session->getShareHandler());
    ASSERT_RETURN_LOGGING(handler, "shareHandler failed. break with failed assertion");
    handler->stopShare();
}

} // namespace Utils
