#include "Providers/default_call_action_provider.h"

#include "Providers/provider_factory.h"

namespace Providers {

DefaultCallActionProvider::DefaultCallActionProvider(QObject* parent)
    : QObject(parent)
{ }

void DefaultCallActionProvider::initialize(Factory* factory)
{
    m_Factory = factory;
}

void DefaultCallActionProvider::updateTexts()
{ }

} // namespace Providers
