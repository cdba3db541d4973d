/*
 * Holds the items of one settings section and reports changes to the list, which the owning page
 * uses to drop a section that has run empty. populate() removes the old items and hands the
 * section to a content provider, which adds the new ones through addItem(). An added item is
 * watched for its destruction, so that deleting it elsewhere also takes it off the list.
 * activate() works in two steps, the section first and the wanted item after it.
 */
#include "Utils/Settings/settings_section.h"

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_list_property.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "Utils/string_helper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace Utils {
namespace Settings {

namespace {

// The first item with the text id, its own children searched depth-first before the next item.
SettingsItem* findItem(const QList<SettingsItem*>& items, SettingsItemTextId::Value textId)
{
    for (SettingsItem* item : items) {
        if (item->getTextId() == textId)
            return item;
        // A match inside an earlier item's children wins over a later top-level item with the same
        // id.
        if (SettingsItem* child = findItem(item->getChildItems(), textId))
            return child;
    }
    return nullptr;
}

} // namespace

SettingsSection::SettingsSection(SettingsSectionType::Value type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{
    Utils::QObjectLanguageChange::Subscribe(this);
}

QString SettingsSection::getHeader() const
{
    return headerOf(m_Type);
}

QString SettingsSection::headerOf(SettingsSectionType::Value type)
{
    switch (type) {
    case SettingsSectionType::Language:
        return tr("Language");
    case SettingsSectionType::Login:
        return tr("Login");
    case SettingsSectionType::Notifications:
        return tr("Notifications");
    case SettingsSectionType::DeviceID:
        return tr("Device ID");
    case SettingsSectionType::Accessibility:
        return tr("Accessibility");
    case SettingsSectionType::SoftwareUpdate:
        return tr("Software Update");
    case SettingsSectionType::Audio:
        return tr("Audio");
    case SettingsSectionType::Video:
        return tr("Video");
    case SettingsSectionType::RegisterCall:
        return tr("Register to Call");
    case SettingsSectionType::Ostrel:
        // This header comes from the string helper and not from a translation entry of this class.
        return Utils::StringHelper::ostrelName(true);
    case SettingsSectionType::TeamTelephony:
        return tr("Team Telephony");
    case SettingsSectionType::PresenceRules:
        return tr("Availability Rules");
    case SettingsSectionType::Queues:
        return tr("Queues");
    case SettingsSectionType::ContactsAndCalendars:
        return tr("Contacts & Calendars");
    case SettingsSectionType::ExtensionSettings:
        return tr("Extension Settings");
    case SettingsSectionType::ManageExtensions:
        return tr("Manage Extensions");
    case SettingsSectionType::Troubleshoot:
        return tr("Troubleshooting");
    case SettingsSectionType::Proxy:
        return tr("Proxy");
    case SettingsSectionType::Credentials:
        return tr("Credentials");
    case SettingsSectionType::Cookies:
        return tr("Cookies");
    // These sections are shown without a header on purpose: they return an empty string before the
    // error log, which is left for Invalid and for values outside the enum.
    case SettingsSectionType::TestCall:
    case SettingsSectionType::IncomingCalls:
    case SettingsSectionType::SupplementaryServicesAndHighlightCall:
    case SettingsSectionType::Voicemail:
        return QString();
    case SettingsSectionType::Invalid:
        break;
    }
    LOG_ERROR << "false"
              << " failed";
    return QString();
}

void SettingsSection::setVisible(bool visible)
{
    // Without this test, a write of the current value would emit visibleChanged and make bindings
    // evaluate again for nothing.
    if (m_Visible == visible)
        return;
    m_Visible = visible;
    emit visibleChanged(visible);
}

void SettingsSection::addItem(SettingsItem* item)
{
    ASSERT_RETURN(item);
    ASSERT_RETURN(!m_Items.contains(item));
    m_Items.append(item);
    // Keeps the list free of dangling pointers, as it does not own the items by itself.
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsSection::removeItemFromList);
    emit itemsChanged();
}

void SettingsSection::removeItemFromList(QObject* item)
{
    // The item is only a QObject by now: compared as one, never cast down.
    m_Items.erase(std::remove_if(m_Items.begin(), m_Items.end(),
                      [item](const SettingsItem* listed) { return static_cast<const QObject*>(listed) == item; }),
        m_Items.end());
    // With two items, the first destruction leaves one and the page ignores the signal; the second
    // leaves none, and the page takes the section off its list.
    emit itemsChanged();
}

void SettingsSection::populate(PageContentProvider* provider, const SettingsConfig& config)
{
    if (!m_Items.isEmpty()) {
        const QList<SettingsItem*> old = m_Items;
        // The list is emptied first so that the deletions find nothing left to remove.
        m_Items.clear();
        for (SettingsItem* item : old) {
            // Without the disconnect, each deletion would call removeItemFromList() and emit
            // itemsChanged; this way the clearing is announced once.
            disconnect(item, &QObject::destroyed, this, &SettingsSection::removeItemFromList);
            delete item;
        }
        emit itemsChanged();
    }
    // Checked after the clearing, so a call without a provider still removes the old items.
    ASSERT_RETURN(provider);
    provider->populateSection(this, config, this);
}

void SettingsSection::activate(SettingsItemTextId::Value itemTextId)
{
    // The signal comes 10 ms later from the event loop, so the connection made further down is in
    // place by then. With the section as context object, the timer does nothing if the section is
    // deleted first.
    QTimer::singleShot(10, this, &SettingsSection::activated);
    if (itemTextId == SettingsItemTextId::Invalid || itemTextId == SettingsItemTextId::None)
        return;
    // The queued connection lets direct receivers of activated, such as a view scrolling to the
    // section, finish before the item is activated. If no item has the id, only the section is
    // brought into view.
    if (SettingsItem* item = findItem(m_Items, itemTextId))
        CHECKED_CONNECT(this, &SettingsSection::activated, item, &SettingsItem::activate, Qt::QueuedConnection);
}

QQmlListProperty<SettingsItem> SettingsSection::itemList()
{
    // Built on the address of the member list and not on a copy; itemsChanged is the notify signal
    // that makes QML read the property again.
    return readOnlyListProperty(this, &m_Items);
}

bool SettingsSection::event(QEvent* event)
{
    // The header is computed on each read and not stored, so after a language change it is enough
    // to emit the newly translated text.
    if (event->type() == QEvent::LanguageChange)
        emit headerChanged(getHeader());
    return QObject::event(event);
}

} // namespace Settings
} // namespace Utils
