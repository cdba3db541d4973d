#pragma once
// The contact groups of the session.

#include <QObject>

namespace Zelcor {
namespace Models {

class Groups : public QObject
{
    Q_OBJECT
public:
    explicit Groups(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Models
} // namespace Zelcor
