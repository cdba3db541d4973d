#pragma once
// A player that plays only while its boolean user setting is on (on when unset).

#include "Utils/Sounds/temporary_file_player.h"
#include "zelcor/setting/setting_key.h"

namespace Utils {
namespace Sounds {

class SettingsBoolPlayer : public TemporaryFilePlayer
{
    Q_OBJECT
public:
    SettingsBoolPlayer(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Setting::SettingKey& key,
        const QString& file, QObject* parent = nullptr);
    SettingsBoolPlayer(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Setting::SettingKey& key,
        const QString& file, Output output, QObject* parent);

public slots:
    void play() override;

private:
    Zelcor::Setting::SettingKey m_Key;
};

} // namespace Sounds
} // namespace Utils
