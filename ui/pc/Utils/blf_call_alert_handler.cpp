/*
 * Mirrors the state of each watched line in a hash keyed by contact id, and decides from that
 * hash, the alert setting and the call-ringer flag whether the sound plays. initialize() fills the
 * hash and makes the player; after that a state change updates the hash first and is then judged
 * over all lines. checkPlayingAlert() is the one place that starts the sound, so a new condition
 * for ringing belongs there. Before initialize() there is no player, and starting or stopping does
 * nothing.
 */
#include "Utils/blf_call_alert_handler.h"

#include "Utils/Sounds/blf_ring_player.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAbstractItemModel>

namespace Utils {

namespace {

using Zelcor::Contacts::IContact;

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

bool teamTelephonySetting(const Zelcor::Setting::SettingKey& key)
{
    return Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User).value(key, true).toBool();
}

BlfCallAlertHandler::BlfCallAlertHandler(
    Zelcor::Sessions::SessionManagerBase* sessionManager, QAbstractItemModel* blfContactsModel, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_BlfContactsModel(blfContactsModel)
{ }

void BlfCallAlertHandler::initialize()
{
    if (m_BlfContactsModel) {
        // An empty model gives the range 0 to -1, for which the loop in watchRows() does not run.
        watchRows(0, m_BlfContactsModel->rowCount() - 1);
        // Lines watched from later on ring as well.
        UNIQUE_CONNECT(
            m_BlfContactsModel.data(), &QAbstractItemModel::rowsInserted, this, &BlfCallAlertHandler::onRowsInserted);
    }
    initSoundPlayer();
}

void BlfCallAlertHandler::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Only top-level rows are watched: watchRows() looks rows up without a parent, so child row
    // numbers would lead it to the wrong lines.
    if (!parent.isValid())
        watchRows(first, last);
}

void BlfCallAlertHandler::watchRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        auto* contact = qobject_cast<IContact*>(
            m_BlfContactsModel->index(row, 0).data(Zelcor::Models::Roles::Contact).value<QObject*>());
        if (!contact)
            continue;
        // Dropping the old connection first keeps it at one when a contact is met again, for
        // instance after a second initialize(); otherwise each state change would be handled
        // twice.
        disconnect(contact, &IContact::blfStateChanged, this, &BlfCallAlertHandler::onBlfStateChanged);
        CHECKED_CONNECT(contact, &IContact::blfStateChanged, this, &BlfCallAlertHandler::onBlfStateChanged);
        m_BlfStates.insert(contact->id(), contact->blfState());
    }
}

void BlfCallAlertHandler::initSoundPlayer()
{
    // A repeated initialize() keeps the player it has, along with its settings connection.
    if (m_Player)
        return;
    LOG_DEBUG << "Creating a new sound player object";
    m_Player = new Sounds::BlfRingPlayer(m_SessionManager.data(), this);
    // The alert rings on until no line rings any more.
    m_Player->setLoops(0);
    CHECKED_CONNECT(
        this, &BlfCallAlertHandler::blfSettingsChanged, m_Player, &Sounds::BlfRingPlayer::onPreferencesChanged);
}

void BlfCallAlertHandler::preferencesChanged()
{
    emit blfSettingsChanged();
    namespace Keys = Zelcor::Setting::Keys;
    // The sound needs its own setting plus at least one of the two window settings: sound on,
    // window off and window-on-ring on enables it, while both window settings off silence it.
    m_PlayAlertEnabled = teamTelephonySetting(Keys::TeamTelephonyAlertSound)
        && (teamTelephonySetting(Keys::ShowTeamTelephonyWindow)
            || teamTelephonySetting(Keys::ShowTeamTelephonyWindowOnRing));
    LOG_DEBUG << "Play alert enabled: " << yesNo(m_PlayAlertEnabled);
}

void BlfCallAlertHandler::onBlfStateChanged()
{
    const auto* contact = qobject_cast<IContact*>(sender());
    if (!contact)
        return;
    LOG_OTHER << "id: " << contact->id() << ", state: " << int(contact->blfState());
    m_BlfStates.insert(contact->id(), contact->blfState());
    // The sound follows all lines: one line that stops ringing leaves another one ringing on.
    checkPlayingAlert(-1);
    // Sent on each state change and independent of the alert setting and the call ringer, so the
    // window learns of a ringing line even while the sound is held back.
    emit blfAlert(anyLineRinging());
}

bool BlfCallAlertHandler::anyLineRinging() const
{
    for (int state : m_BlfStates) {
        if (state == RingingState)
            return true;
    }
    return false;
}

void BlfCallAlertHandler::checkPlayingAlert(int contactId)
{
    LOG_DEBUG << "Contact id: " << contactId << ", play alert enabled: " << yesNo(m_PlayAlertEnabled)
              << ", call ringer playing: " << yesNo(m_CallRingerPlaying);
    logBlfContactStates();
    bool wanted = !m_BlfStates.isEmpty() && m_PlayAlertEnabled && !m_CallRingerPlaying;
    if (wanted)
        wanted = contactId == -1 ? anyLineRinging() : m_BlfStates.value(contactId) == RingingState;
    if (wanted) {
        // A player that is already sounding is left alone, so a second ringing line does not start
        // the sound over.
        if (m_Player && m_Player->isStopped()) {
            LOG_OTHER << "Calling play()";
            m_Player->play();
        }
        return;
    }
    LOG_OTHER << "Calling stopPlayingAlert()";
    stopPlayingAlert();
}

void BlfCallAlertHandler::stopPlayingAlert()
{
    if (!m_Player)
        return;
    LOG_OTHER << "Stopping to play alert";
    m_Player->stop();
}

void BlfCallAlertHandler::logBlfContactStates() const
{
    for (auto it = m_BlfStates.constBegin(); it != m_BlfStates.constEnd(); ++it)
        LOG_DEBUG << "id: " << it.key() << ", state: " << it.value();
}

void BlfCallAlertHandler::incomingCallRingerPlaying()
{
    // Set before stopping, so that a line that starts to ring while the call ringer plays cannot
    // bring the alert back.
    m_CallRingerPlaying = true;
    stopPlayingAlert();
}

void BlfCallAlertHandler::incomingCallRingerStopped()
{
    // Cleared before the check, which would otherwise still see the ringer as playing and keep the
    // alert silent.
    m_CallRingerPlaying = false;
    checkPlayingAlert(-1);
}

} // namespace Utils
