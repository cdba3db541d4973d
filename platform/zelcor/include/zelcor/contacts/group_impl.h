#pragma once
// A group made by the program itself (the search results of a directory, the contacts of a
// conversation): it shows a model of its own and sorts among the groups by a number.

#include "zelcor/contacts/igroup.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Contacts {

class GroupImpl : public IGroup
{
    Q_OBJECT
public:
    GroupImpl(int id, const Configuration::Config* config, QObject* parent = nullptr);

    QAbstractItemModel* model() const { return m_Model.data(); }
    void setModel(QAbstractItemModel* model) { m_Model = model; }
    const Configuration::Config* config() const { return m_Config; }

private:
    const Configuration::Config* m_Config;
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace Contacts
} // namespace Zelcor
