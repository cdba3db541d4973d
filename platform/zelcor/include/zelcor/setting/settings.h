#pragma once
// Accessor of one settings group. Every group is an INI file in the folder given by setPath;
// values are stored at once, so other accessors and other processes see them.

#include "zelcor/setting/keys.h"
#include "zelcor/setting/setting_key.h"

#include <QObject>
#include <QVariant>

namespace Zelcor {
namespace Setting {

class SettingsNotifier;

class Settings : public QObject
{
    Q_OBJECT
public:
    // Products of one installation: the personal client, its UCaaS mode, the conference-room
    // screen (and its UCaaS mode) and the live-meeting guest.
    enum RunMode { Desktop = 0, DesktopUCaaS = 1, ConferenceRoom = 2, ConferenceRoomUCaaS = 3, LiveMeeting = 4 };
    Q_ENUM(RunMode)

    explicit Settings(SettingKey::SettingType type, QObject* parent = nullptr);

    SettingKey::SettingType type() const { return m_Type; }

    // The stored value, or defaultValue when the key is unset or belongs to another group.
    // flag is accepted for the callers; every value is read the same way here.
    QVariant value(const SettingKey& key, const QVariant& defaultValue = QVariant(), bool flag = false) const;
    // Stores at once; false (with a log record) when the file cannot be written.
    bool setValue(const SettingKey& key, const QVariant& value);
    bool contains(const SettingKey& key) const;

    // The folder of a group's file; the file itself is fileName(group) in it.
    static void setPath(int group, const QString& folder);
    static QString filePath(int group);
    static QString fileName(int group);
    // Whether user settings go to a per-user local database. This build keeps every group in its
    // file, so the switch is only remembered.
    static void setUseUserLocalDb(bool use);
    static bool useUserLocalDb();

    // The installation's run mode: ZELCOR_RUN_MODE when set (a value that is not a number reads
    // as -1), otherwise the value last given to setRunMode.
    static int getRunMode();
    static void setRunMode(int runMode);
    static bool is2dRendererEnabled();
    static void setIs2dRendererEnabled(bool enabled);
    static bool isDesktopVariant();
    static bool isDesktopUCaaSMode();
    // The personal client collaborates (adds people to calls and chats) in both its modes.
    static bool isDesktopCollaborateMode();
    static bool isConferenceRoomVariant();
    static bool isLiveMeetingVariant();
    static bool isUCaaSVariant();

    static SettingsNotifier* getNotifier();

    // Longest chat message the user may write, in characters.
    static const int KChatMaxMessageLength = 5000;
    // The build's help pages (a page of the library's own resources) and forgotten-password page.
    static const QString KHelpFileUrl;
    static const QString KForgotPasswordUrl;
    // The configuration address built into the program; empty when the user gives one.
    static const QString KDefaultDmUrl;
    // The organisation's access code the client was set up with (UCaaS); empty when none.
    static QString getAccessCode();
    static void setAccessCode(const QString& code);

private:
    bool acceptsKey(const SettingKey& key, const char* function) const;

    SettingKey::SettingType m_Type;
};

} // namespace Setting
} // namespace Zelcor
