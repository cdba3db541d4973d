// Factory: the questions put to the user before an action holds the active call or starts a
// second share, and the first-run questions of a session. None of them blocks: the answer
// arrives through the box's signals.

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/actions/action.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/outlook_calendar.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/call_protocol_helper.h"
#include "zelcor/utils/settings_value_bool.h"

#include <QCoreApplication>

namespace Providers {

namespace {

namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Setting::SettingKey;

// Shared by every question here, so each is answered with Yes or No.
const QDialogButtonBox::StandardButtons yesNo = QDialogButtonBox::Yes | QDialogButtonBox::No;

// Picks one of four whole sentences, so each can be translated as a unit. The first flag picks the
// start and the second what is put on hold: (true, false) gives "Joining a meeting will put the
// active call on hold". The texts go through Factory::tr because a free function has no tr of its
// own.
QString callText(bool targetIsMeeting, bool activeIsMeeting)
{
    if (targetIsMeeting)
        return activeIsMeeting
            ? Factory::tr("Joining a meeting will put the active meeting on hold. Do you want to continue?")
            : Factory::tr("Joining a meeting will put the active call on hold. Do you want to continue?");
    return activeIsMeeting
        ? Factory::tr("Starting a call will put the active meeting on hold. Do you want to continue?")
        : Factory::tr("Starting a call will put the active call on hold. Do you want to continue?");
}

// The window closes itself as soon as the watched setting is stored, from the answer or from the
// settings window.
void closeWhenStored(Dialogs::MessageWindow* dialog, const SettingKey& key)
{
    // The watcher is handed the dialog as its parent, so it lives no longer than the window it
    // closes.
    auto* watched = new Zelcor::Utils::SettingsValueBool(key, false, dialog);
    // Queued, so the window closes from the event loop and not in the middle of the code that
    // stores the setting, which may itself be running inside one of the dialog's own signals.
    CHECKED_CONNECT(watched, &Zelcor::Utils::SettingsValueBool::valueChanged, dialog, &Dialogs::MessageWindow::close,
        Qt::QueuedConnection);
}

} // namespace

// Goes from the active call to its communication session and asks that session. A missing link on
// the way (no session, no controller, no active call, no matching communication session) gives
// false, so the question then speaks of a call and not of a meeting.
bool Factory::isActiveCallInMeeting() const
{
    Zelcor::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    Zelcor::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    const Zelcor::MediaEngine::Call active = calls ? calls->getActiveCall() : Zelcor::MediaEngine::Call();
    const Zelcor::Controllers::CommunicationSession* session
        = comms && active ? comms->getSession(active.get()) : nullptr;
    return session && session->isLiveMeetingSession();
}

// Either runs the action at once, or shows a question and returns, leaving the action to run when
// the user accepts. The switch only picks the window; the wiring after it is common to calls and
// shares, so a new case must either set dialog or return.
void Factory::onActionConfirmationRequired(
    Zelcor::Actions::Action& action, Zelcor::Actions::ActionData& data, Zelcor::Actions::Source& source)
{
    // Taken before a window is shown, since the action may be deleted while it opens; the pointer
    // then turns null and the check after the switch sees it.
    const QPointer<Zelcor::Actions::Action> guardedAction(&action);
    Dialogs::MessageWindow* dialog = nullptr;
    switch (action.getId()) {
    case Zelcor::Actions::Action::AnswerCall:
    case Zelcor::Actions::Action::Call:
    case Zelcor::Actions::Action::VideoCall: {
        const Zelcor::Setting::Settings userSettings(SettingKey::User);
        // The default is true, so a user who never stored this setting is asked.
        if (!userSettings.value(Zelcor::Setting::Keys::ConfirmCallDuringActiveCall, true).toBool()) {
            action.trigger(Zelcor::Actions::ActionData(data));
            return;
        }
        // A source that is not a communication session, such as a contact, counts as an ordinary
        // call and gets the "Confirm Call" title.
        const auto* target = qobject_cast<Zelcor::Controllers::CommunicationSession*>(&source);
        const bool targetIsMeeting = target && target->isLiveMeetingSession();
        const QString title = targetIsMeeting ? tr("Join Meeting") : tr("Confirm Call");
        dialog = Dialogs::MessageWindow::showMessage(title, callText(targetIsMeeting, isActiveCallInMeeting()),
            isWindowAlwaysOnTop(), yesNo, false, true, nullptr);
        break;
    }
    // No setting is consulted for a second share, so this question comes up each time.
    case Zelcor::Actions::Action::Webcollab:
        dialog = Dialogs::MessageWindow::showMessage(tr("Confirm Share"),
            tr("You have selected to start multiple shares. By selecting Yes you will stream your desktop in multiple "
               "communications. Note that ending one sharing session will not end all sharing session. Each session "
               "needs to be closed individually."),
            isWindowAlwaysOnTop(), yesNo, false, false, nullptr);
        break;
    // An action not listed above is neither asked about nor run. Returning here also keeps the
    // null dialog from reaching the code below.
    default:
        LOG_INFO << "No confirmation is asked for the action " << action.getId();
        return;
    }

    // With the action gone there is nothing left to confirm, so the window is closed instead of
    // offering a Yes without effect.
    if (!guardedAction) {
        LOG_INFO << "action was deleted while message window opened";
        dialog->close();
        return;
    }
    // The functor dies with the action, so a deleted action is never run.
    const Zelcor::Actions::ActionData confirmed(data);
    // The functor works on a copy of the data, because the caller's reference may no longer be
    // valid when the answer arrives, long after this method has returned.
    auto* functor = new Utils::Functor(
        [guardedAction, confirmed] {
            if (guardedAction)
                guardedAction->trigger(confirmed);
        },
        guardedAction.data());
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageAccepted, functor, &Utils::Functor::exec);
    // When the window goes first, the functor goes with it. Otherwise each question would leave
    // one more functor on an action that lives on.
    CHECKED_CONNECT(dialog, &QObject::destroyed, functor, &QObject::deleteLater);
}

void Factory::showCallProtocolFirstRunDialog()
{
    const Zelcor::Setting::Settings applicationSettings(SettingKey::Application);
    // Only the presence of the key counts, not its value: a stored refusal ends the question just
    // as a stored consent does.
    if (applicationSettings.contains(Zelcor::Setting::Keys::DefaultCallingApplication))
        return;
    // Without the helper the answer would be lost and the question come back every session.
    Zelcor::Utils::CallProtocolHelper* helper = m_Session ? m_Session->getCallProtocolHelper() : nullptr;
    if (!helper) {
        LOG_INFO << "No calling-program helper: the default calling application question is not asked";
        return;
    }
    const QString text = tr("Do you want %1 to be the default calling application? You can change these settings "
                            "later through the Outgoing Calls section in %2.\nAllow? ")
                             .arg(QCoreApplication::applicationName(), tr("Options"));
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::showMessage(
        tr("Default Calling Application"), text, isWindowAlwaysOnTop(), yesNo, false, false, nullptr);
    // The first flag of the signal is the answer passed on. With the helper as the context object
    // the connection ends when the helper is deleted, so the captured pointer is not used after
    // that.
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::accepted, helper,
        [helper](bool accepted, bool) { helper->callProtocolQueryResponse(accepted); });
    closeWhenStored(dialog, Zelcor::Setting::Keys::DefaultCallingApplication);
}

// Folds two permissions, contact search and calendar access, into one question. The window comes
// up when at least one of them has no stored answer and its feature is switched on: with contacts
// answered and the calendar still open, the user is asked once more.
void Factory::showOutlookFirstRunDialog()
{
    const Zelcor::Setting::Settings userSettings(SettingKey::User);
    const bool askContacts = !userSettings.contains(Zelcor::Setting::Keys::OutlookContactSearchAllowed)
        && configFlag(Ids::OutlookContactSearch);
    // Calendar access needs two switches: with presence disabled it is not asked for, even if the
    // calendar itself is enabled.
    const bool askCalendar = !userSettings.contains(Zelcor::Setting::Keys::OutlookCalendarAccess)
        && configFlag(Ids::OutlookCalendarEnabled) && configFlag(Ids::PresenceEnabled);
    // The signal is sent even without a question, so whoever waits for it can go on. It does not
    // prove consent: it also comes when the stored answers are refusals or the features are off.
    if (!askContacts && !askCalendar) {
        emit outlookFirstRunQueryAccepted();
        return;
    }

    const QString text = tr("If you have Outlook installed on your computer, you can allow the client to search your "
                            "Outlook contacts and observe calendar events. To do this you need to allow %1 to access "
                            "the information in Outlook.\n\nYou can change these settings later through the Extensions "
                            "section in %2.\nAllow? ")
                             .arg(QCoreApplication::applicationName(), tr("Options"));
    Dialogs::MessageWindow* dialog = Dialogs::MessageWindow::showMessage(
        tr("Outlook integration"), text, isWindowAlwaysOnTop(), yesNo, false, false, nullptr);
    // Passes the acceptance on as the factory's own signal, the same one sent above when there is
    // nothing to ask.
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::messageAccepted, this, &Factory::outlookFirstRunQueryAccepted);
    if (Zelcor::Controllers::OutlookCalendar* calendar = m_Session ? m_Session->getOutlookCalendar() : nullptr) {
        CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::accepted, calendar,
            [calendar](bool accepted, bool) { calendar->outlookQueryResponse(accepted); });
        // Together with the call at the end, the window watches two settings, and whichever is
        // stored first closes it.
        closeWhenStored(dialog, Zelcor::Setting::Keys::OutlookCalendarAccess);
    }
    CHECKED_CONNECT(dialog, &Dialogs::MessageWindow::accepted, m_Session.data(),
        &Zelcor::Sessions::SessionManagerBase::outlookFirstRunDialogAccepted);
    closeWhenStored(dialog, Zelcor::Setting::Keys::OutlookContactSearchAllowed);
}

} // namespace Providers
