#pragma once
// A session over a given server configuration only, for the models the main window builds from
// it; the style the models follow for their icon colours exists with it.

#include "libqml/utils/style.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QMap>
#include <QVariant>

namespace Fixture {

class ConfiguredSession : public Zelcor::Sessions::SessionManagerBase
{
public:
    explicit ConfiguredSession(const QMap<int, QVariant>& values)
        : Zelcor::Sessions::SessionManagerBase(values)
    { }

private:
    QML::Style m_Style { true, nullptr };
};

} // namespace Fixture
