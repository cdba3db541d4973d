/*
 * Declares the provider with the state its sections share between fills. Links to items and
 * services are QPointers, which turn null when their object is destroyed, so they are tested
 * before use. The session is a plain pointer without that protection.
 */
#pragma once
// The Outgoing Calls page: automatic callback and caller-ID blocking on the server, the
// highlight-to-call shortcut, and whether the program is the calling application.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace Zelcor {
namespace RegisterCallProtocol {
class RegisterCallProtocolHelper;
}
namespace Services {
class CallSettingsHandler;
class CallSettingsObject;
} // namespace Services
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class OutgoingCallsHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit OutgoingCallsHandler(QObject* parent);

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

    // The shortcut choices, the first the default.
    static QStringList shortcutChoices();

public slots:
    void pageActiveChanged(bool active) override;
    void registerToCallButtonClicked();
    void updateRegisterToCallNeededValue();

private:
    // Must run before the populate methods, which read the members it sets.
    void initSection(SettingsSection* section, const SettingsConfig& config);
    void refillWhenServicesArrive(SettingsSection* section, const SettingsConfig& config);
    // The service type is a plain int, because the nested enum of a class that is only
    // forward-declared cannot be named here. The definition casts it back.
    void populateSettings(int serviceType, SettingsItemTextId::Value textId, SettingsItemTextId::Value errorTextId,
        SettingsSection* section, QObject* itemParent);
    void populateHighlightCall(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateRegisterCall(SettingsSection* section, QObject* itemParent);
    void buildRegisterColumn();
    Zelcor::Services::CallSettingsObject* getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const;

    // Created with this provider as parent, and replaced together with m_CallSettingsHandler.
    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QPointer<Zelcor::Services::CallSettingsHandler> m_CallSettingsHandler;
    // The shortcut shown in the drop-down, in portable text as shortcutChoices() writes it.
    QString m_CurrentShortcut;
    QStringList m_ShortcutChoices;
    QPointer<SettingsItem> m_SetShortcutItem;
    QPointer<Zelcor::RegisterCallProtocol::RegisterCallProtocolHelper> m_RegisterCall;
    // Result of the last check, not a live state; updateRegisterToCallNeededValue() refreshes it.
    bool m_Registered = false;
    // Null until the registration section is filled, which turns buildRegisterColumn() into a
    // no-op.
    QPointer<SettingsItem> m_RegisterColumn;
    // Not owned, and set anew on each fill by initSection().
    Zelcor::Sessions::SessionManagerBase* m_Session = nullptr;
};

} // namespace Settings
} // namespace Utils
