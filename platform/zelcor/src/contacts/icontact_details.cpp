#include "zelcor/contacts/icontact.h"

#include "zelcor/presence/presence_data.h"

namespace Zelcor {
namespace Contacts {

void IContact::setKey(const QString& key)
{
    m_Key = key;
}

void IContact::setFieldValue(int field, const QVariant& value)
{
    m_Fields.insert(field, value);
}

void IContact::setNumberType(int type)
{
    m_NumberType = type;
}

Presence::PresenceData* IContact::getPresenceData() const
{
    return m_PresenceData.data();
}

void IContact::setPresenceData(Presence::PresenceData* presence)
{
    m_PresenceData = presence;
}

} // namespace Contacts
} // namespace Zelcor
