/*
 * Offers a list of certificates to views, with a role for each field shown. setCertificates()
 * replaces the whole list, data() serves the rows and rowOf() finds one by its id.
 */
#include "zelcor/models/certificate_data_model.h"

namespace Zelcor {
namespace Models {

CertificateDataModel::CertificateDataModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

void CertificateDataModel::setCertificates(const QList<Certificate>& certificates)
{
    // An empty list has no rows to announce: the last row would be -1, before the first. Replacing
    // three certificates by two removes rows 0 to 2, inserts rows 0 to 1 and sends countChanged
    // once.
    if (!m_Certificates.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_Certificates.size() - 1);
        m_Certificates.clear();
        endRemoveRows();
    }
    if (!certificates.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, certificates.size() - 1);
        m_Certificates = certificates;
        endInsertRows();
    }
    emit countChanged();
}

// Searches from the top, so of equal ids the first row is found; -1 means none.
int CertificateDataModel::rowOf(const QString& id) const
{
    for (int row = 0; row < m_Certificates.size(); ++row) {
        if (m_Certificates.at(row).id == id)
            return row;
    }
    return -1;
}

int CertificateDataModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Certificates.size();
}

QVariant CertificateDataModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Certificate& certificate = m_Certificates.at(index.row());
    switch (role) {
    case SubjectRole:
    case Qt::DisplayRole:
        return certificate.subject;
    case PurposeRole:
        return certificate.purpose;
    case RoleRole:
        return certificate.role;
    case EndOfValidityRole:
        return certificate.endOfValidity;
    case SerialRole:
        return certificate.serial;
    case IdRole:
        return certificate.id;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CertificateDataModel::roleNames() const
{
    // These names replace the base class's, so QML reaches the subject by "subject" and not by
    // "display". The id goes by certificateId, as id is a reserved word in QML.
    return { { SubjectRole, QByteArrayLiteral("subject") }, { PurposeRole, QByteArrayLiteral("purpose") },
        { RoleRole, QByteArrayLiteral("role") }, { EndOfValidityRole, QByteArrayLiteral("endOfValidity") },
        { SerialRole, QByteArrayLiteral("serial") }, { IdRole, QByteArrayLiteral("certificateId") } };
}

} // namespace Models
} // namespace Zelcor
