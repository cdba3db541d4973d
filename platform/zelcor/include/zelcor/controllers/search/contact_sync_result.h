#pragma once
// The directory's answer to "which directory user is this contact?": syncDone with the matching
// user's fields as contact properties (none when several users match), or syncError when none
// matches. The search controller owns it and deletes it once it is over.

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Controllers {
namespace Search {

class ContactSyncResult : public QObject
{
    Q_OBJECT
public:
    explicit ContactSyncResult(Contacts::IContact* contact, QObject* parent = nullptr);

    // The contact the sync was asked for; null once it is gone.
    Contacts::IContact* getContact() const;
    // The matching user's fields by contact property key (1 display name, 5 first name, 7 last
    // name, 34 chat address, 20 work phone, ...); empty before the answer and after several matches.
    QMap<int, QVariant> getProperties() const { return m_Properties; }
    bool hasMultipleMatches() const { return m_MultipleMatches; }

    // Used by the search controller.
    void answer(const QMap<int, QVariant>& properties, bool multipleMatches);
    void fail(int code, const QString& error);

signals:
    void syncDone();
    void syncError(int code, const QString& error);

private:
    QPointer<Contacts::IContact> m_Contact;
    QMap<int, QVariant> m_Properties;
    bool m_MultipleMatches = false;
};

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
