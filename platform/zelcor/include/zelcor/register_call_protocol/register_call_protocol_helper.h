#pragma once
// Whether the program is the system's calling application (the handler of call links): its
// capabilities (the "tel" and "callto" links) under HKEY_CURRENT_USER\SOFTWARE\Velmora\Capabilities,
// listed among the user's registered applications. The entries live in the registry, so the
// registration lasts from one run of the program to the next.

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
    // Writes the entries (false when the registry cannot be written: nothing changes then).
    void repairRegistryEntries();
    // Removes them.
    void Unregister();

signals:
    void registrationChanged(bool registered);

private:
    void announce(bool wasRegistered);
};

} // namespace RegisterCallProtocol
} // namespace Zelcor
