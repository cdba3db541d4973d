/*
 * An action pairs one ActionData with the provider that runs it. Triggering checks that the data
 * belongs to this action and that the action is enabled, then hands both to Provider::run, which
 * does the work and decides the result. The static predicates classify bare integer ids, so
 * enablers and providers can ask about an id without holding an action.
 */
#include "zelcor/actions/action.h"

#include "utils/enum_names.h"
#include "zelcor/actions/provider.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace Actions {

Action::Action(Provider* provider, const ActionData& data, QObject* parent)
    : QObject(parent)
    , m_Provider(provider)
    , m_Data(std::make_unique<ActionData>(data))
{ }

Action::~Action() = default;

QString Action::enumToString(Id id)
{
    return Utils::enumName<Id>(id);
}

bool Action::isValid(int id)
{
    return id != NoAction && Utils::isEnumValue<Id>(id);
}

bool Action::isCommunicationAction(int id)
{
    switch (id) {
    case AnswerCall:
    case AnswerCallFromPhone:
    case Chat:
    case Call:
    case VideoCall:
    case QviCall:
    case Webcollab:
    case JoinRoom:
    case InviteToMyRoom:
    case JoinHangout:
    case CallParkRetrieve:
    case CallParkRetrieveQvi:
    case CallPull:
    case TestCall:
        return true;
    default:
        return false;
    }
}

bool Action::isContactCardAction(int id)
{
    return id == ViewOstrel || id == HideOstrel || id == ViewProfile || id == EditProfile;
}

Action::Id Action::getId() const
{
    return m_Data->getId();
}

Provider* Action::getProvider() const
{
    return m_Provider;
}

ActionData Action::getActionData() const
{
    return *m_Data;
}

bool Action::trigger() const
{
    return trigger(*m_Data);
}

bool Action::trigger(const ActionData& data) const
{
    // An action runs data of its own id only: a Call action accepts one of its number choices,
    // which carry the id Call too, but refuses data for VideoCall.
    if (data.getId() != getId()) {
        ZELCOR_LOG_WARNING << "Action " << enumToString(getId()) << " refused the data of "
                           << enumToString(data.getId());
        return false;
    }
    // Provider::refresh disables a dropped action before its deferred deletion, so someone who
    // still holds a pointer and triggers it ends here.
    if (!m_Enabled || !m_Provider) {
        ZELCOR_LOG_INFO << "Action " << enumToString(getId()) << " is not enabled";
        return false;
    }
    // The cast is needed because run takes a non-const Action, which it passes on in
    // actionConfirmationRequired.
    return m_Provider->run(const_cast<Action&>(*this), data);
}

void Action::setContactPropertyType(int type)
{
    m_Data->setContactPropertyType(type);
}

void Action::linkQAction(QAction* action) const
{
    if (m_Provider)
        m_Provider->linkQAction(action, getId());
}

void Action::setEnabled(bool enabled)
{
    // The signal goes out on a real change only, and after the member is set, so slots run with
    // the new state already stored.
    if (enabled == m_Enabled)
        return;
    m_Enabled = enabled;
    emit this->enabled(enabled);
}

void Action::setActionData(const ActionData& data)
{
    *m_Data = data;
}

} // namespace Actions
} // namespace Zelcor
