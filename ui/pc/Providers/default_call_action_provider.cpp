/*
 * Holds up to three checkable choices for the default call action and the one core action id
 * selected among them. The constructor makes the choices for indexes 0 to 2; initialize asks the
 * actions provider which kinds are offered, drops the others and picks a selection. getMenu shows
 * what remains, and a click runs actionTriggered, which updates the selection, signals a change
 * and lets setSelectedAction redo the check marks and write the user setting. initialize has to
 * run before getMenu, because until then all three choices count as offered.
 */
#include "Providers/default_call_action_provider.h"

#include "Providers/accepted_actions.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/provider.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QMenu>

namespace Providers {
namespace {

using CoreId = Zelcor::Actions::Action;

// The index that never holds a choice.
constexpr int noIndex = 3;
// The order the choices fall back in when the stored one is not offered.
const CoreId::Id fallbackOrder[] = { CoreId::Call, CoreId::QviCall, CoreId::VideoCall };

} // namespace

DefaultCallActionProvider::DefaultCallActionProvider(QObject* parent)
    : Zelcor::Actions::Source(parent)
    , m_AcceptedActions({ CoreId::Call, CoreId::VideoCall, CoreId::QviCall })
{
    for (int index = 0; index < noIndex; ++index)
        addAction(index, new QAction(this));
}

DefaultCallActionProvider::~DefaultCallActionProvider()
{
    // The menu has no parent, so nothing else would delete it. The actions are children of this
    // object; deleted here, they leave its child list before QObject's destructor walks it.
    delete m_Menu.data();
    delete m_Provider;
    qDeleteAll(m_Actions);
}

QList<Zelcor::Actions::ActionData> DefaultCallActionProvider::getActions()
{
    return offeredActions(m_AcceptedActions);
}

// An id outside the three kinds gives noIndex, a key m_Actions never holds, so a lookup with it
// comes back null.
int DefaultCallActionProvider::indexOf(int coreId)
{
    switch (coreId) {
    case CoreId::Call:
        return 0;
    case CoreId::QviCall:
        return 1;
    case CoreId::VideoCall:
        return 2;
    default:
        return noIndex;
    }
}

QString DefaultCallActionProvider::textOf(int index)
{
    switch (index) {
    case 0:
        return tr("Call");
    case 1:
        return tr("Call from Phone");
    case 2:
        return tr("Video Call");
    default:
        return QString();
    }
}

// Takes ownership of the action and deletes the one held at that index before, which invalidates
// pointers getChoice returned for it.
QAction* DefaultCallActionProvider::addAction(int index, QAction* action)
{
    delete m_Actions.take(index);
    action->setCheckable(true);
    action->setChecked(false);
    m_Actions.insert(index, action);
    action->setText(textOf(index));
    CHECKED_CONNECT(action, &QAction::triggered, this, &DefaultCallActionProvider::actionTriggered);
    return action;
}

void DefaultCallActionProvider::initialize(Factory* factory)
{
    ASSERT_RETURN(factory);
    m_Session = factory->getSessionManager();
    Zelcor::Actions::Provider* provider = factory->createActionsProvider(this, true, nullptr);
    // The comparison keeps the provider alive if the factory hands back the one already held.
    if (provider != m_Provider) {
        delete m_Provider;
        m_Provider = provider;
    }
    m_Provider->setAcceptedActions(m_AcceptedActions, true);
    m_Provider->setActionSource(this);

    QList<int> acceptable;
    for (CoreId::Id id : fallbackOrder) {
        const int index = indexOf(id);
        QAction* choice = m_Actions.value(index, nullptr);
        if (m_Provider->getActionById(id)) {
            m_Provider->linkQAction(choice, id);
            if (choice)
                acceptable.append(id);
        } else if (choice) {
            // A kind the session does not offer stays out for good.
            m_Actions.remove(index);
            choice->deleteLater();
        }
    }
    LOG_OTHER << "Acceptable actions count: " << acceptable.size();

    const Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
    const int stored = userSettings.value(Zelcor::Setting::Keys::DefaultCallAction, int(CoreId::Call), false).toInt();
    // With a stored video call and only Call and QviCall offered, acceptable is { Call, QviCall }
    // and Call is selected; with nothing offered the selection is NoAction.
    m_SelectedAction = acceptable.contains(stored) ? stored : acceptable.value(0, NoAction);
    LOG_DEBUG << "Selecting default action to be: " << m_SelectedAction;
    emit defaultCallActionChanged(m_SelectedAction);
}

void DefaultCallActionProvider::updateTexts()
{
    if (!m_Menu)
        return;
    m_Menu->setTitle(tr("Dialing Service"));
    for (auto it = m_Actions.constBegin(); it != m_Actions.constEnd(); ++it)
        it.value()->setText(textOf(it.key()));
}

void DefaultCallActionProvider::actionTriggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    ASSERT_RETURN(action);
    int chosen = m_SelectedAction;
    // Finds the index by the action pointer; an action that is no longer in the map gives noIndex
    // and leaves the selection as it was.
    switch (m_Actions.key(action, noIndex)) {
    case 0:
        chosen = CoreId::Call;
        break;
    case 1:
        chosen = CoreId::QviCall;
        break;
    case 2:
        chosen = CoreId::VideoCall;
        break;
    default:
        break;
    }
    if (chosen != m_SelectedAction) {
        m_SelectedAction = chosen;
        emit defaultCallActionChanged(chosen);
    }
    // A clicked checkable entry unchecked itself; the choice is checked again.
    setSelectedAction();
}

void DefaultCallActionProvider::setSelectedAction()
{
    for (QAction* action : qAsConst(m_Actions))
        action->setChecked(false);
    // Without a menu the marks are only cleared and nothing is stored, so a fallback picked by
    // initialize is not written before getMenu has built the menu.
    if (!m_Menu || m_SelectedAction == NoAction)
        return;
    if (QAction* selected = m_Actions.value(indexOf(m_SelectedAction), nullptr))
        selected->setChecked(true);
    Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
        .setValue(Zelcor::Setting::Keys::DefaultCallAction, m_SelectedAction);
}

QMenu* DefaultCallActionProvider::getMenu()
{
    if (m_Menu)
        return m_Menu.data();
    m_Menu = new QMenu;
    m_Menu->setTitle(tr("Dialing Service"));
    int count = 0;
    for (int index = 0; index < noIndex; ++index) {
        if (QAction* choice = m_Actions.value(index, nullptr)) {
            m_Menu->addAction(choice);
            ++count;
        }
    }
    // The choices belong to this object, so deleting the menu below leaves them intact, and it
    // clears the QPointer that the check at the top tests.
    if (count > 1) {
        setSelectedAction();
        return m_Menu.data();
    }
    // Nothing to choose between; the next call tries again.
    delete m_Menu.data();
    return nullptr;
}

} // namespace Providers
