/*
 * Offers a fixed table of text smileys and their emoji as a list model, and uses the same table to
 * replace the codes in a text.
 */
#include "zelcor/models/smileys_model.h"

#include <QStringList>

namespace Zelcor {
namespace Models {

SmileysModel::SmileysModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_Smileys { { QStringLiteral(":)"), QStringLiteral("\U0001F642") },
        { QStringLiteral(":D"), QStringLiteral("\U0001F600") }, { QStringLiteral(";)"), QStringLiteral("\U0001F609") },
        { QStringLiteral(":("), QStringLiteral("\U0001F641") }, { QStringLiteral(":P"), QStringLiteral("\U0001F61B") },
        { QStringLiteral(":O"), QStringLiteral("\U0001F62E") }, { QStringLiteral("<3"), QStringLiteral("\u2764") } }
{ }

int SmileysModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Smileys.size();
}

QVariant SmileysModel::data(const QModelIndex& index, int role) const
{
    // Also rejects an index of another model or beyond the last row, which keeps the at() below
    // within its bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const auto& smiley = m_Smileys.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case EmojiRole:
        return smiley.second;
    case CodeRole:
        return smiley.first;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SmileysModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CodeRole, "code");
    names.insert(EmojiRole, "emoji");
    return names;
}

// Replaces a code only where it stands alone between spaces: "hi :) you" changes, but ":)," and a
// code next to a line break stay. Splitting keeps empty parts, so double spaces survive the join.
QString SmileysModel::replaceSmileys(const QString& text) const
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        for (const auto& smiley : m_Smileys) {
            if (word == smiley.first)
                word = smiley.second;
        }
    }
    return words.join(QLatin1Char(' '));
}

} // namespace Models
} // namespace Zelcor
