#include "notificationmanager.h"

#include "Providers/provider_factory.h"

NotificationManager::NotificationManager(QObject* parent)
    : QObject(parent)
{ }

void NotificationManager::setProvidersFactory(Providers::Factory* factory)
{
    m_Factory = factory;
}

void NotificationManager::removeNotifications()
{ }
