// MenuHandler: the history list's own entries (play, pause, open, save and delete a voicemail,
// mark entries viewed or new) and the popups of the call-history and chat-history buttons.

#include "Utils/Menu/Popups/menu_handler.h"

#include "Utils/app_logging.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_entry_voice_mail.h"

#include <QAction>
#include <QMenu>

namespace Utils {
namespace {

using Zelcor::Models::TimelineEntry;
using Zelcor::Models::TimelineEntryVoiceMail;

// A voicemail entry of the history; null for calls, chats and anything else.
TimelineEntryVoiceMail* voiceMailOf(Zelcor::Actions::Source* source)
{
    // The class alone does not decide: the entry must also report the Voicemail type. A null
    // source gives null, as qobject_cast passes null through.
    auto* entry = qobject_cast<TimelineEntryVoiceMail*>(source);
    return entry && entry->type() == TimelineEntry::Voicemail ? entry : nullptr;
}

// The media state that keeps a voicemail from playing (still being fetched).
const int MediaUnavailable = 6;

} // namespace

// The first selected entry decides the layout: a single voicemail gets its media entries, a
// selection starting with a voicemail gets the "Selected" entries, and anything else gets at most
// "Mark as Viewed". With no selection or no menu nothing is added, not even the closing separator.
void MenuHandler::addCustomTimeLineActionsToMenu(
    Zelcor::Actions::Provider* provider, QMenu* menu, bool newComms, QAction* before)
{
    auto* selection
        = provider ? qobject_cast<Zelcor::Actions::ContactSourceComposite*>(provider->getActionSource()) : nullptr;
    const QList<Zelcor::Actions::Source*> sources
        = selection ? selection->getSources() : QList<Zelcor::Actions::Source*>();
    if (sources.isEmpty() || !menu)
        return;
    TimelineEntryVoiceMail* voiceMail = voiceMailOf(sources.first());
    const bool single = sources.size() == 1;
    if (voiceMail && single) {
        QList<QAction*> entries;
        if (voiceMail->subType() == TimelineEntry::Fax) {
            auto* open = new QAction(tr("Open"), menu);
            // Queued, so the fax is opened from the event loop after the triggered signal has
            // returned, not from inside it. Saving below does the same.
            CHECKED_CONNECT(
                open, &QAction::triggered, voiceMail, &TimelineEntryVoiceMail::openFaxMessage, Qt::QueuedConnection);
            entries << open;
        } else if (voiceMail->getMediaState() == TimelineEntryVoiceMail::MediaPlaying) {
            // The media state is read once, while the menu is built; an open popup does not switch
            // between Pause and Play.
            auto* pause = new QAction(tr("Pause"), menu);
            CHECKED_CONNECT(pause, &QAction::triggered, voiceMail, &TimelineEntryVoiceMail::pauseMedia);
            entries << pause;
        } else {
            auto* play = new QAction(tr("Play"), menu);
            play->setEnabled(voiceMail->getMediaState() != MediaUnavailable);
            CHECKED_CONNECT(play, &QAction::triggered, voiceMail, &TimelineEntryVoiceMail::playMedia);
            entries << play;
        }
        // A voicemail that is still new is offered "Mark as Viewed" further down instead, so a
        // single voicemail shows just one of the two.
        if (!newComms) {
            auto* unread = new QAction(tr("Mark as New"), menu);
            CHECKED_CONNECT(unread, &QAction::triggered, voiceMail, &TimelineEntryVoiceMail::voiceMailUnRead);
            entries << unread;
        }
        auto* save = new QAction(tr("Save As..."), menu);
        CHECKED_CONNECT(save, &QAction::triggered, voiceMail, &TimelineEntryVoiceMail::saveMedia, Qt::QueuedConnection);
        auto* remove = new QAction(tr("Delete"), menu);
        CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::deleteVoiceMails);
        entries << save << remove;
        // With a null `before` these entries are appended to the end of the menu.
        menu->insertActions(before, entries);
    } else if (voiceMail) {
        auto* read = new QAction(tr("Mark Selected Viewed"), menu);
        auto* unread = new QAction(tr("Mark Selected New"), menu);
        auto* remove = new QAction(tr("Delete Selected"), menu);
        CHECKED_CONNECT(remove, &QAction::triggered, this, &MenuHandler::deleteVoiceMails);
        menu->insertActions(before, { read, unread, remove });
        // Each action is connected once per voicemail, so one click reaches all the voicemails
        // selected. Entries of another type in a mixed selection are skipped. Delete is connected
        // once, outside the loop, because it goes to the handler.
        for (Zelcor::Actions::Source* source : sources) {
            TimelineEntryVoiceMail* message = voiceMailOf(source);
            if (!message)
                continue;
            CHECKED_CONNECT(read, &QAction::triggered, message, &TimelineEntryVoiceMail::voiceMailRead);
            CHECKED_CONNECT(unread, &QAction::triggered, message, &TimelineEntryVoiceMail::voiceMailUnRead);
        }
    }
    // Several voicemails are left out because they already have "Mark Selected Viewed".
    if (newComms && (!voiceMail || single)) {
        auto* viewed = new QAction(tr("Mark as Viewed"), menu);
        // Taken after the media entries went in but before `viewed` does, so the positions used
        // below do not count the new action.
        const QList<QAction*> entries = menu->actions();
        // This relies on the media entries standing at the top of the menu. Play, Save As, Delete
        // then becomes Play, Mark as Viewed, Save As, Delete. If there is no second entry,
        // value(1) is null and the action is appended.
        if (voiceMail) {
            // Just after Play, Pause or Open.
            menu->insertAction(entries.value(1), viewed);
        } else {
            // Both insertions use the old first entry as their anchor, which gives Mark as Viewed,
            // separator, old first entry. In an empty menu the anchor is null and both are
            // appended.
            QAction* top = entries.value(0);
            menu->insertAction(top, viewed);
            menu->insertSeparator(top);
        }
        for (Zelcor::Actions::Source* source : sources) {
            auto* entry = qobject_cast<TimelineEntry*>(source);
            if (!entry)
                continue;
            if (voiceMail) {
                if (TimelineEntryVoiceMail* message = voiceMailOf(entry))
                    CHECKED_CONNECT(viewed, &QAction::triggered, message, &TimelineEntryVoiceMail::voiceMailRead);
            } else if (entry->type() == TimelineEntry::Chat) {
                // What "viewed" means depends on the entry: a chat drops its unread messages, a
                // call resets its missed calls. One click does this for each chat and call
                // selected.
                CHECKED_CONNECT(viewed, &QAction::triggered, entry, &TimelineEntry::dismissUnreadMessages);
            } else if (entry->type() == TimelineEntry::Call) {
                CHECKED_CONNECT(viewed, &QAction::triggered, entry, &TimelineEntry::resetMissedCalls);
            }
        }
    }
    // Divides these entries from the core actions; next to the separator above it collapses.
    menu->insertSeparator(before);
}

void MenuHandler::showCallHistoryMenu()
{
    namespace Ids = Zelcor::Configuration::Ids;
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    QAction* calls = menu->addAction(tr("Mark Calls as Viewed"));
    CHECKED_CONNECT(calls, &QAction::triggered, this, &MenuHandler::clearMissedCalls);
    // Without visual voicemail the popup has the calls entry alone.
    if (configFlag(Ids::VisualVoicemailEnabled)) {
        QAction* voiceMails = menu->addAction(tr("Mark Voicemails as Viewed"));
        CHECKED_CONNECT(voiceMails, &QAction::triggered, this, &MenuHandler::clearUnreadVoiceMails);
    }
    // "Mark All" is worth offering only if there is more than one kind to mark. It is added last
    // but placed first: All, separator, Calls, Voicemails. Counting before it is inserted keeps it
    // out of the count.
    if (menu->actions().size() > 1) {
        auto* all = new QAction(tr("Mark All as Viewed"), menu);
        CHECKED_CONNECT(all, &QAction::triggered, this, &MenuHandler::clearMissedCallsAndVoiceMails);
        menu->insertAction(calls, all);
        menu->insertSeparator(calls);
    }
    open(menu);
}

void MenuHandler::showChatHistoryMenu()
{
    namespace Ids = Zelcor::Configuration::Ids;
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    if (configFlag(Ids::ChatEnabled)) {
        QAction* read = menu->addAction(tr("Mark All as Read"));
        CHECKED_CONNECT(read, &QAction::triggered, this, &MenuHandler::clearMissedChats);
    }
    open(menu);
}

} // namespace Utils
