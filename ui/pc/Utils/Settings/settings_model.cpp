#include "Utils/Settings/settings_model.h"

#include "Utils/app_logging.h"

#include <QMetaEnum>

namespace Utils {
namespace Settings {

SettingsModel::SettingsModel(QObject* addInController, QObject* parent)
    : QAbstractListModel(parent)
    , m_AddInController(addInController)
{
    qRegisterMetaType<SettingsPageType::Value>("Utils::Settings::SettingsPageType::Value");
}

SettingsModel::~SettingsModel()
{
    qDeleteAll(m_Pages);
}

void SettingsModel::createPages(const SettingsConfig& config, bool showLogin)
{
    beginResetModel();
    qDeleteAll(m_Pages);
    m_Pages.clear();
    endResetModel();
    // Pages are built by their own page classes; each type the configuration offers is added here.
    const QList<SettingsPageType::Value> types = config.mode() == 2
        ? QList<SettingsPageType::Value> { SettingsPageType::Media, SettingsPageType::Advanced }
        : QList<SettingsPageType::Value> { SettingsPageType::General, SettingsPageType::Advanced };
    for (SettingsPageType::Value type : types)
        addPage(config, type, showLogin);
}

void SettingsModel::addPage(const SettingsConfig&, SettingsPageType::Value type, bool)
{
    // No page class offers content yet: a page without sections is not kept.
    LOG_DEBUG << "No content for settings page " << int(type);
}

void SettingsModel::activatePage(int pageType, int, int)
{
    const QMetaEnum pageTypes = QMetaEnum::fromType<SettingsPageType::Value>();
    if (!pageTypes.valueToKey(pageType)) {
        LOG_WARNING << "trying to activate unknown page: " << pageType;
        return;
    }
    if (pageType == SettingsPageType::Invalid) {
        m_ActivePageType = SettingsPageType::Invalid;
        emit activePageChanged(nullptr);
        return;
    }
    QObject* page = nullptr;
    for (QObject* candidate : qAsConst(m_Pages)) {
        if (candidate->property("type").toInt() == pageType) {
            page = candidate;
            break;
        }
    }
    if (page != m_ActivePage || pageType != m_ActivePageType) {
        m_ActivePage = page;
        m_ActivePageType = static_cast<SettingsPageType::Value>(pageType);
        emit activePageChanged(page);
    }
}

QObject* SettingsModel::getActivePage() const
{
    return m_ActivePage.data();
}

QString SettingsModel::activePageHelpContext() const
{
    QString context;
    QObject* page = m_ActivePage.data();
    if (page && page->metaObject()->indexOfMethod("getHelpContext()") >= 0)
        QMetaObject::invokeMethod(page, "getHelpContext", Qt::DirectConnection, Q_RETURN_ARG(QString, context));
    return context;
}

int SettingsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Pages.size();
}

QVariant SettingsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Pages.size()) {
        LOG_WARNING << "trying to access invalid item, valid: " << index.isValid() << ", index: " << index.row();
        return QVariant();
    }
    const QObject* page = m_Pages.at(index.row());
    switch (role) {
    case TitleRole:
        return page->property("title");
    case IconBaseRole:
        return page->property("iconBase");
    case TypeRole:
        return page->property("type");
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
    return { { TitleRole, "title" }, { IconBaseRole, "iconBase" }, { TypeRole, "type" }, { ActiveRole, "active" } };
}

} // namespace Settings
} // namespace Utils
