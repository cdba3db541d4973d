#pragma once
// The availability rules of a presence-rules handler, one row per presence state. The rows are
// owned by the model.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace Services {
class PresenceRulesData;
}
namespace Models {

class PresenceRules : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { StateRole = Qt::UserRole + 1, ActionRole, ParamRole };

    explicit PresenceRules(QObject* parent = nullptr);
    ~PresenceRules() override;

    QList<Services::PresenceRulesData*> list() const { return m_Rules; }
    // Replaces the rows; the model takes the new ones.
    void reset(const QList<Services::PresenceRulesData*>& rules);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void ruleChanged();

    QList<Services::PresenceRulesData*> m_Rules;
};

} // namespace Models
} // namespace Zelcor
