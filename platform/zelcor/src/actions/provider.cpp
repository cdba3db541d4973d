/*
 * A list model of the actions that the current source offers, narrowed by the accepted ids and the
 * configuration and enabled or disabled by the registered enablers. A new source, changed source
 * actions or new accepted ids lead to refresh, which edits the rows to match wantedActions; an
 * enabler's signal leads to updateEnabled, which touches the enabled state only. Linked QActions
 * follow both. Triggers by row, id or QAction pass through Action::trigger to run, which may first
 * ask for confirmation and otherwise records the action, carries it out and emits actionTriggered.
 */
#include "zelcor/actions/provider.h"

#include "zelcor/actions/action_data.h"
#include "zelcor/actions/enabler.h"
#include "zelcor/actions/helper.h"
#include "zelcor/actions/source.h"
#include "zelcor/actions/source_composite.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor_logging.h"

#include <QAction>

namespace Zelcor {
namespace Actions {

Provider::Provider(Sessions::SessionManagerBase* session, const Configuration::Config* config, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_Config(config)
{ }

Provider::~Provider() = default;

int Provider::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant Provider::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    Action* action = m_Rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The display role holds the numeric id, not a text, so a view has to find the label
        // itself.
        return int(action->getId());
    case ActionRole:
        return QVariant::fromValue(action);
    case EnabledRole:
        return action->isEnabled();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> Provider::roleNames() const
{
    // The inherited names are kept, so QML can still read the id through the display role.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ActionRole, "action");
    names.insert(EnabledRole, "actionEnabled");
    return names;
}

void Provider::setAcceptedActions(const QList<Action::Id>& ids, bool acceptedOrder)
{
    m_Accepted = ids;
    m_AcceptedOrder = acceptedOrder;
    refresh();
}

void Provider::setActionSource(Source* source)
{
    // Without this, later changes of the old source would go on refreshing the rows of the new
    // one.
    if (m_Source)
        disconnect(m_Source, nullptr, this, nullptr);
    m_Source = source;
    if (source) {
        connect(source, &Source::actionsChanged, this, &Provider::refresh);
        connect(source, &QObject::destroyed, this, &Provider::refresh);
    }
    refresh();
}

void Provider::setActionSource(QObject* source)
{
    // An object that is no Source ends like null: the current source is dropped and the rows are
    // emptied. The warning tells the two cases apart.
    auto* actionSource = qobject_cast<Source*>(source);
    if (source && !actionSource)
        ZELCOR_LOG_WARNING << source->metaObject()->className() << " is no action source";
    setActionSource(actionSource);
}

// The provider's own configuration wins over the session's. A null result is allowed, as Helper
// then treats each flag as set.
const Configuration::Config* Provider::getConfig() const
{
    if (m_Config)
        return m_Config;
    return m_Session ? m_Session->config() : nullptr;
}

Action* Provider::getAction(int row) const
{
    return row >= 0 && row < m_Rows.size() ? m_Rows.at(row) : nullptr;
}

Action* Provider::getActionById(int id) const
{
    return getAction(rowOf(id));
}

bool Provider::isActionAllowed(int id) const
{
    // Validity is tested first because Helper lets unknown ids through. The current source is not
    // asked, so an allowed action may still have no row.
    return Action::isValid(id) && m_Accepted.contains(Action::Id(id)) && Helper(getConfig()).isActionAvailable(id)
        && isEnabledByEnablers(Action::Id(id));
}

QList<Action::Id> Provider::getDefaultActions() const
{
    QList<Action::Id> ids;
    for (Action::Id id : { m_DefaultAction, m_DefaultCallAction }) {
        // An action that is both the default and the default call action is listed once, at the
        // first place.
        if (id != Action::NoAction && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

// False covers an id without a row, a disabled action and a refusal by run. True may also mean
// that the user is merely being asked for confirmation.
bool Provider::triggerAction(int id)
{
    Action* action = getActionById(id);
    return action && action->isEnabled() && action->trigger();
}

bool Provider::triggerDefaultAction()
{
    // The first default with an enabled row decides. If Chat is the default but disabled and Call
    // is the default call action, Call runs; if an enabled Chat fails, Call is not tried.
    for (Action::Id id : getDefaultActions()) {
        Action* action = getActionById(id);
        if (action && action->isEnabled())
            return action->trigger();
    }
    return false;
}

void Provider::setDefaultAction(Action::Id id)
{
    changeDefault(m_DefaultAction, id);
}

void Provider::setDefaultCallAction(Action::Id id)
{
    changeDefault(m_DefaultCallAction, id);
}

void Provider::changeDefault(Action::Id& member, Action::Id id)
{
    if (id == member)
        return;
    member = id;
    emit defaultActionsChanged();
}

void Provider::registerActionEnabler(Enabler* enabler)
{
    // A second registration would connect the same enabler twice, so it is ignored.
    if (!enabler || m_Enablers.contains(enabler))
        return;
    m_Enablers.append(enabler);
    connect(enabler, &Enabler::enable, this, &Provider::updateEnabled);
    connect(enabler, &QObject::destroyed, this, [this]() {
        // QPointer is already cleared when destroyed is emitted, so the dead enabler is found as a
        // null entry. The update after it lifts what that enabler was blocking.
        m_Enablers.removeAll(QPointer<Enabler>());
        updateEnabled();
    });
    updateEnabled();
}

void Provider::linkQAction(QAction* action, Action::Id id)
{
    if (!action || m_Links.contains(id, action))
        return;
    // Several QActions can be linked to one id. Entries whose QAction has been deleted are cleared
    // first, so they do not pile up.
    m_Links.remove(id, QPointer<QAction>());
    m_Links.insert(id, action);
    const QPointer<QAction> entry = action;
    connect(action, &QAction::triggered, this, [this, id, entry]() {
        // The property is an index into the action's sub-actions: 1 stands for the second choice.
        // A QAction without it triggers the action itself.
        const QVariant subAction = entry ? entry->property("SUBMENU_ACTION") : QVariant();
        if (!subAction.isValid()) {
            triggerAction(id);
            return;
        }
        // The entry stands for one of the action's choices; an index the action no longer
        // offers runs nothing.
        const Action* linked = getActionById(id);
        const QList<ActionData> choices = linked ? linked->getActionData().getSubActions() : QList<ActionData>();
        bool isIndex = false;
        // toInt returns 0 for text that is no number, which would pick the first choice, so
        // isIndex has to be checked as well.
        const int index = subAction.toInt(&isIndex);
        if (!isIndex || index < 0 || index >= choices.size()) {
            ZELCOR_LOG_WARNING << "Sub-action " << subAction.toString() << " of " << Action::enumToString(id)
                               << " is not offered";
            return;
        }
        // linked is not null here, since a missing action has no choices and no index would have
        // passed the check.
        if (linked->isEnabled())
            linked->trigger(choices.at(index));
    });
    // Gives the new QAction its state at once; it is disabled if the id has no row.
    updateLinks(id);
}

// The data is taken by value so that marking it confirmed leaves the action's own data untouched,
// and the next plain trigger asks again.
bool Provider::run(Action& action, ActionData data)
{
    // A local copy keeps the steps below on one source even if one of them leads to
    // setActionSource.
    const QPointer<Source> source = m_Source;
    if (!source) {
        ZELCOR_LOG_WARNING << "Action " << Action::enumToString(action.getId()) << " has no source";
        return false;
    }
    // With a call active, an unconfirmed Call stops here: the signal goes out, nothing is recorded
    // or started, and the result is still true. The second trigger, with Confirmed data, skips
    // this branch.
    if (data.getConfirmState() != ActionData::Confirmed && requiresConfirmation(action.getId())) {
        // Whoever asks the user triggers again with this data once the user agrees.
        data.setConfirmState(ActionData::Confirmed);
        emit actionConfirmationRequired(action, data, *source);
        return true;
    }
    // The three steps after recording check the id themselves and handle different ids, so at most
    // one of them acts. actionTriggered follows for each id, including those that listeners have
    // to carry out.
    record(data, *source);
    startCall(data, *source);
    startChat(data, *source);
    showProfile(data, *source);
    emit actionTriggered(data, *source);
    return true;
}

void Provider::startCall(const ActionData& data, Source& source) const
{
    const Action::Id id = data.getId();
    // Pulling a call over is a call to the server's call-pull code.
    if (id == Action::CallPull) {
        // A pull has no other party, so the source is not used. It goes out as an ordinary Call
        // and returns before the party is looked up below.
        Controllers::CommsSessionController* calls = m_Session ? m_Session->commsSessionController() : nullptr;
        const Simulation::Server* server = m_Session ? m_Session->server() : nullptr;
        const QString code = server ? server->behaviour().callPullCode() : QString();
        if (calls && !code.isEmpty())
            calls->createCall(code, int(Action::Call));
        else
            ZELCOR_LOG_WARNING << "No call-pull code from the server; nothing pulled";
        return;
    }
    if (id != Action::Call && id != Action::VideoCall && id != Action::QviCall)
        return;
    // On a session whose call runs, the call action ends that call; the video call action takes
    // a call that waits for video with video.
    if (auto* session = qobject_cast<Controllers::CommunicationSession*>(&source)) {
        MediaEngine::CallBasePtr* running = session->getCall();
        // A call that has ended does not count as running, so the action goes on and calls the
        // session's address again.
        if (id == Action::Call && running && !running->isEnded()) {
            running->close();
            return;
        }
        if (id == Action::VideoCall && session->videoToAnswer()) {
            running->accept();
            return;
        }
    }
    Controllers::CommsSessionController* calls = m_Session ? m_Session->commsSessionController() : nullptr;
    if (!calls)
        return;
    Source* party = &source;
    if (auto* composite = qobject_cast<SourceComposite*>(&source)) {
        // Just one party can be called. An empty composite or one with several parties starts
        // nothing, even if the data carries a chosen number.
        const QList<Source*> parties = composite->getSources();
        // A call with several parties at once is not simulated.
        if (parties.size() != 1) {
            ZELCOR_LOG_INFO << "Call action with " << parties.size() << " parties not started";
            return;
        }
        party = parties.first();
    }
    // A chosen number wins over the party's own address.
    const QString chosen = data.getContactPropertyType() > 0 ? data.getProperty().toString() : QString();
    // Data with a kind but an empty property, as callActions builds for the call itself, falls
    // back to the party's address; a choice with a number in its property calls that number.
    const QString address = chosen.isEmpty() ? party->getAddress() : chosen;
    if (!address.isEmpty())
        calls->createCall(address, int(id));
}

namespace {

// The chat address of one party: a contact's, or the other party's of a history entry.
QString chatAddressOf(Source* party)
{
    if (auto* contact = qobject_cast<Contacts::IContact*>(party))
        return contact->jid();
    if (auto* entry = qobject_cast<Models::TimelineEntry*>(party)) {
        // The address stored with the entry comes first; the contact is looked up only if there is
        // none. Without a contact the result is empty, which startChat skips.
        if (!entry->details().peerJid.isEmpty())
            return entry->details().peerJid;
        const Utils::SharedPointer<Contacts::IContact> contact = entry->getContact();
        return contact ? contact->jid() : QString();
    }
    return QString();
}

} // namespace

void Provider::startChat(const ActionData& data, Source& source) const
{
    // A session's chat action is the session's own business.
    if (data.getId() != Action::Chat || qobject_cast<Controllers::CommunicationSession*>(&source))
        return;
    Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (!comms)
        return;
    const auto* composite = qobject_cast<SourceComposite*>(&source);
    // A plain source is treated as a list of one, so single parties and composites share the loop
    // below.
    const QList<Source*> parties = composite ? composite->getSources() : QList<Source*> { &source };
    QStringList addresses;
    for (Source* party : parties) {
        const QString address = chatAddressOf(party);
        // Parties without a chat address are left out, and two with the same address count once.
        // Three parties, two sharing one address and one without, give a chat with a single
        // address.
        if (!address.isEmpty() && !addresses.contains(address))
            addresses.append(address);
    }
    if (addresses.isEmpty()) {
        ZELCOR_LOG_INFO << "Chat action without a chat address";
        return;
    }
    comms->openChat(addresses, true);
}

void Provider::showProfile(const ActionData& data, Source& source) const
{
    const Action::Id id = data.getId();
    Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if ((id != Action::ViewProfile && id != Action::EditProfile) || !comms)
        return;
    const auto* composite = qobject_cast<SourceComposite*>(&source);
    const QList<Source*> parties = composite ? composite->getSources() : QList<Source*> { &source };
    // A profile belongs to one party, so an empty or multiple selection shows nothing.
    if (parties.size() != 1)
        return;
    Contacts::IContact* contact = qobject_cast<Contacts::IContact*>(parties.first());
    // Holds a reference to the entry's contact until the card call returns, because contact itself
    // is a plain pointer that keeps nothing alive.
    Utils::SharedPointer<Contacts::IContact> stored;
    if (auto* entry = qobject_cast<Models::TimelineEntry*>(parties.first())) {
        stored = entry->getContact();
        contact = stored.data();
    }
    comms->showContactCard(contact, id == Action::EditProfile);
}

// Edits the rows in place instead of resetting the model, so Action objects whose id stays
// survive. From rows Chat, Call, Email and wanted Call, Chat, SendFile, the first loop removes
// Email; the second moves Call to the top, finds Chat in place and inserts SendFile at row 2.
void Provider::refresh()
{
    const QList<ActionData> wanted = wantedActions();
    // Going backwards keeps the numbers of the rows still to be checked unchanged after a removal.
    for (int row = m_Rows.size() - 1; row >= 0; --row) {
        const Action::Id id = m_Rows.at(row)->getId();
        const bool stays
            = std::any_of(wanted.begin(), wanted.end(), [id](const ActionData& data) { return data.getId() == id; });
        if (stays)
            continue;
        beginRemoveRows(QModelIndex(), row, row);
        Action* action = m_Rows.takeAt(row);
        endRemoveRows();
        // The action has left the model but may still be in use up the stack, for instance if its
        // own trigger led here. Hence it is disabled now and deleted later.
        action->setEnabled(false);
        action->deleteLater();
        // The row is gone by now, so the lookup finds nothing and the linked QActions are
        // disabled.
        updateLinks(id);
    }
    // Rows before `i` hold wanted[0..i-1], so a wanted action is either at `i`, further down, or new.
    for (int i = 0; i < wanted.size(); ++i) {
        const int row = rowOf(wanted.at(i).getId());
        if (row < 0) {
            auto* action = new Action(this, wanted.at(i), this);
            // Set before the insertion, so that views see the right state from the start without a
            // dataChanged.
            action->setEnabled(isEnabledByEnablers(action->getId()));
            beginInsertRows(QModelIndex(), i, i);
            m_Rows.insert(i, action);
            endInsertRows();
            updateLinks(action->getId());
            continue;
        }
        if (row > i) {
            // Settled rows lie before i, so a move goes upwards, where beginMoveRows and
            // QList::move take the same target. A downward move would need the target plus one in
            // beginMoveRows.
            beginMoveRows(QModelIndex(), row, row, QModelIndex(), i);
            m_Rows.move(row, i);
            endMoveRows();
        }
        // A kept action can have new data, such as other number choices. No dataChanged is
        // emitted, so code that copied the old data has to fetch it again.
        m_Rows.at(i)->setActionData(wanted.at(i));
    }
    // Kept rows were not checked against the enablers above, so this brings them up to date.
    updateEnabled();
}

QList<ActionData> Provider::wantedActions()
{
    const QList<ActionData> offered = m_Source ? m_Source->getActions() : QList<ActionData>();
    const Helper helper(getConfig());
    QList<ActionData> wanted;
    auto take = [&](const ActionData& data) {
        const Action::Id id = data.getId();
        const bool listed
            = std::any_of(wanted.begin(), wanted.end(), [id](const ActionData& other) { return other.getId() == id; });
        // The first data for an id wins and later ones are dropped. Ids are therefore unique among
        // the rows, which rowOf and the matching in refresh depend on.
        if (!listed && m_Accepted.contains(id) && helper.isActionAvailable(id))
            wanted.append(data);
    };
    // With Call, Chat accepted and Chat, Email, Call offered, the accepted order gives Call, Chat
    // and the source's order gives Chat, Call. Email is dropped in both.
    if (m_AcceptedOrder) {
        for (Action::Id id : m_Accepted) {
            for (const ActionData& data : offered) {
                if (data.getId() == id) {
                    take(data);
                    break;
                }
            }
        }
    } else {
        for (const ActionData& data : offered)
            take(data);
    }
    return wanted;
}

int Provider::rowOf(int id) const
{
    for (int row = 0; row < m_Rows.size(); ++row) {
        if (m_Rows.at(row)->getId() == id)
            return row;
    }
    return -1;
}

void Provider::updateEnabled()
{
    for (int row = 0; row < m_Rows.size(); ++row) {
        Action* action = m_Rows.at(row);
        const bool enabled = isEnabledByEnablers(action->getId());
        // Unchanged rows are skipped, so views and linked QActions hear of real changes only.
        if (enabled == action->isEnabled())
            continue;
        // The action changes before dataChanged goes out, because views read the new state from it
        // in response.
        action->setEnabled(enabled);
        emit dataChanged(index(row), index(row), { EnabledRole });
        updateLinks(action->getId());
    }
}

bool Provider::isEnabledByEnablers(Action::Id id) const
{
    // One refusal is enough to disable an action, and without enablers it is enabled. Entries can
    // be null once their enabler has been deleted.
    for (const QPointer<Enabler>& enabler : m_Enablers) {
        if (enabler && !enabler->isEnabled(id))
            return false;
    }
    return true;
}

bool Provider::requiresConfirmation(Action::Id id) const
{
    // One enabler asking for confirmation is enough, whatever the others say.
    for (const QPointer<Enabler>& enabler : m_Enablers) {
        if (enabler && enabler->requiresConfirmation(id))
            return true;
    }
    return false;
}

void Provider::updateLinks(Action::Id id)
{
    const Action* action = getActionById(id);
    // An id without a row counts as disabled, so a linked menu entry greys out when the source
    // stops offering the action.
    const bool enabled = action && action->isEnabled();
    for (const QPointer<QAction>& linked : m_Links.values(id)) {
        if (linked)
            linked->setEnabled(enabled);
    }
}

void Provider::record(const ActionData& data, const Source& source) const
{
    Simulation::Server* server = m_Session ? m_Session->server() : nullptr;
    // Without a server nothing is recorded, but run carries on with the action.
    if (!server)
        return;
    server->recorder()->record(QStringLiteral("action triggered"),
        { { QStringLiteral("id"), int(data.getId()) }, { QStringLiteral("action"), Action::enumToString(data.getId()) },
            { QStringLiteral("source"), source.getAddress() } });
}

} // namespace Actions
} // namespace Zelcor
