/*
 * Shows presence rules as a Qt list with a state, an action and a parameter in each row. reset
 * replaces the whole set and takes ownership of the new rules, and a rule that changes later has
 * its row refreshed through ruleChanged.
 */
#include "zelcor/models/presence_rules.h"

#include "zelcor/services/presence_rules_data.h"

namespace Zelcor {
namespace Models {

PresenceRules::PresenceRules(QObject* parent)
    : QAbstractListModel(parent)
{ }

PresenceRules::~PresenceRules()
{
    qDeleteAll(m_Rules);
}

void PresenceRules::reset(const QList<Services::PresenceRulesData*>& rules)
{
    beginResetModel();
    // Stays inside the reset, so views have been told to drop the old rows before the rules behind
    // them are deleted.
    qDeleteAll(m_Rules);
    m_Rules = rules;
    for (Services::PresenceRulesData* rule : qAsConst(m_Rules)) {
        // A former parent would also delete the rule, so the model frees it from that and is its
        // only owner.
        rule->setParent(nullptr);
        connect(rule, &Services::PresenceRulesData::changed, this, &PresenceRules::ruleChanged);
    }
    endResetModel();
}

int PresenceRules::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rules.size();
}

QVariant PresenceRules::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Services::PresenceRulesData* rule = m_Rules.at(index.row());
    switch (role) {
    case StateRole:
        return int(rule->state());
    case ActionRole:
        return int(rule->action());
    case ParamRole:
    case Qt::DisplayRole:
        return rule->param();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PresenceRules::roleNames() const
{
    return { { StateRole, "state" }, { ActionRole, "action" }, { ParamRole, "param" } };
}

void PresenceRules::ruleChanged()
{
    // sender() is set only while a signal is being delivered; a direct call gives null, which is
    // not in the list.
    const int row = m_Rules.indexOf(qobject_cast<Services::PresenceRulesData*>(sender()));
    if (row >= 0)
        emit dataChanged(index(row), index(row));
}

} // namespace Models
} // namespace Zelcor
