#include "zelcor/models/comms_session_participants.h"

namespace Zelcor {
namespace Models {
namespace {

Utils::StringProvider* provider = nullptr;

} // namespace

CommsSessionParticipants::CommsSessionParticipants(QObject* parent)
    : QObject(parent)
{ }

void CommsSessionParticipants::setStringProvider(Utils::StringProvider* stringProvider)
{
    provider = stringProvider;
}

Utils::StringProvider* CommsSessionParticipants::stringProvider()
{
    return provider;
}

} // namespace Models
} // namespace Zelcor
