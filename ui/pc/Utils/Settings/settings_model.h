#pragma once
// The one list of settings pages of the process, one row per page. Its owners rebuild the pages
// for what is available (signed out, signed in, call controller only); the settings view shows
// the remembered active page.

#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_page_type.h"
#include "zelcor/utils/settings_map.h"

#include <QAbstractListModel>
#include <QPointer>

namespace Utils {
namespace Settings {

class SettingsPage;

class SettingsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* activePage READ getActivePage NOTIFY activePageChanged)
public:
    enum Roles { TitleRole = 0, IconBaseRole = 1, TypeRole = 2, ActiveRole = 3 };

    SettingsModel(QObject* addInController, QObject* parent);
    ~SettingsModel() override;

    // Rebuilds the page list for what the configuration offers.
    void createPages(const SettingsConfig& config, bool showLogin);
    // Replaces the page of the type at its row, or adds it at the end.
    void addPage(const SettingsConfig& config, SettingsPageType::Value type, bool showLogin);

    // Makes the first page of the type the active one and brings the section, then the item, into
    // view; Invalid says that the settings view closes (the page stays remembered).
    Q_INVOKABLE void activatePage(int pageType, int sectionType = -1, int itemTextId = -1);
    // The neighbours of the remembered page; -1 at either end.
    Q_INVOKABLE int nextPageType() const;
    Q_INVOKABLE int prevPageType() const;
    // The remembered page, or null.
    QObject* getActivePage() const;
    // The help context of the remembered page; empty without one.
    QString activePageHelpContext() const;
    SettingsPageType::Value activePageType() const { return m_ActivePageType; }
    // The type of the remembered page (also while the view is closed), else the active type.
    SettingsPageType::Value rememberedPageType() const;
    const QList<SettingsPage*>& pages() const { return m_Pages; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsCollected(const Zelcor::Utils::SettingsMap& items);
    void activePageChanged(QObject* activePage);

public slots:
    void pageSectionsChanged();

private:
    // announce: tell attached views about the row (not inside a model reset).
    void placePage(const SettingsConfig& config, SettingsPageType::Value type, bool showLogin, bool announce);
    SettingsPage* pageOfType(int type) const;
    void remember(SettingsPage* page, SettingsPageType::Value type);
    void announceActiveRole();

    QList<SettingsPage*> m_Pages;
    QPointer<SettingsPage> m_ActivePage;
    SettingsPageType::Value m_ActivePageType = SettingsPageType::Invalid;
    QPointer<QObject> m_AddInController;
    Zelcor::Utils::SettingsMap m_CollectedItems;
};

} // namespace Settings
} // namespace Utils
