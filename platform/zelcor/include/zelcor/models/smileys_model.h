#pragma once
// The smileys a chat offers: the text a user types and the emoji it stands for.

#include <QAbstractListModel>
#include <QList>
#include <QPair>

namespace Zelcor {
namespace Models {

class SmileysModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { CodeRole = Qt::UserRole + 1, EmojiRole };

    explicit SmileysModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `text` with every smiley code that stands alone (between spaces or at an end) as its emoji.
    Q_INVOKABLE QString replaceSmileys(const QString& text) const;

private:
    QList<QPair<QString, QString>> m_Smileys;
};

} // namespace Models
} // namespace Zelcor
