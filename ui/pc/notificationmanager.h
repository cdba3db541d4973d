#pragma once
// The stack of desktop notification popups at the screen corner.

#include <QObject>
#include <QPointer>

namespace Providers {
class Factory;
}

class NotificationManager : public QObject
{
    Q_OBJECT
public:
    explicit NotificationManager(QObject* parent = nullptr);

    // The factory whose actions the popups offer.
    void setProvidersFactory(Providers::Factory* factory);

public slots:
    // Closes every popup of the stack.
    void removeNotifications();

private:
    QPointer<Providers::Factory> m_Factory;
};
