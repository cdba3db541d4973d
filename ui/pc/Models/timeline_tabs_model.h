#pragma once
// The filter tabs above the main window's history: calls and, with visual voicemail, voicemail, in
// the order the server configuration gives.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace Configuration {
class Config;
}
} // namespace Zelcor

namespace Models {

class TimeLineTabsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { FilterTypeRole = 294, OrderRole = 350 };

    explicit TimeLineTabsModel(const Zelcor::Configuration::Config* config, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getToolTip(int index) const;
    // The filter type of a row; for a row out of range the first tab's, or calls without tabs.
    Q_INVOKABLE int filterTypeAt(int index) const;

public slots:
    // The style's colours changed: views read the icon paths again.
    void updateIconColors();

private:
    struct Tab
    {
        int filterType;
        int order;
        QString name;
    };

    QList<Tab> m_Tabs;
};

} // namespace Models
