#pragma once
// The media statistics of one call, as the media engine's statistics object of the call holds
// them. Without a call there is no such object; the window then says so.

#include "libqml/components/call_debug_window_base.h"

#include "qor/core/refcounting/smart_ptr.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/webrtc/call_debug_info.h"

#include <QPointer>

namespace QML {

class CallDebugWindow : public CallDebugWindowBase
{
    Q_OBJECT
public:
    using CallPtr = Qor::Core::Refcounting::SmartPtr<Zelcor::MediaEngine::CallBasePtr>;

    // A window for the call, without parent; the caller closes it with the call and calls
    // loadAndShow().
    static CallDebugWindow* create(const CallPtr& call);
    // Creates the window, closes it when the call closes or `owner` goes, loads and shows it.
    static CallDebugWindow* showFor(const CallPtr& call, QObject* owner);

    bool loadAndShow() override;

    // The statistics object of the call; null without a call.
    Zelcor::MediaEngine::WebRTC::CallDebugInfo* debugInfo() const { return m_DebugInfo; }

private:
    explicit CallDebugWindow(const CallPtr& call);
    void switchRendering();

    CallPtr m_Call;
    QPointer<Zelcor::MediaEngine::WebRTC::CallDebugInfo> m_DebugInfo;
};

} // namespace QML
