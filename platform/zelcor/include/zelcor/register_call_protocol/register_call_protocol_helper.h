#pragma once
// Whether the program is the system's calling application (the handler of call links). This
// build registers with no system: the registration is kept for the process, so the settings
// page and its button behave as on a system that takes it.

#include <QObject>

namespace Zelcor {
namespace RegisterCallProtocol {

class RegisterCallProtocolHelper : public QObject
{
    Q_OBJECT
public:
    explicit RegisterCallProtocolHelper(QObject* parent = nullptr);

    // Whether the entries that make the program the calling application are in place.
    bool verifyRegistryEntries() const;
    void repairRegistryEntries();
    void Unregister();

signals:
    void registrationChanged(bool registered);

private:
    void setRegistered(bool registered);
};

} // namespace RegisterCallProtocol
} // namespace Zelcor
