#pragma once
// The property keys of a contact.

#include <QObject>

namespace Zelcor {
namespace Contacts {

class Properties : public QObject
{
    Q_OBJECT
public:
    explicit Properties(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Contacts
} // namespace Zelcor
