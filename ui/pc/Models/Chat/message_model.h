#pragma once
// The messages, file transfers and info lines of one chat; no rows yet.

#include <QAbstractListModel>

namespace Models {
namespace Chat {

class MessageModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit MessageModel(QObject* parent = nullptr)
        : QAbstractListModel(parent)
    { }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return 0; }
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }
};

} // namespace Chat
} // namespace Models
