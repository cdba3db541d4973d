/*
 * Watches one named property of an object and announces its value as a bool, an object and a
 * string. watch() ties the notifier to the property's notify signal and to the object's
 * destruction; both lead to onPropertyChanged(), which reads the property anew because no value is
 * cached. A chained notifier watches the object that its parent's property holds, so a path of
 * several properties keeps following when an object in the middle is replaced.
 */
#include "zelcor/utils/property_notifier.h"

#include "zelcor_logging.h"

#include <QMetaProperty>

namespace Zelcor {
namespace Utils {

PropertyNotifier::PropertyNotifier(const QObject* object, const char* property, QMetaType::Type type, QObject* parent)
    : QObject(parent)
    , m_Property(property)
    , m_Type(type)
{
    watch(object);
}

PropertyNotifier::PropertyNotifier(const PropertyNotifier* parentNotifier, const char* property, QMetaType::Type type)
    // The chained notifier belongs to its parent: it makes no sense without it.
    : QObject(const_cast<PropertyNotifier*>(parentNotifier))
    , m_Property(property)
    , m_Type(type)
{
    if (!parentNotifier) {
        ZELCOR_LOG_WARNING << "Chained notifier for \"" << m_Property << "\" without a parent notifier";
        return;
    }
    watch(parentNotifier->getAsObject());
    // onParentChanged() finds the parent through sender(), so it does its work only when called by
    // this signal.
    connect(parentNotifier, qOverload<QObject*>(&PropertyNotifier::changed), this, &PropertyNotifier::onParentChanged);
}

void PropertyNotifier::setProvider(const QObject* object)
{
    // The new object is in place before the announcement, which goes out even if the value is the
    // same as before.
    watch(object);
    onPropertyChanged();
}

void PropertyNotifier::connectNotifier(const PropertyNotifier* other)
{
    if (other)
        connect(other, qOverload<bool>(&PropertyNotifier::changed), this, &PropertyNotifier::onPropertyChanged);
}

QVariant PropertyNotifier::getAsVariant() const
{
    if (!m_Object)
        return QVariant();
    QVariant value = m_Object->property(m_Property.constData());
    // An invalid value stays invalid instead of being converted to a default. With UnknownType or
    // QVariant as the declared type the value passes through as it is.
    if (value.isValid() && m_Type != QMetaType::UnknownType && m_Type != QMetaType::QVariant
        && value.userType() != int(m_Type))
        value.convert(int(m_Type));
    return value;
}

QObject* PropertyNotifier::getAsObject() const
{
    return getAsVariant().value<QObject*>();
}

QString PropertyNotifier::getAsString() const
{
    return getAsVariant().toString();
}

int PropertyNotifier::getAsInt() const
{
    return getAsVariant().toInt();
}

bool PropertyNotifier::getAsBool() const
{
    const QVariant value = getAsVariant();
    // The declared type decides what counts as true. A string is true when it is not empty, so "0"
    // and "false" are true here, whereas QVariant's own toBool() would make them false.
    if (m_Type == QMetaType::QObjectStar)
        return value.value<QObject*>() != nullptr;
    if (m_Type == QMetaType::QString)
        return !value.toString().isEmpty();
    return value.toBool();
}

void PropertyNotifier::onPropertyChanged()
{
    // All three overloads go out on each change, so a listener may connect to just the one whose
    // type it needs.
    emit changed(getAsBool());
    emit changed(getAsObject());
    emit changed(getAsString());
}

void PropertyNotifier::onParentChanged()
{
    const auto* parentNotifier = qobject_cast<const PropertyNotifier*>(sender());
    if (parentNotifier)
        setProvider(parentNotifier->getAsObject());
}

void PropertyNotifier::watch(const QObject* object)
{
    // The old connections go first; otherwise an object that was replaced would still trigger
    // announcements.
    disconnect(m_NotifyConnection);
    disconnect(m_DestroyedConnection);
    m_Object = object;
    if (!object)
        return;
    // A destroyed object reads as none; its last notify signal must not reach a dangling pointer.
    m_DestroyedConnection = connect(object, &QObject::destroyed, this, [this]() {
        m_Object = nullptr;
        onPropertyChanged();
    });
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(m_Property.constData());
    if (index < 0) {
        ZELCOR_LOG_WARNING << meta->className() << " has no property \"" << m_Property << "\"";
        return;
    }
    const QMetaProperty property = meta->property(index);
    if (!property.hasNotifySignal())
        return; // a constant property: read once, never announced
    // The notify signal is known only by its index, so the slot is looked up by its text as well.
    // Renaming onPropertyChanged() or giving it parameters breaks this without a compile error.
    const int slot = metaObject()->indexOfSlot("onPropertyChanged()");
    m_NotifyConnection = QMetaObject::connect(object, property.notifySignalIndex(), this, slot);
}

} // namespace Utils
} // namespace Zelcor
