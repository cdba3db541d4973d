#pragma once
// One settings page: its content provider (chosen by the page type) and the sections that the
// page type, the sign-in state and the server configuration call for. A section the provider
// leaves empty is not kept.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section_type.h"
#include "zelcor/utils/settings_map.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>

namespace Zelcor {
namespace ApiProvider {
class Controller;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class PageContentProvider;
class SettingsConfig;
class SettingsSection;

class SettingsPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsPageType::Value type READ getType CONSTANT)
    Q_PROPERTY(QString title READ getTitle NOTIFY titleChanged)
    Q_PROPERTY(QString iconBase READ getIconBase CONSTANT)
    Q_PROPERTY(QQmlListProperty<Utils::Settings::SettingsSection> sections READ sectionList NOTIFY sectionsChanged)
    // False while the program has no content provider for the page type: the view says so.
    Q_PROPERTY(bool hasContentProvider READ hasContentProvider CONSTANT)
public:
    SettingsPage(SettingsPageType::Value type, QObject* addInController, QObject* parent);
    ~SettingsPage() override;

    // Builds the sections anew for the configuration.
    void configure(const SettingsConfig& config, bool showLogin);

    SettingsPageType::Value getType() const { return m_Type; }
    QString getTitle() const;
    QString getIconBase() const;
    bool hasContentProvider() const { return m_ContentProvider != nullptr; }
    PageContentProvider* contentProvider() const { return m_ContentProvider; }
    const QList<SettingsSection*>& getSections() const { return m_Sections; }
    // What configure collected for the add-in interface; the model takes it.
    Zelcor::Utils::SettingsMap takeCollectedItems();
    // The help context of the focused settings control, else the page's own.
    QString getHelpContext() const;

    static QString titleOf(SettingsPageType::Value type);
    // The section types a page of the type lists for the configuration, in order.
    static QList<SettingsSectionType::Value> sectionTypes(
        SettingsPageType::Value type, const SettingsConfig& config, bool showLogin);
    // The help context of a settings item's text id, empty for ids without one of their own.
    static QString itemHelpContext(int textId);
    static QString pageHelpContext(SettingsPageType::Value type);
    // The text id of the focused control or its nearest ancestor that declares one; -1 for none.
    static int focusedSettingsTextId();

signals:
    void titleChanged(const QString& title);
    void sectionsChanged();

public slots:
    void pageChanged(QObject* page);
    void activateSection(
        Utils::Settings::SettingsSectionType::Value sectionType, Utils::Settings::SettingsItemTextId::Value itemTextId);
    void sectionItemsChanged();

protected:
    bool event(QEvent* event) override;

private:
    QQmlListProperty<SettingsSection> sectionList();
    void collectItems(const SettingsSection* section);

    Zelcor::Utils::SettingsMap m_CollectedItems;
    const SettingsPageType::Value m_Type;
    PageContentProvider* m_ContentProvider = nullptr;
    QList<SettingsSection*> m_Sections;
    Zelcor::ApiProvider::Controller* m_ApiController = nullptr;
};

} // namespace Settings
} // namespace Utils
