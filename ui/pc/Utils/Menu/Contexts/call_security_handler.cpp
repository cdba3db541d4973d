#include "Utils/Menu/Contexts/call_security_handler.h"

#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"

#include <QAbstractItemModel>

namespace Utils {

CallSecurityHandler::CallSecurityHandler(Menu::MenuModel* menu, QAbstractItemModel* model, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_Model(model)
{
    LOG_INFO << static_cast<const void*>(this) << " menu: " << static_cast<const void*>(menu);
    if (model) {
        CHECKED_CONNECT(model, &QAbstractItemModel::dataChanged, this, &CallSecurityHandler::onDataChanged);
        CHECKED_CONNECT(model, &QAbstractItemModel::modelReset, this, &CallSecurityHandler::onModelChanged);
        // Rows that come or go without a reset would leave the entries out of step with the rows.
        CHECKED_CONNECT(model, &QAbstractItemModel::rowsInserted, this, &CallSecurityHandler::onModelChanged);
        CHECKED_CONNECT(model, &QAbstractItemModel::rowsRemoved, this, &CallSecurityHandler::onModelChanged);
        CHECKED_CONNECT(model, &QAbstractItemModel::rowsMoved, this, &CallSecurityHandler::onModelChanged);
    }
    onModelChanged();
}

CallSecurityHandler::~CallSecurityHandler()
{
    LOG_INFO << static_cast<const void*>(this);
}

void CallSecurityHandler::onModelChanged()
{
    ASSERT_RETURN(m_Model);
    ASSERT_RETURN(m_Menu);
    LOG_INFO << QStringLiteral("0x%1").arg(quintptr(m_Menu.data()), 8, 16, QLatin1Char('0'));
    m_Menu->clear();
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        const QString classification = index.data(Qt::DisplayRole).toString();
        const bool checked = index.data(CheckedRole).toBool();
        LOG_INFO << classification << " / is checked: " << checked;
        Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
        // The server's text, shown as it is; the data keeps it as the server sends it back.
        entry->setText(ActionsHelper::literalMenuText(classification));
        entry->setData(classification);
        entry->setIsCheckable(true);
        entry->setIsChecked(checked);
        m_Menu->addMenuItem(entry, -1);
    }
}

void CallSecurityHandler::onDataChanged()
{
    ASSERT_RETURN(m_Model);
    // The menu goes with the session's window; the model outlives it.
    ASSERT_RETURN(m_Menu);
    if (m_Model->rowCount() != m_Menu->rowCount())
        LOG_ERROR << "m_Model->rowCount() == m_Menu->rowCount() failed";
    const QList<Menu::MenuItem*> entries = m_Menu->getMenuItems();
    for (int row = 0; row < m_Model->rowCount(); ++row) {
        Menu::MenuItem* entry = entries.value(row);
        ASSERT_CONTINUE(entry);
        const QModelIndex index = m_Model->index(row, 0);
        // A row may also be renamed in place, as after an insertion without a reset.
        const QString classification = index.data(Qt::DisplayRole).toString();
        entry->setText(ActionsHelper::literalMenuText(classification));
        entry->setData(classification);
        entry->setIsChecked(index.data(CheckedRole).toBool());
    }
}

} // namespace Utils
