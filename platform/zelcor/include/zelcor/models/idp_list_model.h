#pragma once
// The ways a user may sign in: the user name and password (always the first row) and the
// identity providers the server names. One row is selected; signing in with a provider opens
// its page (openSelectedUrl).

#include <QAbstractListModel>
#include <QList>
#include <QUrl>

namespace Zelcor {
namespace Models {

class IdPListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(int selectedLoginMode READ selectedLoginMode NOTIFY selectionChanged)
public:
    enum LoginMode {
        UserNameLogin = 0,
        CustomIdP1 = 1,
        CustomIdP2 = 2,
        CustomIdP3 = 3,
        CustomIdP4 = 4,
        Okta = 5,
        Google = 6,
        Microsoft = 7,
        Other = 8
    };
    Q_ENUM(LoginMode)
    enum Roles { LoginModeRole = Qt::UserRole + 1, UrlRole };

    struct Entry
    {
        int loginMode = UserNameLogin;
        QUrl url;
    };

    explicit IdPListModel(QObject* parent = nullptr);

    // The providers after the user-name row; rows are replaced one by one, so views keep what
    // did not change. The selection goes back to the user-name row.
    void setProviders(const QList<Entry>& providers);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int selectedIndex() const { return m_Selected; }
    int selectedLoginMode() const { return m_Entries.value(m_Selected).loginMode; }
    // False for a row that does not exist.
    Q_INVOKABLE bool select(int row);

    Q_INVOKABLE QString getSelectedUrl() const { return m_SelectedUrl; }
    Q_INVOKABLE void setSelectedUrl(const QString& url) { m_SelectedUrl = url; }
    // Opens the selected provider's sign-in page: announces it with openingSelectedUrl; false when
    // no provider is selected.
    Q_INVOKABLE bool openSelectedUrl();

signals:
    void countChanged();
    void selectionChanged();
    void openingSelectedUrl(const QString& url);

private:
    QList<Entry> m_Entries;
    int m_Selected = 0;
    QString m_SelectedUrl;
};

} // namespace Models
} // namespace Zelcor
