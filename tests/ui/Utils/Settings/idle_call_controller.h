#pragma once
// A call controller without media and without calls: what the pages of the call-controller
// mode need to exist.

#include "zelcor/media_engine/call_controller_base.h"

namespace Fixture {

class IdleCallController : public Zelcor::MediaEngine::CallControllerBase
{
public:
    Zelcor::MediaEngine::IMediaHandlerAudio* GetMediaHandlerAudio() const override { return nullptr; }
    Zelcor::MediaEngine::IMediaHandlerVideo* GetMediaHandlerVideo() const override { return nullptr; }
    Zelcor::MediaEngine::Call getActiveCall() const override { return {}; }
    QList<Zelcor::MediaEngine::Call> getCalls() const override { return {}; }
    Zelcor::MediaEngine::Call getCall(int) const override { return {}; }
};

} // namespace Fixture
