/*
 * Holds a group's name and the states its views follow. Each setter ignores an equal value and
 * otherwise stores before it signals, so a slot reads the new state and one that sets the same
 * value again causes no loop.
 */
#include "zelcor/contacts/igroup.h"
#include "zelcor/contacts/group_impl.h"

namespace Zelcor {
namespace Contacts {

IGroup::IGroup(int id, const QString& name, QObject* parent)
    : Actions::Source(parent)
    , m_Id(id)
    , m_Name(name)
{ }

void IGroup::setName(const QString& name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    emit nameChanged(name);
}

void IGroup::setOpen(bool open)
{
    if (open == m_Open)
        return;
    m_Open = open;
    emit isOpenChanged(open);
}

void IGroup::setSearching(bool searching)
{
    if (searching == m_Searching)
        return;
    m_Searching = searching;
    emit searchingChanged(searching);
}

void IGroup::setQValue(int value)
{
    if (value == m_QValue)
        return;
    m_QValue = value;
    emit qValueChanged();
}

// The group starts with an empty name, so giving it a real one through setName() is announced as a
// change.
GroupImpl::GroupImpl(int id, const Configuration::Config* config, QObject* parent)
    : IGroup(id, QString(), parent)
    , m_Config(config)
{ }

} // namespace Contacts
} // namespace Zelcor
