#pragma once
// The sub-sessions of the open session, one row each.

#include <QAbstractListModel>

namespace Zelcor {
namespace Sessions {

class SessionModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { SubSessionRole = Qt::UserRole + 1 };

    explicit SessionModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<QObject*> m_SubSessions;
};

} // namespace Sessions
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Sessions::SessionModel*)
