#pragma once
// One call-forwarding row of the Incoming Calls page (always, when busy, when no answer, when not
// reachable): its state, the number calls go to and, where the service has one, the ring count.
// Every value is read from the service object and every edit goes to it at once; the row shows
// a new value only when the object announces it.

#include "Utils/Settings/settings_item.h"
#include "zelcor/services/call_settings_object.h"

#include <QPointer>

namespace Utils {
namespace Settings {

class CallForwardingItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ getActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString forwardToPhoneNumber READ getForwardToPhoneNumber WRITE setForwardToPhoneNumber NOTIFY
            forwardToPhoneNumberChanged)
    Q_PROPERTY(bool useNumberOfRings READ getUseNumberOfRings CONSTANT)
    Q_PROPERTY(QString numberOfRings READ getNumberOfRings WRITE setNumberOfRings NOTIFY numberOfRingsChanged)
public:
    CallForwardingItem(Zelcor::Services::CallSettingsObject* object, PageContentProvider* provider,
        SettingsItemTextId::Value textId, QObject* parent);

    Zelcor::Services::CallSettingsObject* callSettingsObject() const { return m_Object; }

    // Without an object: false, empty, no ring row; writes are dropped.
    bool getActive() const;
    QString getForwardToPhoneNumber() const;
    bool getUseNumberOfRings() const;
    QString getNumberOfRings() const;

    void setActive(bool active);
    void setForwardToPhoneNumber(const QString& number);
    // A text that is not a number sends 0.
    void setNumberOfRings(const QString& rings);

signals:
    void activeChanged(bool active);
    void forwardToPhoneNumberChanged(const QString& forwardToPhoneNumber);
    void numberOfRingsChanged(const QString& numberOfRings);

private:
    QPointer<Zelcor::Services::CallSettingsObject> m_Object;
};

} // namespace Settings
} // namespace Utils
