#pragma once
// The states of the smart-card reader, as the sign-in window compares them (QVSmartCard.QVCARD_IN).

#include <QObject>

namespace Zelcor {

class QVSmartCard : public QObject
{
    Q_OBJECT
public:
    enum State { QVCARD_NONE = 0, QVCARD_OUT = 1, QVCARD_IN = 2 };
    Q_ENUM(State)
};

} // namespace Zelcor
