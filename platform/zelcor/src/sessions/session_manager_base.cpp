#include "zelcor/sessions/session_manager_base.h"

#include <QMetaEnum>

namespace Zelcor {
namespace Sessions {

SessionManagerBase::SessionManagerBase(QObject* parent)
    : QObject(parent)
{ }

QString SessionManagerBase::enumToString(State state)
{
    const char* key = QMetaEnum::fromType<State>().valueToKey(state);
    return key ? QString::fromLatin1(key) : QString::number(state);
}

QString SessionManagerBase::enumToString(Error error)
{
    const char* key = QMetaEnum::fromType<Error>().valueToKey(error);
    return key ? QString::fromLatin1(key) : QString::number(error);
}

} // namespace Sessions
} // namespace Zelcor
