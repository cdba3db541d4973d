#pragma once
// Keeps one named property of a target object equal to a notifier's reading: writes it at once
// and again on every change the notifier announces. Without a notifier it writes a fixed value
// each time setProperty() runs. The setter is a child of the target and dies with it.

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Zelcor {
namespace Utils {

class PropertyNotifier;

class PropertySetter : public QObject
{
    Q_OBJECT
public:
    PropertySetter(QObject* target, const char* property, const PropertyNotifier* notifier);
    PropertySetter(const PropertyNotifier* notifier, QObject* target, const char* property);
    // A fixed value, written by setProperty() until a notifier is given.
    PropertySetter(QObject* target, const char* property, const QVariant& value);

    // Follows `notifier` from now on (null: back to the fixed value) and writes its reading at once.
    void setNotifier(const PropertyNotifier* notifier);

public slots:
    // Writes the notifier's reading, or the fixed value without a notifier.
    void setProperty();

private:
    QVariant currentValue() const;

    QPointer<QObject> m_Target;
    QByteArray m_Property;
    QVariant m_Value;
    QPointer<const PropertyNotifier> m_Notifier;
    QMetaObject::Connection m_Connection;
};

} // namespace Utils
} // namespace Zelcor
