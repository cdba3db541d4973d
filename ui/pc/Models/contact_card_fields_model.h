#pragma once
// The fields a contact card shows, as the configuration allows, with their labels, groups and
// whether the user may edit them. Rows are in field-type order; Utils::FieldProxyModel orders
// them for display.

#include "Models/field_data.h"

#include <QAbstractListModel>
#include <QVector>

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Models {

class ContactCardFieldsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        FieldEditableRole = Qt::EditRole,
        FieldGroupRole = 315,
        ContactPropertyRole = 352,
        FieldTypeRole = 353,
        FieldNameRole = 354
    };

    explicit ContactCardFieldsModel(const Zelcor::Configuration::Config* config, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool event(QEvent* event) override;

private:
    QVector<FieldData> m_Fields;
};

} // namespace Models
