#include "zelcor/api_provider/controller.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor_logging.h"

namespace Zelcor {
namespace ApiProvider {

Controller::Controller(QObject* parent)
    : QObject(parent)
{ }

void Controller::InitializeController()
{
    ZELCOR_LOG_INFO << "No connector servers are configured";
}

bool Controller::Initialize(
    const Utils::SharedPointer<Contacts::Contacts>&, Sessions::SessionManagerBase* session, Configuration::Config*)
{
    if (!session) {
        ZELCOR_LOG_WARNING << "No session to bind connectors to";
        return false;
    }
    ZELCOR_LOG_INFO << "No connector servers; nothing bound to the session";
    m_Initialized = false;
    return false;
}

void Controller::Uninitialize()
{
    m_Initialized = false;
    m_HasOstrelToken = false;
}

QAbstractItemModel* Controller::getModel(int) const
{
    return nullptr;
}

void Controller::languageChanged()
{ }

void Controller::clearLogs()
{ }

void Controller::preferencesChanged()
{ }

void Controller::onOstrelTokenChanged(const QString& token)
{
    // Kept only as "there is one": no connector could use it.
    m_HasOstrelToken = !token.isEmpty();
}

void Controller::onOstrelLoginDestroyed()
{
    m_HasOstrelToken = false;
}

void Controller::setSettingCache(const QVariantMap& settings)
{
    m_SettingCache = settings;
}

void Controller::updateSettingCacheForDefaultDialService(int callActionType)
{
    m_SettingCache.insert(QStringLiteral("defaultDialService"), callActionType);
}

void Controller::guestJoinLinkReceived(const QString&)
{ }

} // namespace ApiProvider
} // namespace Zelcor
