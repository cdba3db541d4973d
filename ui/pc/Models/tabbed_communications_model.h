#pragma once
// The tabs of a communications area; no rows yet.

#include <QAbstractListModel>

namespace Models {

class TabbedCommunicationsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit TabbedCommunicationsModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    { }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

} // namespace Models
