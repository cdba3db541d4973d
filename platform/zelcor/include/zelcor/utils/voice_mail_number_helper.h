#pragma once
// Whether the session has a voicemail number the user can call.

#include <QObject>

namespace Zelcor {
namespace Utils {

class VoiceMailNumberHelper : public QObject
{
    Q_OBJECT
public:
    explicit VoiceMailNumberHelper(QObject* parent = nullptr);

    bool isVoiceMailEnabled() const { return m_Enabled; }
    void setVoiceMailEnabled(bool enabled);

signals:
    void voiceMailEnabledChanged(bool enabled);

private:
    bool m_Enabled = false;
};

} // namespace Utils
} // namespace Zelcor
