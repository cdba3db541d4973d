#pragma once
// One contact group: its id and name. Ids 16777203 to 16777206 are the built-in groups.

#include <QObject>

namespace Zelcor {
namespace Contacts {

class IGroup : public QObject
{
    Q_OBJECT
public:
    IGroup(int id, const QString& name, QObject* parent = nullptr);

    int id() const { return m_Id; }
    QString name() const { return m_Name; }

private:
    int m_Id;
    QString m_Name;
};

} // namespace Contacts
} // namespace Zelcor
