#pragma once
// The sub-sessions of the open session, one row each, in the order the session made them. A
// row's data changes with its sub-session's state; a destroyed sub-session leaves the model.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Sessions {

class SubSession;

class SessionModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { SubSessionRole = Qt::UserRole + 1, StateRole, TypeRole };

    explicit SessionModel(QObject* parent = nullptr);

    void addSubSession(SubSession* subSession);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void removeSubSession(QObject* subSession);
    int rowOf(const QObject* subSession) const;

    QList<QObject*> m_SubSessions;
};

} // namespace Sessions
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Sessions::SessionModel*)
