#pragma once
// Which actions and action groups the server's configuration switches on. Without a
// configuration everything is on.

#include <QPointer>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Actions {

class Helper
{
public:
    // Media groups of actions.
    enum Group {
        ChatGroup = 1,
        CallGroup = 2,
        MeetingGroup = 3,
        ConferenceGroup = 4,
        ShareGroup = 5,
        GroupChatGroup = 6
    };

    explicit Helper(const Configuration::Config* config);

    // Whether the configuration offers the action at all.
    bool isActionAvailable(int id) const;
    // Whether the group is offered and, for each flag set, the medium it names: audio calls,
    // video calls, calls from the user's phone.
    bool isEnabledForGroup(int group, bool withAudio, bool withVideo, bool fromPhone) const;

private:
    bool flag(int id) const;

    QPointer<const Configuration::Config> m_Config;
};

} // namespace Actions
} // namespace Zelcor
