/*
 * Reads the settings of one web button and obtains login tokens for its links. requestToken
 * returns an id at once, and loginTokenReceived later brings the token, or an empty one on
 * failure, under that same id. m_Requests ties the retriever's own request numbers to these ids.
 * resolveUrl takes such a token and changes the URL in place.
 */
#include "zelcor/services/web_button_handler.h"

#include "zelcor/configuration/config.h"
#include "zelcor/qvi/token_retriever.h"
#include "zelcor/services/web_button_link.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/utils/web_button_helper.h"

namespace Zelcor {
namespace Services {

namespace {
const int ButtonCount = 4;
}

WebButtonHandler::WebButtonHandler(Sessions::SessionManagerBase* session, const Configuration::Config* config,
    const Utils::SharedPointer<Contacts::Contacts>& contacts, const QString& language, int index, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(config)
    , m_Contacts(contacts)
    , m_Language(language)
    , m_Index(index)
{
    // The configuration ids of the four buttons must follow one another, since the index is added
    // to the first: index 2 reads WebLink1Url + 2.
    if (config && index >= 0 && index < ButtonCount) {
        m_Enabled = config->value(Configuration::Config::getWebButtonEnabledKey(index)).toBool();
        m_ConfigUrl = config->value(Configuration::Ids::WebLink1Url + index).toString().trimmed();
        const QString target = config->value(Configuration::Ids::WebLink1Target + index).toString();
        m_TargetMain = target == QLatin1String("main");
        m_TargetTab = target == QLatin1String("tab");
    }
    if (session)
        m_Retriever = session->tokenRetriever();
    if (m_Retriever)
        connect(m_Retriever, &Qvi::TokenRetriever::tokenReceived, this, &WebButtonHandler::onTokenReceived);
}

int WebButtonHandler::getError() const
{
    // The URL was trimmed when read, so one made of blanks counts as empty. A disabled button
    // reports no error.
    return m_Enabled && m_ConfigUrl.isEmpty() ? ConfigurationError : NoError;
}

QList<QObject*> WebButtonHandler::getLinkObjects() const
{
    QList<QObject*> links;
    for (WebButtonLink* link : m_Links)
        links << link;
    return links;
}

void WebButtonHandler::setActiveLanguage(const QString& language)
{
    m_Language = language;
}

bool WebButtonHandler::isLoginTokenRequired(const QString& url) const
{
    return Utils::WebButtonHelper::containsHVToken(url);
}

int WebButtonHandler::requestToken()
{
    const int id = ++m_LastRequest;
    if (m_Retriever)
        m_Requests.insert(m_Retriever->requestToken(), id);
    else
        Simulation::Clock::later(this, [this, id] { emit loginTokenReceived(id, QString()); });
    return id;
}

void WebButtonHandler::onTokenReceived(int retrieverRequest, const QString& token, bool error)
{
    // The signal also reports requests made by other users of the retriever; a number not in
    // m_Requests is passed over. take() then drops the entry, so each id is answered once.
    if (!m_Requests.contains(retrieverRequest))
        return;
    emit loginTokenReceived(m_Requests.take(retrieverRequest), error ? QString() : token);
}

void WebButtonHandler::resolveUrl(QString& url, const QString& token) const
{
    Utils::WebButtonHelper::resolveUrl(m_Contacts, m_Config, url, m_Language, token);
}

} // namespace Services
} // namespace Zelcor
