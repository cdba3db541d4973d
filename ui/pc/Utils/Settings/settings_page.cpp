/*
 * Builds the sections of one settings page and keeps them in step with their items. configure()
 * asks sectionTypes() for the list, has the content provider fill each new section and keeps those
 * that received items. On the way it can gather item values in a map that waits for
 * takeCollectedItems(). Later, a kept section that loses its last item is dropped through
 * sectionItemsChanged(). The help lookup starts from the control that has the focus and falls back
 * to the page type.
 */
#include "Utils/Settings/settings_page.h"

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "Utils/Settings/PageContentProviders/page_content_provider_factory.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_enum_text.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_list_property.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/api_provider/controller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaEnum>

namespace Utils {
namespace Settings {

namespace {

bool collectsForAddIns(SettingsSectionType::Value type)
{
    switch (type) {
    case SettingsSectionType::Language:
    case SettingsSectionType::Audio:
    case SettingsSectionType::Video:
    case SettingsSectionType::ContactsAndCalendars:
    case SettingsSectionType::Troubleshoot:
        return true;
    default:
        return false;
    }
}

} // namespace

SettingsPage::SettingsPage(SettingsPageType::Value type, QObject* addInController, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_ApiController(qobject_cast<Zelcor::ApiProvider::Controller*>(addInController))
{
    Utils::QObjectLanguageChange::Subscribe(this);
    // Invalid is -1 and so fails the lower bound. Such a page keeps a null provider, which the
    // other methods test for before they use it.
    if (type < SettingsPageType::General || type > SettingsPageType::Advanced) {
        LOG_ERROR << "false"
                  << " failed";
        return;
    }
    m_ContentProvider = PageContentProviderFactory::create(type, addInController, this);
}

SettingsPage::~SettingsPage()
{
    // Deleted here while m_Sections still exists; left to QObject, the child sections would be
    // destroyed only after the page's own members were gone.
    qDeleteAll(m_Sections);
    m_Sections.clear();
    delete m_ContentProvider;
}

QString SettingsPage::getTitle() const
{
    return titleOf(m_Type);
}

void SettingsPage::configure(const SettingsConfig& config, bool showLogin)
{
    qDeleteAll(m_Sections);
    m_Sections.clear();
    for (SettingsSectionType::Value type : sectionTypes(m_Type, config, showLogin)) {
        auto* section = new SettingsSection(type, this);
        if (m_ContentProvider)
            section->populate(m_ContentProvider, config);
        // Items enter a section only by way of populate(), so a section with items also means that
        // collectItems() has a provider to call.
        if (config.mode() == 1 && !section->getItems().isEmpty() && collectsForAddIns(type))
            collectItems(section);
        if (section->getItems().isEmpty()) {
            delete section;
            continue;
        }
        // Connected after populate(), because addItem() emits itemsChanged for each item while the
        // section is still being filled.
        CHECKED_CONNECT(section, &SettingsSection::itemsChanged, this, &SettingsPage::sectionItemsChanged);
        m_Sections.append(section);
    }
}

void SettingsPage::collectItems(const SettingsSection* section)
{
    const QMetaEnum textIds = QMetaEnum::fromType<SettingsItemTextId::Value>();
    // Reads the top-level items only; children of an item are not collected. A switch that is on
    // is stored as "true", and the languages drop-down as a language code instead of its text.
    for (SettingsItem* item : section->getItems()) {
        QString value;
        if (item->getType() == SettingsItemType::DropDown) {
            value = m_ContentProvider->getText(*item, false);
            if (item->getTextId() == SettingsItemTextId::Languages)
                value = m_ContentProvider->getLanguageCode(value);
        } else if (item->getType() == SettingsItemType::SwitchWithColumn) {
            value = item->isOn() ? QStringLiteral("true") : QStringLiteral("false");
        } else {
            continue;
        }
        m_CollectedItems.insert(QString::fromLatin1(textIds.valueToKey(item->getTextId())), value);
        CHECKED_CONNECT(
            item, &SettingsItem::settingsChanged, m_ApiController, &Zelcor::ApiProvider::Controller::settingChanged);
    }
}

Zelcor::Utils::SettingsMap SettingsPage::takeCollectedItems()
{
    Zelcor::Utils::SettingsMap items;
    // The swap empties the member, so the same values are not handed out twice. configure() does
    // not clear the map itself.
    items.swap(m_CollectedItems);
    return items;
}

void SettingsPage::pageChanged(QObject* page)
{
    // A page whose provider is not part of the program yet has nobody to tell.
    if (m_ContentProvider)
        m_ContentProvider->pageActiveChanged(page == this);
}

void SettingsPage::activateSection(SettingsSectionType::Value sectionType, SettingsItemTextId::Value itemTextId)
{
    if (sectionType == SettingsSectionType::Invalid)
        return;
    for (SettingsSection* section : qAsConst(m_Sections)) {
        if (section->getType() == sectionType) {
            section->activate(itemTextId);
            return;
        }
    }
}

void SettingsPage::sectionItemsChanged()
{
    // sender() is set only during a signal delivery, so a direct call ends here. removeOne() fails
    // for a section already taken off the list, which keeps a repeated signal from announcing the
    // removal again.
    auto* section = qobject_cast<SettingsSection*>(sender());
    if (!section || !section->getItems().isEmpty() || !m_Sections.removeOne(section))
        return;
    emit sectionsChanged();
    // The request comes from the section's own signal.
    section->deleteLater();
}

int SettingsPage::focusedSettingsTextId()
{
    static const char* const property = "settingsTextId";
    const QMetaEnum textIds = QMetaEnum::fromType<SettingsItemTextId::Value>();
    QObject* object = QGuiApplication::focusObject();
    if (!object) {
        LOG_DEBUG << "object is NULL, returning " << enumText(textIds, SettingsItemTextId::Invalid);
        return SettingsItemTextId::Invalid;
    }
    for (QObject* current = object; current; current = current->parent()) {
        // An object without the property yields an invalid QVariant and ok stays false. A number
        // that is no key of the enum is passed over too, and the walk goes on to the QObject
        // parent.
        bool ok = false;
        const int textId = current->property(property).toInt(&ok);
        if (ok && textId != SettingsItemTextId::Invalid && textIds.valueToKey(textId))
            return textId;
        LOG_OTHER << "wasn't able to find " << property << " from " << current->metaObject()->className() << "("
                  << current->objectName() << ") or any of it's parents";
    }
    return SettingsItemTextId::Invalid;
}

QString SettingsPage::getHelpContext() const
{
    const int textId = focusedSettingsTextId();
    // The search has logged already when no control declares an id.
    const QString itemContext = textId == SettingsItemTextId::Invalid ? QString() : itemHelpContext(textId);
    return itemContext.isEmpty() ? pageHelpContext(m_Type) : itemContext;
}

QQmlListProperty<SettingsSection> SettingsPage::sectionList()
{
    return readOnlyListProperty(this, &m_Sections);
}

bool SettingsPage::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        emit titleChanged(getTitle());
    return QObject::event(event);
}

} // namespace Settings
} // namespace Utils
