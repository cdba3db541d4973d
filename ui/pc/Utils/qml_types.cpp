#include "Utils/qml_types.h"

#include <QtQml>

namespace {

bool registered = false;

} // namespace

void registerQmlTypes()
{
    if (registered)
        return;
    registered = true;
    // Creatable types, then uncreatable types, then the singletons, all as "Quorvel" 2.0;
    // each type is added here together with its class.
    qmlRegisterModule("Quorvel", 2, 0);
}
