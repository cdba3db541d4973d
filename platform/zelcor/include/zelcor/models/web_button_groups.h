#pragma once
// The configured web buttons as a list, one row per button with its address and its links, in
// the order given; buttons that the configuration does not offer are left out.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Zelcor {
namespace Services {
class WebButtonHandler;
}
namespace Models {

class WebButtonGroups : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ButtonIndexRole = Qt::UserRole + 1, ReadyRole, ConfigUrlRole, LinksRole };
    Q_ENUM(Role)

    explicit WebButtonGroups(QObject* parent = nullptr);

    // Null entries and buttons that are not enabled are skipped.
    void setButtons(const QList<Services::WebButtonHandler*>& buttons);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void removeButton(QObject* button);

    QList<QPointer<Services::WebButtonHandler>> m_Buttons;
};

} // namespace Models
} // namespace Zelcor
