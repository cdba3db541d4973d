#pragma once
// A signed-in session that carries only a server configuration: what the settings pages read
// to decide which sections exist.

#include "zelcor/sessions/session_manager_base.h"

#include <QMap>
#include <QVariant>

namespace Fixture {

class ConfigurationSession : public Zelcor::Sessions::SessionManagerBase
{
public:
    explicit ConfigurationSession(const QMap<int, QVariant>& values)
        : Zelcor::Sessions::SessionManagerBase(values)
    { }
};

} // namespace Fixture
