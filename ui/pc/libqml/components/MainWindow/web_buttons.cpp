/*
 * Builds a handler and a scene helper for each enabled button and keeps both under the button's
 * index, so equal positions in the two arrays belong together. Both are children of this object,
 * but the helpers are deleted explicitly because they depend on the handlers.
 */
#include "libqml/components/MainWindow/web_buttons.h"

#include "Utils/web_button_ui_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

namespace QML {

WebButtons::WebButtons(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig, QObject* parent)
    : QObject(parent)
{
    if (!session || !clientConfig)
        return;
    const QString language = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                                 .value(Zelcor::Setting::Keys::Language, QStringLiteral("en"))
                                 .toString();
    for (int index = 0; index < Count; ++index) {
        if (!clientConfig->value(Zelcor::Configuration::Config::getWebButtonEnabledKey(index)).toBool())
            continue;
        auto* handler = new Zelcor::Services::WebButtonHandler(
            session, clientConfig, session->contactsManager(), QStringLiteral("en"), index, this);
        // The handler is made with "en" and switched to the user's language before a helper is
        // built on it.
        handler->setActiveLanguage(language);
        m_WebButtonHandlers[size_t(index)] = handler;
        m_WebButtonUiHelpers[size_t(index)] = new Utils::WebButtonUiHelper(handler, this);
    }
}

WebButtons::~WebButtons()
{
    // Runs before the QObject destructor deletes the remaining children, which could otherwise
    // take a handler before its helper.
    deleteUiHelpers();
}

Zelcor::Services::WebButtonHandler* WebButtons::handler(int index) const
{
    // The range is tested before the cast: -1 as size_t would be a huge index.
    return index >= 0 && index < Count ? m_WebButtonHandlers[size_t(index)] : nullptr;
}

Utils::WebButtonUiHelper* WebButtons::uiHelper(int index) const
{
    return index >= 0 && index < Count ? m_WebButtonUiHelpers[size_t(index)] : nullptr;
}

QList<Utils::WebButtonUiHelper*> WebButtons::uiHelpers() const
{
    QList<Utils::WebButtonUiHelper*> helpers;
    // Disabled buttons are left out, so a position in the list is not a button index: with buttons
    // 0 and 2 enabled, the second entry belongs to button 2.
    for (Utils::WebButtonUiHelper* helper : m_WebButtonUiHelpers)
        if (helper)
            helpers.append(helper);
    return helpers;
}

void WebButtons::setActiveLanguage(const QString& language)
{
    for (Zelcor::Services::WebButtonHandler* handler : m_WebButtonHandlers)
        if (handler)
            handler->setActiveLanguage(language);
}

void WebButtons::deleteUiHelpers()
{
    // Taken by reference so that the null is stored in the array. A second call, such as the
    // destructor's after an explicit one, then deletes only null pointers, and uiHelper() returns
    // null.
    for (Utils::WebButtonUiHelper*& helper : m_WebButtonUiHelpers) {
        delete helper;
        helper = nullptr;
    }
}

} // namespace QML
