#pragma once
// The modes of the "New..." tab; no rows yet.

#include <QAbstractListModel>

namespace Models {

class CreationUiModes : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit CreationUiModes(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    { }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

} // namespace Models
