/*
 * Shows a set of web button handlers as a flat list model, one row per button that was enabled
 * when the list was set. setButtons swaps the whole list inside a model reset, and from then on a
 * row leaves through removeButton when its button is destroyed. The handlers are watched by
 * QPointer and not owned. Values are read from the handler on each call of data, so the model
 * keeps no copies.
 */
#include "zelcor/models/web_button_groups.h"

#include "zelcor/services/web_button_handler.h"

namespace Zelcor {
namespace Models {

WebButtonGroups::WebButtonGroups(QObject* parent)
    : QAbstractListModel(parent)
{ }

void WebButtonGroups::setButtons(const QList<Services::WebButtonHandler*>& buttons)
{
    beginResetModel();
    // Without this, a button that is in both the old and the new list would stay connected twice,
    // and one that was dropped would still call removeButton when destroyed.
    for (const QPointer<Services::WebButtonHandler>& button : qAsConst(m_Buttons))
        if (button)
            disconnect(button.data(), nullptr, this, nullptr);
    m_Buttons.clear();
    for (Services::WebButtonHandler* button : buttons) {
        // Whether a button is enabled is asked only here; one that is enabled later gets its row
        // at the next setButtons.
        if (!button || !button->isEnabled())
            continue;
        m_Buttons << button;
        connect(button, &QObject::destroyed, this, &WebButtonGroups::removeButton);
    }
    endResetModel();
}

int WebButtonGroups::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Buttons.size();
}

QVariant WebButtonGroups::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Services::WebButtonHandler* button = m_Buttons.at(index.row()).data();
    // A handler that is being destroyed already reads as null here until removeButton has taken
    // its row away.
    if (!button)
        return QVariant();
    switch (role) {
    case ButtonIndexRole:
        return button->index();
    case ReadyRole:
        return button->getReady();
    case Qt::DisplayRole:
    case ConfigUrlRole:
        return button->getConfigUrl();
    case LinksRole:
        return QVariant::fromValue(button->getLinkObjects());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> WebButtonGroups::roleNames() const
{
    return { { Qt::DisplayRole, "display" }, { ButtonIndexRole, "buttonIndex" }, { ReadyRole, "ready" },
        { ConfigUrlRole, "configUrl" }, { LinksRole, "links" } };
}

void WebButtonGroups::removeButton(QObject* button)
{
    for (int row = 0; row < m_Buttons.size(); ++row) {
        // The pointer reads null already; the destroyed object is found by its slot being empty.
        if (m_Buttons.at(row).isNull() || m_Buttons.at(row).data() == button) {
            beginRemoveRows(QModelIndex(), row, row);
            m_Buttons.removeAt(row);
            endRemoveRows();
            return;
        }
    }
}

} // namespace Models
} // namespace Zelcor
