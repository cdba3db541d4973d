#pragma once
// The Extensions page: the Outlook contact search and calendar switches, the policy of which
// add-in connectors may connect, and one switch per connector that reached the add-in interface.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"

#include <QModelIndex>
#include <QPointer>

class QAbstractItemModel;

namespace Zelcor {
namespace ApiProvider {
class ConnectorData;
class Controller;
} // namespace ApiProvider
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class ExtensionsPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    // addInController: the add-in interface; anything else leaves the page without connectors.
    ExtensionsPageHandler(QObject* addInController, QObject* parent);

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

public slots:
    void extensionEnabledChanged(bool enabled);
    void connectorChanged();
    void extensionsAdded(const QModelIndex& parent, int first, int last);

private:
    void populateContactsAndCalendarsSettings(
        SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void setApiProviderAllowConnectorsSettings(const SettingsConfig& config);
    void populateManageExtensionsSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    static Zelcor::ApiProvider::ConnectorData* connectorOf(const QObject* item);

    QPointer<Zelcor::ApiProvider::Controller> m_ApiProviderController;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionMgr;
    QPointer<QAbstractItemModel> m_ExtensionsModel;
    QPointer<SettingsItem> m_ExtensionsColumn;
};

} // namespace Settings
} // namespace Utils
