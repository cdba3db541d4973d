#pragma once
// One section of a settings page: a header and the list of its top-level items. The items are
// owned through QObject parenthood by the section; the list only refers to them.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_section_type.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace Utils {
namespace Settings {

class PageContentProvider;
class SettingsConfig;
class SettingsItem;

class SettingsSection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsSectionType::Value type READ getType CONSTANT)
    Q_PROPERTY(QString header READ getHeader NOTIFY headerChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(QQmlListProperty<Utils::Settings::SettingsItem> items READ itemList NOTIFY itemsChanged)
public:
    SettingsSection(SettingsSectionType::Value type, QObject* parent);

    SettingsSectionType::Value getType() const { return m_Type; }
    QString getHeader() const;
    bool isVisible() const { return m_Visible; }
    const QList<SettingsItem*>& getItems() const { return m_Items; }

    // The only way items enter the section; an item listed already is refused.
    void addItem(SettingsItem* item);
    // Deletes the current items and lets the provider fill the section again.
    void populate(PageContentProvider* provider, const SettingsConfig& config);
    // Brings the section into view and, after it, the item with the text id (none for -1 or 0).
    void activate(SettingsItemTextId::Value itemTextId);

    // The translated header of a section type.
    static QString headerOf(SettingsSectionType::Value type);

signals:
    void headerChanged(const QString& header);
    void visibleChanged(bool visible);
    void itemsChanged();
    void activated();

public slots:
    void setVisible(bool visible);
    void removeItemFromList(QObject* item);

protected:
    bool event(QEvent* event) override;

private:
    QQmlListProperty<SettingsItem> itemList();

    const SettingsSectionType::Value m_Type;
    bool m_Visible = true;
    QList<SettingsItem*> m_Items;
};

} // namespace Settings
} // namespace Utils
