/*
 * Writes a property of a target object from a fixed value or from the current reading of a
 * notifier. A notifier's value is written as soon as it is set and again whenever it announces a
 * change; a fixed value is written when setProperty() is called. The setter is a child of its
 * target and is deleted with it.
 */
#include "zelcor/utils/property_setter.h"

#include "zelcor/utils/property_notifier.h"
#include "zelcor_logging.h"

#include <QMetaProperty>

namespace Zelcor {
namespace Utils {

PropertySetter::PropertySetter(QObject* target, const char* property, const PropertyNotifier* notifier)
    : PropertySetter(target, property, QVariant())
{
    // With a null notifier nothing is written, and the stored value stays an empty QVariant.
    setNotifier(notifier);
}

PropertySetter::PropertySetter(const PropertyNotifier* notifier, QObject* target, const char* property)
    : PropertySetter(target, property, notifier)
{ }

PropertySetter::PropertySetter(QObject* target, const char* property, const QVariant& value)
    : QObject(target)
    , m_Target(target)
    , m_Property(property)
    , m_Value(value)
{
    if (!target)
        ZELCOR_LOG_WARNING << "Property setter for \"" << m_Property << "\" without a target";
}

void PropertySetter::setNotifier(const PropertyNotifier* notifier)
{
    // Passing null ends the link: the target keeps what was last written, and a later
    // setProperty() uses m_Value.
    disconnect(m_Connection);
    m_Notifier = notifier;
    if (notifier) {
        // The bool overload is only the trigger. Its argument is dropped, and setProperty() reads
        // the value in the type the target needs.
        m_Connection
            = connect(notifier, qOverload<bool>(&PropertyNotifier::changed), this, &PropertySetter::setProperty);
        setProperty();
    }
}

void PropertySetter::setProperty()
{
    if (!m_Target)
        return;
    // Qt also returns false for a property the class does not declare, although it then stores the
    // value as a dynamic property.
    if (!m_Target->setProperty(m_Property.constData(), currentValue()))
        ZELCOR_LOG_WARNING << m_Target->metaObject()->className() << " refused \"" << m_Property << "\"";
}

QVariant PropertySetter::currentValue() const
{
    if (!m_Notifier)
        return m_Value;
    // The reading that fits the target's property, so a notifier's computed readings arrive.
    const QMetaObject* meta = m_Target->metaObject();
    const int index = meta->indexOfProperty(m_Property.constData());
    const int type = index < 0 ? QMetaType::UnknownType : meta->property(index).userType();
    switch (type) {
    case QMetaType::Bool:
        return m_Notifier->getAsBool();
    case QMetaType::Int:
        return m_Notifier->getAsInt();
    case QMetaType::QString:
        return m_Notifier->getAsString();
    case QMetaType::QObjectStar:
        return QVariant::fromValue(m_Notifier->getAsObject());
    default:
        return m_Notifier->getAsVariant();
    }
}

} // namespace Utils
} // namespace Zelcor
