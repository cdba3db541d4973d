#pragma once
// The busy-lamp alert of the team telephony window: rings the busy-lamp sound while a watched line
// rings, keeps quiet while the user's own incoming-call ringer plays (and rings again once it
// stops), and tells the window whether any watched line rings.

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Zelcor {
namespace Setting {
class SettingKey;
}
} // namespace Zelcor

namespace Utils {
namespace Sounds {
class BlfRingPlayer;
}

// A team telephony setting of the signed-in user; every one of them is on until switched off.
bool teamTelephonySetting(const Zelcor::Setting::SettingKey& key);

class BlfCallAlertHandler : public QObject
{
    Q_OBJECT
public:
    // The line state of a ringing line.
    static constexpr int RingingState = 3;

    BlfCallAlertHandler(Zelcor::Sessions::SessionManagerBase* sessionManager, QAbstractItemModel* blfContactsModel,
        QObject* parent = nullptr);

    // Watches the lines of the model and makes the player.
    void initialize();
    // Reads the alert settings again; until the first call no alert sound plays.
    void preferencesChanged();

    bool isPlayAlertEnabled() const { return m_PlayAlertEnabled; }

signals:
    // Whether any watched line rings.
    void blfAlert(bool alert);
    void blfSettingsChanged();

public slots:
    void onBlfStateChanged();
    void incomingCallRingerPlaying();
    void incomingCallRingerStopped();

private slots:
    // A slot (not a lambda) so that initializing again keeps one connection.
    void onRowsInserted(const QModelIndex& parent, int first, int last);

private:
    void watchRows(int first, int last);
    void initSoundPlayer();
    // contactId -1: any watched line.
    void checkPlayingAlert(int contactId);
    void stopPlayingAlert();
    void logBlfContactStates() const;
    bool anyLineRinging() const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<QAbstractItemModel> m_BlfContactsModel;
    Sounds::BlfRingPlayer* m_Player = nullptr;
    QHash<int, int> m_BlfStates;
    bool m_CallRingerPlaying = false;
    bool m_PlayAlertEnabled = false;
};

} // namespace Utils
