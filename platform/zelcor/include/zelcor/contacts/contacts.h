#pragma once
// The contacts manager of a session: the user's contacts and groups.

#include <QObject>

namespace Zelcor {
namespace Contacts {

class Contacts : public QObject
{
    Q_OBJECT
public:
    explicit Contacts(QObject* parent = nullptr);
};

} // namespace Contacts
} // namespace Zelcor
