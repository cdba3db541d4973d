#pragma once
// The conference-room variant's link between the core client and the room screen.

#include <QObject>

namespace Zelcor {
namespace Utils {

class ConferenceRoomHelper : public QObject
{
    Q_OBJECT
public:
    explicit ConferenceRoomHelper(QObject* parent = nullptr);
};

} // namespace Utils
} // namespace Zelcor
