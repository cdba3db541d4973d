#pragma once
// Registers the program as the system's handler of calling links once the user agrees. This
// build registers with no system, so no session has one; the answer is kept all the same.

#include <QObject>

namespace Zelcor {
namespace Utils {

class CallProtocolHelper : public QObject
{
    Q_OBJECT
public:
    explicit CallProtocolHelper(QObject* parent = nullptr);

public slots:
    // The user's answer to whether the program is the default calling application (application
    // setting 72).
    void callProtocolQueryResponse(bool accepted);
};

} // namespace Utils
} // namespace Zelcor
