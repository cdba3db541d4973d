#pragma once
// The media statistics of one call. The core library's media engine fills the statistics
// object; this build's core library has no media engine, so the window shows its fields
// empty and says why.

#include "libqml/components/call_debug_window_base.h"

#include "qor/core/refcounting/smart_ptr.h"
#include "zelcor/media_engine/call_base_ptr.h"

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

    bool loadAndShow() override;

    // The statistics object of the call; null while the media engine provides none.
    QObject* debugInfo() const { return m_DebugInfo; }

private:
    explicit CallDebugWindow(const CallPtr& call);
    void switchRendering();

    CallPtr m_Call;
    QPointer<QObject> m_DebugInfo;
};

} // namespace QML
