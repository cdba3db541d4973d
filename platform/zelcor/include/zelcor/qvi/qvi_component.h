#pragma once
// What a request over the server's web-services interface can fail with.

#include <QMetaType>
#include <QObject>

namespace Zelcor {
namespace Qvi {

class QviComponent : public QObject
{
    Q_OBJECT
public:
    enum Error { NoError = 0, ConnectionError = 1, ServerError = 2, AuthenticationError = 3 };
    Q_ENUM(Error)

    using QObject::QObject;
};

} // namespace Qvi
} // namespace Zelcor
