#include "Providers/default_call_action_provider.h"

#include "Providers/provider_factory.h"

#include <QMenu>

namespace Providers {

DefaultCallActionProvider::DefaultCallActionProvider(QObject* parent)
    : QObject(parent)
{ }

DefaultCallActionProvider::~DefaultCallActionProvider()
{
    delete m_Menu.data();
}

void DefaultCallActionProvider::initialize(Factory* factory)
{
    m_Factory = factory;
}

void DefaultCallActionProvider::updateTexts()
{
    // The menu has no entries to translate until the session offers call actions.
}

QMenu* DefaultCallActionProvider::getMenu()
{
    // The session's call actions (audio, video, call-through) are not offered by the core
    // library yet, so there is nothing to choose from and no menu.
    return m_Menu.data();
}

} // namespace Providers
