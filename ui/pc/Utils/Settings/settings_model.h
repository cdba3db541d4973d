#pragma once
// The one list of settings pages of the process, one row per page.

#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_page_type.h"

#include <QAbstractListModel>
#include <QMap>
#include <QPointer>

namespace Utils {
namespace Settings {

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
    // Replaces (or adds) the page of one type.
    void addPage(const SettingsConfig& config, SettingsPageType::Value type, bool showLogin);

    Q_INVOKABLE void activatePage(int pageType, int sectionType = -1, int itemTextId = -1);
    // The remembered page, or null.
    QObject* getActivePage() const;
    // The help context the remembered page names; empty without a page or a context of its own.
    QString activePageHelpContext() const;
    SettingsPageType::Value activePageType() const { return m_ActivePageType; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsCollected(const QMap<QString, QString>& items);
    void activePageChanged(QObject* activePage);

private:
    QList<QObject*> m_Pages;
    QPointer<QObject> m_ActivePage;
    SettingsPageType::Value m_ActivePageType = SettingsPageType::Invalid;
    QPointer<QObject> m_AddInController;
};

} // namespace Settings
} // namespace Utils
