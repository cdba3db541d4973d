// MenuActionStore: the items that act on objects the store does not own and that change under
// it: the window of the moment (whose per-item part is in Entries/window_entries.cpp), the
// focused text field, the calls' audio and the state of the server sub-sessions.

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "Utils/Menu/Entries/menu_entries.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/main_window.h"
#include "libqml/window/qml_window.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace Utils {
namespace {

using MenuBar::ActionId;

} // namespace

// Votes the item enabled or disabled by the presence of a window, then leaves the wiring to the
// window entry of that id. Its counterpart is disconnectWindowMenuItem, which has to run before
// m_Window moves on to another window.
void MenuActionStore::connectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    ASSERT_RETURN(menuItem);
    getAggregator(menuItem)->setEnabledBySender(!m_Window.isNull(), this);
    // Always on Top is hidden without a window; the others only wait for one.
    if (!m_Window && id != ActionId::EAlwaysOnTop)
        return;
    // False means that no window entry handled the id. For ids other than Always on Top this shows
    // only once a window exists, because of the return above.
    if (!MenuEntries::connectWindowEntry({ *this, menuItem, id })) {
        LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
        LOG_ERROR << "false failed";
    }
}

// Undoes the direct connections between the item and the current window. It reads m_Window, so it
// must be called while that still points to the old window; with none there is nothing to undo.
void MenuActionStore::disconnectWindowMenuItem(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    if (!m_Window)
        return;
    ASSERT_RETURN(menuItem);
    // The null signal and slot act as wildcards: every connection from this item to this window
    // goes, whichever entry made it.
    disconnect(menuItem, nullptr, m_Window, nullptr);
    // Only for Always on Top are the connections in the other direction, from the window to the
    // item, dropped as well.
    if (id == ActionId::EAlwaysOnTop)
        disconnect(m_Window, nullptr, menuItem, nullptr);
}

// Ties an edit item to the handler of the focused text field. Two votes are cast: this store votes
// on whether a handler exists, and the handler votes on whether the operation is possible. Without
// a handler only the first is cast, and it disables the item.
void MenuActionStore::connectTextFieldAction(Menu::MenuItem* menuItem, MenuBar::ActionId::Value id)
{
    ASSERT_RETURN(menuItem);
    AggregationEnabler* aggregator = getAggregator(menuItem);
    aggregator->setEnabledBySender(!m_TextFieldActionsHandler.isNull(), this);
    TextFieldActionsHandler* handler = m_TextFieldActionsHandler.data();
    if (!handler)
        return;
    using Handler = TextFieldActionsHandler;
    struct EditOperation
    {
        ActionId::Value id;
        bool (Handler::*possible)() const;
        void (Handler::*possibleChanged)(bool);
        void (Handler::*run)();
    };
    // The rows hold member pointers and no handler, so the table is built once and serves
    // whichever handler is current. A further edit action needs one row with its query, change
    // signal and slot.
    static const EditOperation operations[] = {
        { ActionId::ECut, &Handler::isCutEnabled, &Handler::cutEnabled, &Handler::cut },
        { ActionId::ECopy, &Handler::isCopyEnabled, &Handler::copyEnabled, &Handler::copy },
        { ActionId::EPaste, &Handler::isPasteEnabled, &Handler::pasteEnabled, &Handler::paste },
        { ActionId::ESelectAll, &Handler::isSelectAllEnabled, &Handler::selectAllEnabled, &Handler::selectAll },
    };
    // For EPaste the first two rows are skipped; the third supplies isPasteEnabled for the vote,
    // pasteEnabled for later changes and paste for the click, and the function returns. Leaving
    // the loop therefore means that the id has no row.
    for (const EditOperation& operation : operations) {
        if (operation.id != id)
            continue;
        // The handler votes what the focused field can do now and on every change.
        aggregator->setEnabledBySender((handler->*operation.possible)(), handler);
        // The signal reports only later changes, which is why the present state is voted by hand
        // first. Unique connections keep a repeated call with the same handler from running the
        // operation twice per click.
        UNIQUE_CONNECT(handler, operation.possibleChanged, aggregator, &AggregationEnabler::setEnabled);
        UNIQUE_CONNECT(menuItem, &Menu::MenuItem::triggered, handler, operation.run);
        return;
    }
    LOG_ERROR << "invalid id: " << MenuBar::enumToString(id);
    LOG_ERROR << "false failed";
}

// Wires one volume item, up or down, to the audio handler of the calls. False means that the
// session manager, call controller or audio handler is not there; a missing enabler is logged but
// still returns true.
bool MenuActionStore::handleVolumeLevelMenuItem(Menu::MenuItem* menuItem, bool up)
{
    ASSERT_RETURN_VALUE(m_SessionMgr && m_SessionMgr->callController(), false);
    Zelcor::MediaEngine::IMediaHandlerAudio* audioHandler = m_SessionMgr->callController()->GetMediaHandlerAudio();
    ASSERT_RETURN_VALUE(audioHandler, false);
    AggregationEnabler* enabler = getAggregator(menuItem);
    if (!enabler) {
        LOG_ERROR << "(enabler) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
        return true;
    }
    using Audio = Zelcor::MediaEngine::IMediaHandlerAudio;
    // An item starts disabled only at its own end of the range: at volume 100 up is off and down
    // is on, at 0 the reverse, and at 50 both are on. The vote is cast under the audio handler,
    // which also sends the limit signals below.
    enabler->setEnabledBySender(audioHandler->outputVolume() != (up ? 100 : 0), audioHandler);
    if (up) {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, audioHandler, &Audio::volumeUp);
        CHECKED_CONNECT(audioHandler, &Audio::volumeAtMaximum, enabler, &AggregationEnabler::setDisabled);
    } else {
        CHECKED_CONNECT(menuItem, &Menu::MenuItem::triggered, audioHandler, &Audio::volumeDown);
        CHECKED_CONNECT(audioHandler, &Audio::volumeAtMinimum, enabler, &AggregationEnabler::setDisabled);
    }
    return true;
}

// Lets the state of one kind of session enable the item. Items of the same type share one watcher,
// created when the first of them is connected.
void MenuActionStore::connectSessionStateWatcher(SessionStateWatcherEnabler::Type type, Menu::MenuItem* menuItem)
{
    ASSERT_RETURN(m_SessionMgr);
    ASSERT_RETURN(menuItem);
    // value() gives a null pointer for a type not yet in the map, which leads to the creation
    // below.
    SessionStateWatcherEnabler* watcher = m_SessionStateWatchers.value(type);
    if (!watcher) {
        // The store becomes the watcher's parent and so deletes it; the map only finds it again
        // and must not own it too.
        watcher = new SessionStateWatcherEnabler(m_SessionMgr, type, this);
        m_SessionStateWatchers.insert(type, watcher);
    }
    AggregationEnabler* aggregator = getAggregator(menuItem);
    if (!aggregator) {
        LOG_ERROR << "(aggregator) failed. \"Signal receiver must not be NULL because it causes a crash.\"";
        return;
    }
    // Takes over the watcher's present state, since a shared watcher may have sent its last signal
    // long before this item was connected.
    aggregator->setEnabledBySender(watcher->isEnabled(), watcher);
    CHECKED_CONNECT(watcher, &SessionStateWatcherEnabler::sessionEnabled, aggregator, &AggregationEnabler::setEnabled);
}

} // namespace Utils
