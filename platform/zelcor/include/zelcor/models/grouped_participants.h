#pragma once
// The participants of a session in two groups: those who joined, then those still invited
// (pending). Within a group the session's order holds.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Models {

class CommsSessionParticipants;

class GroupedParticipants : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasPendingParticipants READ getHasPendingParticipants NOTIFY hasPendingParticipantsChanged)
public:
    // 0 joined, 1 pending (GroupRole).
    enum Group { Joined = 0, Pending = 1 };
    Q_ENUM(Group)
    static constexpr int GroupRole = Qt::UserRole + 100;

    GroupedParticipants(
        CommsSessionParticipants* participants, const Configuration::Config* config, QObject* parent = nullptr);

    bool getHasPendingParticipants() const { return m_HasPending; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void hasPendingParticipantsChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void updatePending();

    bool m_HasPending = false;
};

} // namespace Models
} // namespace Zelcor
