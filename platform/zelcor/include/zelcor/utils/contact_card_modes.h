#pragma once
// The modes of a contact card.

#include <QObject>

namespace Zelcor {
namespace Utils {

class ContactCardModes : public QObject
{
    Q_OBJECT
public:
    explicit ContactCardModes(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Utils
} // namespace Zelcor
