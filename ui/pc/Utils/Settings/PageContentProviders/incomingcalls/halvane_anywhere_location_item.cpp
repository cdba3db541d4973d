/*
 * Keeps the values of one location line and announces their changes. Setters other than
 * setPhoneNumber go through store, which drops an equal value, so a line bound both ways settles
 * instead of echoing. useDataFromLocation feeds a core location through these same setters. The
 * link to that location is separate from the values: event takes it from the dynamic property and
 * boundLocation hands it out.
 */
#include "Utils/Settings/PageContentProviders/incomingcalls/halvane_anywhere_location_item.h"

#include "Utils/app_logging.h"
#include "zelcor/controllers/morv_location.h"

#include <QEvent>
#include <QVariant>

namespace Utils {
namespace Settings {

using Zelcor::Controllers::MorvLocation;

namespace {

template <typename Value, typename Signal>
void store(HalvaneAnywhereLocationItem* item, Value& field, const Value& value, Signal signal)
{
    if (field == value)
        return;
    // Written before the signal goes out, so that a slot calling the getter already sees the new
    // value.
    field = value;
    emit(item->*signal)(value);
}

} // namespace

HalvaneAnywhereLocationItem::HalvaneAnywhereLocationItem(
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::HalvaneAnywhereLocation, provider, textId, parent)
{ }

void HalvaneAnywhereLocationItem::setActive(bool active)
{
    store(this, m_Active, active, &HalvaneAnywhereLocationItem::activeChanged);
}

void HalvaneAnywhereLocationItem::setPhoneNumber(const QString& phoneNumber)
{
    // Emptying a line always counts: it asks to delete the location or clears the new line's error.
    if (m_PhoneNumber == phoneNumber && !phoneNumber.isEmpty())
        return;
    m_PhoneNumber = phoneNumber;
    emit phoneNumberChanged(m_PhoneNumber);
}

void HalvaneAnywhereLocationItem::setDescription(const QString& description)
{
    store(this, m_Description, description, &HalvaneAnywhereLocationItem::descriptionChanged);
}

void HalvaneAnywhereLocationItem::setDontDivertCalls(bool dontDivertCalls)
{
    store(this, m_DontDivertCalls, dontDivertCalls, &HalvaneAnywhereLocationItem::dontDivertCallsChanged);
}

void HalvaneAnywhereLocationItem::setAnswerConfirmation(bool answerConfirmation)
{
    store(this, m_AnswerConfirmation, answerConfirmation, &HalvaneAnywhereLocationItem::answerConfirmationChanged);
}

void HalvaneAnywhereLocationItem::setCallControl(bool callControl)
{
    store(this, m_CallControl, callControl, &HalvaneAnywhereLocationItem::callControlChanged);
}

void HalvaneAnywhereLocationItem::setAllowExpansion(bool allowExpansion)
{
    store(this, m_AllowExpansion, allowExpansion, &HalvaneAnywhereLocationItem::allowExpansionChanged);
}

// A location that differs from the line only in its description emits descriptionChanged alone,
// unless its number is empty, which is announced again. allowExpansion stays as it is.
void HalvaneAnywhereLocationItem::useDataFromLocation(MorvLocation* location)
{
    ASSERT_RETURN(location);
    setActive(location->getActive());
    setPhoneNumber(location->getPhoneNumber());
    setDescription(location->getDescription());
    setDontDivertCalls(location->getUseDiversionInhibitor());
    setAnswerConfirmation(location->getAnswerConfirmationRequired());
    setCallControl(location->getHalvaneCallControl());
}

MorvLocation* HalvaneAnywhereLocationItem::boundLocation() const
{
    // Null once the location is destroyed, and also when the property held an object of another
    // class.
    return qobject_cast<MorvLocation*>(m_BoundLocation.data());
}

bool HalvaneAnywhereLocationItem::event(QEvent* event)
{
    // Qt sends this event after the property has changed, so property() reads the new binding; a
    // removed property gives null and unbinds the line.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == locationProperty())
        m_BoundLocation = property(locationProperty()).value<QObject*>();
    return SettingsItem::event(event);
}

} // namespace Settings
} // namespace Utils
