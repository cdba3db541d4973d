#pragma once
// The rows of the history timeline of one kind: chats, calls or voicemail.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class TimelineFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int filterType READ filterType NOTIFY filterTypeChanged)
public:
    enum Type { Chat = 0, Call = 1, VoiceMail = 2 };
    Q_ENUM(Type)

    explicit TimelineFilter(QObject* parent = nullptr);

    int filterType() const { return m_Type; }
    // Shows the rows of `type` from now on; an unknown type shows none.
    Q_INVOKABLE void resetFilter(int type);

signals:
    void filterTypeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_Type = Chat;
};

} // namespace Models
} // namespace Zelcor
