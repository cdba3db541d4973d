#pragma once
// Whether the session has a voicemail number the user can call, and which. The number is the
// configuration's (id 142); voicemail counts as enabled while there is one or visual voicemail is
// on (id 139).

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Utils {

class VoiceMailNumberHelper : public QObject
{
    Q_OBJECT
public:
    explicit VoiceMailNumberHelper(QObject* parent = nullptr);
    // Follows the configuration's voicemail values.
    explicit VoiceMailNumberHelper(const Configuration::Config* config, QObject* parent = nullptr);

    bool isVoiceMailEnabled() const { return m_Enabled; }
    void setVoiceMailEnabled(bool enabled);
    QString getVoiceMailNumber() const { return m_Number; }

signals:
    void voiceMailEnabledChanged(bool enabled);
    void voiceMailNumberChanged();

private:
    void readConfiguration();

    QPointer<const Configuration::Config> m_Config;
    bool m_Enabled = false;
    QString m_Number;
};

} // namespace Utils
} // namespace Zelcor
