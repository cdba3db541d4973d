#pragma once
// One record a directory search found. Results travel as reference-counted handles
// (ContactSearchResult); the record itself never changes after the search made it.

#include "qor/core/refcounting/smart_ptr.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Controllers {
namespace Search {

class ContactSearchResultPtr
{
public:
    struct Fields
    {
        QString uri;
        QString displayName;
        QString firstName;
        QString lastName;
        QString hiraganaFirstName;
        QString hiraganaLastName;
        QString phone;
        QString jid;
        QString halvaneuid;
        // The other fields under the directory's own names ("title", "mobile", "mail", ...).
        QMap<QString, QVariant> additionalData;
    };

    explicit ContactSearchResultPtr(const Fields& fields)
        : m_Fields(fields)
    { }

    QString uri() const { return m_Fields.uri; }
    QString displayName() const { return m_Fields.displayName; }
    QString firstName() const { return m_Fields.firstName; }
    QString lastName() const { return m_Fields.lastName; }
    QString hiraganafirstName() const { return m_Fields.hiraganaFirstName; }
    QString hiraganalastName() const { return m_Fields.hiraganaLastName; }
    QString phone() const { return m_Fields.phone; }
    QString jid() const { return m_Fields.jid; }
    QString halvaneuid() const { return m_Fields.halvaneuid; }
    QMap<QString, QVariant> additionalData() const { return m_Fields.additionalData; }

private:
    Fields m_Fields;
};

using ContactSearchResult = Qor::Core::Refcounting::SmartPtr<ContactSearchResultPtr>;

} // namespace Search
} // namespace Controllers
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Controllers::Search::ContactSearchResult)
Q_DECLARE_METATYPE(QList<Zelcor::Controllers::Search::ContactSearchResult>)
