// The Sharing menu of a communication. Every entry finds the session's web collaboration and
// share handler when it is chosen, not when it is wired: both come and go with the shares of the
// session, and an entry bound to an object that has gone would stay dead while its QML votes show
// it enabled. The communication's QML actions enabler casts the votes.

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_layout_filter.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/utils/property_notifier.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>

#include <functional>

namespace Utils {
namespace MenuEntries {
namespace {

using MenuBar::ActionId;
using Zelcor::Controllers::OrskHandler;
using Zelcor::Controllers::ShareHandler;
using Zelcor::Utils::PropertyNotifier;
using Zelcor::Webcollab::WebcollabNew;
namespace Ids = Zelcor::Configuration::Ids;

// The sharing service that offers starting a share but none of its controls.
const QString MeetingSharingService = QStringLiteral("vesmarmeeting");

bool startShareEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::SharingEnabled)
        && (filter.flag(Ids::XmppEnabled) || filter.text(Ids::SharingService) == QLatin1String("mss")
            || filter.text(Ids::SharingService) == MeetingSharingService);
}

bool shareControlsEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::XmppEnabled) && filter.text(Ids::SharingService) != MeetingSharingService
        && filter.flag(Ids::SharingEnabled);
}

bool participantShareControlEnabled(const MenuBarLayoutFilter& filter, ActionId::Value)
{
    return filter.flag(Ids::XmppEnabled) && filter.flag(Ids::ParticipantShareControl)
        && filter.text(Ids::SharingService) != MeetingSharingService;
}

// The item's checked state follows `property` of the object the session's `objectProperty`
// holds now, and false while it holds none.
void followChecked(Menu::MenuItem* menuItem, Zelcor::Controllers::CommunicationSession* session,
    const char* objectProperty, const char* property)
{
    auto* holder = new PropertyNotifier(session, objectProperty, QMetaType::QObjectStar, menuItem);
    auto* checked = new PropertyNotifier(holder, property, QMetaType::Bool);
    menuItem->setIsChecked(checked->getAsBool());
    CHECKED_CONNECT(checked, qOverload<bool>(&PropertyNotifier::changed), menuItem, &Menu::MenuItem::setIsChecked);
}

void startShare(MenuActionStore& store)
{
    Zelcor::Controllers::CommunicationSession* session = store.getSession();
    ASSERT_RETURN(session);
    // With a share room of its own the session asks what to share; an invitation to an outside
    // share, or no room yet, goes through the session.
    if (session->getShareHandler() && !session->getExternalWebCollab()) {
        CommunicationSessionUiData* uiData = store.getCommsUiData();
        if (!uiData) {
            LOG_ERROR << "getCommsUiData() failed. \"Signal receiver must not be NULL because it causes a crash.\"";
            return;
        }
        uiData->openOrskTargetSelector();
        return;
    }
    session->startWebCollab();
}

void resumeShare(MenuActionStore& store)
{
    Zelcor::Controllers::CommunicationSession* session = store.getSession();
    ASSERT_RETURN(session);
    WebcollabNew* webCollab = store.getWebCollab();
    if (webCollab && webCollab->getUseMss()) {
        webCollab->startShare();
        return;
    }
    if (auto* orsk = qobject_cast<OrskHandler*>(session->getShareHandler())) {
        orsk->startShare();
        return;
    }
    session->startWebCollab();
}

void stopShare(MenuActionStore& store)
{
    Zelcor::Controllers::CommunicationSession* session = store.getSession();
    ASSERT_RETURN(session);
    auto* handler = qobject_cast<ShareHandler*>(session->getShareHandler());
    ASSERT_RETURN_LOGGING(handler, "shareHandler failed. break with failed assertion");
    handler->stopShare();
}

// Start, Resume and End Sharing go through the session's share of the moment.
template <void (*run)(MenuActionStore&)> void wireShareStep(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    ASSERT_RETURN_LOGGING(w.store.getSession(), "m_Session failed. break with failed assertion");
    QPointer<MenuActionStore> store(&w.store);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store]() {
        if (store)
            run(*store);
    });
}

// What the entry does with the web collaboration that exists when it is chosen.
template <void (*act)(WebcollabNew*)> void wireOnWebCollab(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    QPointer<MenuActionStore> store(&w.store);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store]() {
        WebcollabNew* webCollab = store ? store->getWebCollab() : nullptr;
        ASSERT_RETURN_LOGGING(webCollab, "webCollab failed. break with failed assertion");
        act(webCollab);
    });
}

void pause(WebcollabNew* webCollab)
{
    webCollab->pauseShare();
}

void fitToScreen(WebcollabNew* webCollab)
{
    webCollab->setFitToScreenMode();
}

template <int scale> void scaleTo(WebcollabNew* webCollab)
{
    webCollab->scale(scale);
}

void zoomIn(WebcollabNew* webCollab)
{
    webCollab->incrementScaleStep();
}

void zoomOut(WebcollabNew* webCollab)
{
    webCollab->decrementScaleStep();
}

void stopParticipantShare(WebcollabNew* webCollab)
{
    webCollab->stop();
}

void wireShowAppWhenSharing(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    menuItem->setIsCheckable(true);
    ASSERT_RETURN_LOGGING(w.store.getSession(), "m_Session failed. break with failed assertion");
    followChecked(menuItem, w.store.getSession(), "webcollab", "shareMeridel");
    QPointer<MenuActionStore> store(&w.store);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, menuItem](bool checked) {
        WebcollabNew* webCollab = store ? store->getWebCollab() : nullptr;
        if (webCollab)
            webCollab->setShareMeridel(checked);
        else
            LOG_ERROR << "(webCollab) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
        // Without a share room the entry shows the state it has, not the one asked for.
        menuItem->setIsChecked(webCollab && webCollab->getShareMeridel());
    });
}

void wireAllowParticipantShare(const Wiring& w)
{
    Menu::MenuItem* menuItem = w.item;
    menuItem->setIsCheckable(true);
    ASSERT_RETURN_LOGGING(w.store.getSession(), "m_Session failed. break with failed assertion");
    followChecked(menuItem, w.store.getSession(), "shareHandler", "isParticipantShareEnabled");
    QPointer<MenuActionStore> store(&w.store);
    CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, menuItem, [store, menuItem](bool checked) {
        auto* orsk = store && store->getSession() ? qobject_cast<OrskHandler*>(store->getSession()->getShareHandler())
                                                  : nullptr;
        if (orsk)
            orsk->setEnabled(checked);
        else
            LOG_ERROR << "orsk failed. break with failed assertion";
        // The entry shows what the service allows until it answers, which it may refuse.
        menuItem->setIsChecked(orsk && orsk->isParticipantShareEnabled());
    });
}

} // namespace

const std::vector<MenuEntry>& shareEntries()
{
    static const std::vector<MenuEntry> entries = {
        { ActionId::EStartShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Sta&rt Sharing", "In ../Sharing/ menu"),
            TextArgument::None, startShareEnabled, wireShareStep<startShare>, nullptr },
        { ActionId::EPauseShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Pause Sharing", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireOnWebCollab<pause>, nullptr },
        { ActionId::EResumeShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Resume Sharing", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireShareStep<resumeShare>, nullptr },
        { ActionId::EFitToScreenShare,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Fit To Screen", "In ../Sharing/ menu"), TextArgument::None,
            shareControlsEnabled, wireOnWebCollab<fitToScreen>, nullptr },
        { ActionId::E50PercentShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "50%", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireOnWebCollab<scaleTo<WebcollabNew::s_50PercentScale>>,
            nullptr },
        { ActionId::E100PercentShare,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "100% Actual Size", "In ../Sharing/ menu"), TextArgument::None,
            shareControlsEnabled, wireOnWebCollab<scaleTo<WebcollabNew::s_100PercentScale>>, nullptr },
        { ActionId::E200PercentShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "200%", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireOnWebCollab<scaleTo<WebcollabNew::s_200PercentScale>>,
            nullptr },
        { ActionId::EZoomInShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Zoom In", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireOnWebCollab<zoomIn>, nullptr },
        { ActionId::EZoomOutShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "Zoom Out", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireOnWebCollab<zoomOut>, nullptr },
        { ActionId::EStopShare, QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&End Sharing", "In ../Sharing/ menu"),
            TextArgument::None, shareControlsEnabled, wireShareStep<stopShare>, nullptr },
        // Textless: the QML actions enabler names the participant whose share it ends.
        { ActionId::EStopParticipantShare, { nullptr, nullptr }, TextArgument::None, participantShareControlEnabled,
            wireOnWebCollab<stopParticipantShare>, nullptr },
        { ActionId::EShowAppWhenSharing,
            QT_TRANSLATE_NOOP3(
                "Utils::MenuActionStore", "Sh&ow %1 When Sharing", "In ../Sharing/, %1 is the application name"),
            TextArgument::ApplicationName, [](const MenuBarLayoutFilter&, ActionId::Value) { return false; },
            wireShowAppWhenSharing, nullptr },
        { ActionId::EAllowParticipantShare,
            QT_TRANSLATE_NOOP3("Utils::MenuActionStore", "&Allow Participant Share", "In ../Sharing/ menu"),
            TextArgument::None, participantShareControlEnabled, wireAllowParticipantShare, nullptr },
    };
    return entries;
}

} // namespace MenuEntries
} // namespace Utils
