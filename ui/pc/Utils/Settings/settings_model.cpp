/*
 * Builds the settings pages that a configuration allows and serves them to a view as a flat list.
 * createPages rebuilds them all inside a model reset and addPage replaces or adds one with row
 * signals; both build through placePage, which leaves out pages whose provider adds nothing. The
 * active page is remembered as an object and as a type, so that the choice survives a rebuild that
 * deletes the object. Pages can also ask to go: one that loses its last section is taken off the
 * list.
 */
#include "Utils/Settings/settings_model.h"

#include "Utils/Settings/settings_enum_text.h"
#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section_type.h"
#include "Utils/app_logging.h"
#include "zelcor/configuration/config.h"

#include <QMetaEnum>

namespace Utils {
namespace Settings {

namespace {

// Ids looked up in the configuration. All are read as booleans except VoicemailFormId, which is
// read as a string.
enum ConfigurationId {
    AudioId = 143,
    CallingId = 111,
    VideoId = 117,
    CallServicesId = 226,
    HighlightCallId = 393,
    VoicemailId = 243,
    VoicemailFormId = 141,
    AddInsId = 346
};

// In mode 1 with only CallServicesId set, the result is General, IncomingCalls, OutgoingCalls,
// Services and Advanced. The order here does not decide the rows, since placePage sorts new pages
// by type value.
QList<SettingsPageType::Value> pageTypes(const SettingsConfig& config)
{
    using Page = SettingsPageType;
    if (config.mode() == 2)
        return { Page::Media, Page::Advanced };
    if (config.mode() != 1)
        return { Page::General, Page::Advanced };
    // Gives false when there is no configuration, so the AddInsId test can stand outside the block
    // below.
    const auto flag = [&config](int id) { return config.configurationFlag(id); };
    QList<SettingsPageType::Value> types { Page::General };
    if (config.configuration()) {
        if (flag(AudioId) || flag(CallingId) || flag(VideoId))
            types << Page::Media;
        if (flag(CallServicesId))
            types << Page::IncomingCalls;
        if (flag(CallServicesId) || flag(CallingId) || flag(HighlightCallId))
            types << Page::OutgoingCalls;
        // The comparison respects case: only the exact "hide" removes the page.
        if (flag(VoicemailId) && config.configuration()->value(VoicemailFormId).toString() != QLatin1String("hide"))
            types << Page::Voicemail;
    }
    types << Page::Services;
    if (flag(AddInsId))
        types << Page::Extensions;
    types << Page::Advanced;
    return types;
}

} // namespace

SettingsModel::SettingsModel(QObject* addInController, QObject* parent)
    : QAbstractListModel(parent)
    , m_AddInController(addInController)
{
    // Queued connections and signatures given as text look these types up by name at run time,
    // hence the full scopes.
    qRegisterMetaType<SettingsPageType::Value>("Utils::Settings::SettingsPageType::Value");
    qRegisterMetaType<SettingsSectionType::Value>("Utils::Settings::SettingsSectionType::Value");
    qRegisterMetaType<SettingsItemTextId::Value>("Utils::Settings::SettingsItemTextId::Value");
    qRegisterMetaType<Zelcor::Utils::SettingsMap>("Zelcor::Utils::SettingsMap");
}

SettingsModel::~SettingsModel()
{
    // The pages are also QObject children, but those are deleted only after the model's own
    // members are gone; here they go while the members still exist.
    qDeleteAll(m_Pages);
}

void SettingsModel::createPages(const SettingsConfig& config, bool showLogin)
{
    beginResetModel();
    qDeleteAll(m_Pages);
    m_Pages.clear();
    // No row signals inside the reset: a model must not announce single rows between
    // beginResetModel and endResetModel.
    for (SettingsPageType::Value type : pageTypes(config))
        placePage(config, type, showLogin, false);
    endResetModel();
    // Sent once the new rows are in place. Items gathered by earlier addPage calls in mode 1 go
    // out here too.
    if (config.mode() == 1) {
        emit itemsCollected(m_CollectedItems);
        m_CollectedItems.clear();
    }
    // An open settings view moves to the new page of the type it shows.
    if (m_ActivePageType != SettingsPageType::Invalid)
        remember(pageOfType(m_ActivePageType), m_ActivePageType);
}

void SettingsModel::addPage(const SettingsConfig& config, SettingsPageType::Value type, bool showLogin)
{
    placePage(config, type, showLogin, true);
}

void SettingsModel::placePage(const SettingsConfig& config, SettingsPageType::Value type, bool showLogin, bool announce)
{
    int row = -1;
    bool wasRemembered = false;
    if (SettingsPage* old = pageOfType(type)) {
        row = m_Pages.indexOf(old);
        // Must be read before the old page is deleted below.
        wasRemembered = old == m_ActivePage;
        if (announce)
            beginRemoveRows(QModelIndex(), row, row);
        m_Pages.removeAt(row);
        delete old;
        if (announce)
            endRemoveRows();
    }

    auto* page = new SettingsPage(type, m_AddInController.data(), this);
    page->configure(config, showLogin);
    if (config.mode() == 1) {
        const Zelcor::Utils::SettingsMap collected = page->takeCollectedItems();
        for (auto it = collected.cbegin(); it != collected.cend(); ++it)
            m_CollectedItems.insert(it.key(), it.value());
    }
    // A page type whose provider is not part of the program yet stays listed, so that the view
    // can say the page is empty; a provider that adds nothing removes its page.
    if (page->getSections().isEmpty() && (page->hasContentProvider() || type == SettingsPageType::Invalid)) {
        // The old page of this type is already gone, so an empty replacement leaves the type
        // without a row.
        delete page;
        return;
    }
    // Connected only after configure, so section changes while the page is being built do not
    // reach pageSectionsChanged.
    CHECKED_CONNECT(page, &SettingsPage::sectionsChanged, this, &SettingsModel::pageSectionsChanged);
    // The page list shows each page by its title: a new language renames the row.
    CHECKED_CONNECT(page, &SettingsPage::titleChanged, this, [this, page] {
        const int shown = m_Pages.indexOf(page);
        if (shown >= 0)
            emit dataChanged(index(shown), index(shown), { TitleRole });
    });
    CHECKED_CONNECT(this, &SettingsModel::activePageChanged, page, &SettingsPage::pageChanged);
    // A page that was missing takes its place in the order of the page types.
    if (row < 0) {
        // Finds the first row whose type is not lower: among types 1, 2 and 5, a new type 4 stops
        // at 5 and takes row 2. If all are lower, the page goes last.
        row = 0;
        while (row < m_Pages.size() && m_Pages.at(row)->getType() < type)
            ++row;
    }
    if (announce)
        beginInsertRows(QModelIndex(), row, row);
    m_Pages.insert(row, page);
    if (announce)
        endInsertRows();
    // The view that showed the replaced page shows its successor.
    if (wasRemembered && announce) {
        m_ActivePage = page;
        // After activatePage(Invalid) the old page is still remembered though no type is active;
        // its successor is then stored without activePageChanged.
        if (m_ActivePageType == type)
            emit activePageChanged(page);
        announceActiveRole();
    }
}

void SettingsModel::activatePage(int pageType, int sectionType, int itemTextId)
{
    const QMetaEnum pageTypes = QMetaEnum::fromType<SettingsPageType::Value>();
    if (!pageTypes.valueToKey(pageType)) {
        LOG_WARNING << "trying to activate unknown page: " << enumText(pageTypes, pageType);
        return;
    }
    // Clears only the type. m_ActivePage stays, so ActiveRole, nextPageType and rememberedPageType
    // still answer for the last page.
    if (pageType == SettingsPageType::Invalid) {
        m_ActivePageType = SettingsPageType::Invalid;
        emit activePageChanged(nullptr);
        return;
    }
    SettingsPage* page = pageOfType(pageType);
    // The type is compared too, so returning to the same page after Invalid announces it again. A
    // known type without a page is remembered with a null page.
    if (page != m_ActivePage || pageType != m_ActivePageType)
        remember(page, static_cast<SettingsPageType::Value>(pageType));
    if (m_ActivePage && m_ActivePage->getType() == m_ActivePageType && sectionType != SettingsSectionType::Invalid)
        m_ActivePage->activateSection(
            static_cast<SettingsSectionType::Value>(sectionType), static_cast<SettingsItemTextId::Value>(itemTextId));
}

// The page may be null when createPages no longer offers the type; the type is kept, so a later
// rebuild that offers it shows the page again.
void SettingsModel::remember(SettingsPage* page, SettingsPageType::Value type)
{
    m_ActivePage = page;
    m_ActivePageType = type;
    emit activePageChanged(page);
    announceActiveRole();
}

void SettingsModel::announceActiveRole()
{
    // An empty list has no last row, and index(-1) would be invalid.
    if (!m_Pages.isEmpty())
        emit dataChanged(index(0), index(m_Pages.size() - 1), { ActiveRole });
}

// With General, Services and Advanced listed and Services remembered, this gives Advanced; after
// the last page it gives Invalid. With no remembered page it falls back to the first one, while
// prevPageType gives Invalid.
int SettingsModel::nextPageType() const
{
    const int row = m_Pages.indexOf(m_ActivePage.data());
    if (row == -1) {
        LOG_ERROR << "index != -1"
                  << " failed";
        return m_Pages.isEmpty() ? SettingsPageType::Invalid : m_Pages.first()->getType();
    }
    return row + 1 < m_Pages.size() ? m_Pages.at(row + 1)->getType() : SettingsPageType::Invalid;
}

int SettingsModel::prevPageType() const
{
    const int row = m_Pages.indexOf(m_ActivePage.data());
    if (row == -1) {
        LOG_ERROR << "index != -1"
                  << " failed";
        return SettingsPageType::Invalid;
    }
    return row > 0 ? m_Pages.at(row - 1)->getType() : SettingsPageType::Invalid;
}

// Acts only when a page has become empty. It finds that page through sender(), so it works only as
// a slot of the page's signal.
void SettingsModel::pageSectionsChanged()
{
    auto* page = qobject_cast<SettingsPage*>(sender());
    const int row = m_Pages.indexOf(page);
    if (!page || row < 0 || !page->getSections().isEmpty())
        return;
    // Done before the row goes, so listeners of activePageChanged run while the old page is still
    // listed.
    if (page == m_ActivePage)
        activatePage(SettingsPageType::General);
    beginRemoveRows(QModelIndex(), row, row);
    m_Pages.removeAt(row);
    endRemoveRows();
    // The request comes from the page's own signal.
    page->deleteLater();
}

SettingsPage* SettingsModel::pageOfType(int type) const
{
    // There is at most one match, because placePage removes the old page of a type before adding
    // another.
    for (SettingsPage* page : m_Pages) {
        if (page->getType() == type)
            return page;
    }
    return nullptr;
}

QObject* SettingsModel::getActivePage() const
{
    return m_ActivePage.data();
}

SettingsPageType::Value SettingsModel::rememberedPageType() const
{
    // The type stands in when the page itself is gone.
    return m_ActivePage ? m_ActivePage->getType() : m_ActivePageType;
}

QString SettingsModel::activePageHelpContext() const
{
    return m_ActivePage ? m_ActivePage->getHelpContext() : QString();
}

int SettingsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: Qt asks with a valid parent for the children of a row, and rows have none.
    return parent.isValid() ? 0 : m_Pages.size();
}

QVariant SettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Pages.size()) {
        LOG_WARNING << "trying to access invalid item, valid: " << index.isValid() << ", index: " << index.row();
        return QVariant();
    }
    const SettingsPage* page = m_Pages.at(index.row());
    switch (role) {
    case TitleRole:
        return page->getTitle();
    case IconBaseRole:
        return page->getIconBase();
    case TypeRole:
        return int(page->getType());
    case ActiveRole:
        return page == m_ActivePage;
    default:
        LOG_ERROR << "false"
                  << " failed";
        return QVariant();
    }
}

QHash<int, QByteArray> SettingsModel::roleNames() const
{
    // QML delegates read the rows by these names, so renaming one breaks the bindings that use it.
    return { { TitleRole, "title" }, { IconBaseRole, "iconBase" }, { TypeRole, "type" }, { ActiveRole, "active" } };
}

} // namespace Settings
} // namespace Utils
