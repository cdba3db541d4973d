#pragma once
// The certificates of the inserted smart card, one row each. This platform has no smart-card
// reader, so the list stays empty unless certificates are given.

#include <QAbstractListModel>
#include <QDate>
#include <QList>

namespace Zelcor {
namespace Models {

class CertificateDataModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { SubjectRole = Qt::UserRole + 1, PurposeRole, RoleRole, EndOfValidityRole, SerialRole, IdRole };

    struct Certificate
    {
        QString id;
        QString subject;
        QVariant purpose; // the intended-purpose code
        QString role;
        QDate endOfValidity;
        QString serial;
    };

    explicit CertificateDataModel(QObject* parent = nullptr);

    void setCertificates(const QList<Certificate>& certificates);
    Certificate certificate(int row) const { return m_Certificates.value(row); }
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Certificate> m_Certificates;
};

} // namespace Models
} // namespace Zelcor
