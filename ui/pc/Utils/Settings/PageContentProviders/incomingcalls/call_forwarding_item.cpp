/*
 * Presents a call settings object as a settings item: reads and writes go straight through to the
 * object, and its change signals are passed on as the item's own. The item keeps no copy of the
 * values. The ring count is a number in the object and text in the item, so it is converted both
 * ways.
 */
#include "Utils/Settings/PageContentProviders/incomingcalls/call_forwarding_item.h"

#include "Utils/app_logging.h"
#include "zelcor/services/call_settings_object.h"

namespace Utils {
namespace Settings {

using Zelcor::Services::CallSettingsObject;

CallForwardingItem::CallForwardingItem(
    CallSettingsObject* object, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::CallForwarding, provider, textId, parent)
    , m_Object(object)
{
    // Without an object the item still works: getters return false or an empty string, and setters
    // do nothing.
    if (!object)
        return;
    CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, this, &CallForwardingItem::activeChanged);
    CHECKED_CONNECT(object, &CallSettingsObject::forwardToPhoneNumberChanged, this,
        &CallForwardingItem::forwardToPhoneNumberChanged);
    CHECKED_CONNECT(object, &CallSettingsObject::numberOfRingsChanged, this,
        [this](int rings) { emit numberOfRingsChanged(QString::number(rings)); });
}

bool CallForwardingItem::getActive() const
{
    return m_Object && m_Object->getActive();
}

QString CallForwardingItem::getForwardToPhoneNumber() const
{
    return m_Object ? m_Object->getForwardToPhoneNumber() : QString();
}

// A negative count means that rings aren't used: -1 gives false, while 0 gives true.
bool CallForwardingItem::getUseNumberOfRings() const
{
    return m_Object && m_Object->getNumberOfRings() >= 0;
}

QString CallForwardingItem::getNumberOfRings() const
{
    return m_Object ? QString::number(m_Object->getNumberOfRings()) : QString();
}

void CallForwardingItem::setActive(bool active)
{
    if (m_Object)
        m_Object->setActive(active);
}

void CallForwardingItem::setForwardToPhoneNumber(const QString& number)
{
    if (m_Object)
        m_Object->setForwardToPhoneNumber(number);
}

void CallForwardingItem::setNumberOfRings(const QString& rings)
{
    // Text that isn't a whole number turns into 0.
    if (m_Object)
        m_Object->setNumberOfRings(rings.toInt());
}

} // namespace Settings
} // namespace Utils
