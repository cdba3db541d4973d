#pragma once
// Watches one named property of an object, through the property's notify signal, and announces
// every change as a bool, an object and a text. A chained notifier watches the property of
// whatever object its parent notifier currently holds, and follows that object as it is replaced.
//
// Every announced value is read through the virtual getters, so a subclass that computes its
// reading (a predicate over the watched value) announces the computed value.

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Zelcor {
namespace Utils {

class PropertyNotifier : public QObject
{
    Q_OBJECT
public:
    // Watches `property` of `object` (null: watches nothing until setProvider).
    PropertyNotifier(const QObject* object, const char* property, QMetaType::Type type, QObject* parent = nullptr);
    // Watches `property` of the object `parentNotifier` holds; dies with the parent notifier.
    PropertyNotifier(const PropertyNotifier* parentNotifier, const char* property, QMetaType::Type type);

    // Replaces the watched object and announces the new reading.
    void setProvider(const QObject* object);
    const QObject* getProvider() const { return m_Object; }
    QByteArray propertyName() const { return m_Property; }
    QMetaType::Type propertyType() const { return m_Type; }

    // Re-reads and announces whenever `other` announces a change.
    void connectNotifier(const PropertyNotifier* other);

    // The watched value in the notifier's type; invalid without an object or property.
    virtual QVariant getAsVariant() const;
    virtual QObject* getAsObject() const;
    virtual QString getAsString() const;
    virtual int getAsInt() const;
    // An object reads true when it exists, a text when it is not empty, anything else as QVariant does.
    virtual bool getAsBool() const;

signals:
    void changed(bool value);
    void changed(QObject* value);
    void changed(const QString& value);

private slots:
    void onPropertyChanged();

private:
    void watch(const QObject* object);
    void onParentChanged();

    QPointer<const QObject> m_Object;
    QByteArray m_Property;
    QMetaType::Type m_Type;
    QMetaObject::Connection m_NotifyConnection;
    QMetaObject::Connection m_DestroyedConnection;
};

} // namespace Utils
} // namespace Zelcor
