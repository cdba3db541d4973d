#pragma once
// One file transfer of a chat: an offer received from a peer, or one the user made.

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Data {

class FTAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString transferId READ getId CONSTANT)
    Q_PROPERTY(QString fileName READ getFileName CONSTANT)
    Q_PROPERTY(qint64 size READ getSize CONSTANT)
    Q_PROPERTY(int state READ getState NOTIFY stateChanged)
    Q_PROPERTY(int direction READ getDirection CONSTANT)
    Q_PROPERTY(QString localFilePath READ getLocalFilePath NOTIFY stateChanged)
    Q_PROPERTY(bool cancellable READ isCancellable NOTIFY stateChanged)
public:
    enum State {
        None = 0,
        Initializing = 1,
        Offering = 2,
        Connecting = 3,
        Transferring = 4,
        Paused = 5,
        Verifying = 6,
        Finished = 7,
        Cancelled = 8,
        Rejected = 9,
        Failed = 10,
        TimedOut = 11,
        Pending = 12, // offered, waiting for the receiver's answer
        Declined = 13,
        Accepting = 14
    };
    Q_ENUM(State)
    enum RejectReason { NotRejected = 0, RejectedByPeer = 1, FileTypeNotAllowed = 2, FileInUse = 3 };
    Q_ENUM(RejectReason)
    enum PartialReason { Corrupted = 0, Interrupted = 1 };
    Q_ENUM(PartialReason)
    enum Direction { Incoming = 0, Outgoing = 1 };
    Q_ENUM(Direction)

    // Largest file sent or received.
    static const qint64 MaxFileSize = 100LL * 1024 * 1024;

    FTAdapter(const QString& id, Direction direction, const QString& remoteAddress, const QString& fileName,
        qint64 size, const QString& localPath = QString(), QObject* parent = nullptr);

    // Whether a file of `size` bytes is too large to send (outgoing) or receive; `config` may be null.
    static bool isFileSizeTooLarge(const Configuration::Config* config, qint64 size, bool outgoing);

    QString getId() const { return m_Id; }
    State getState() const { return m_State; }
    QString getFileName() const { return m_FileName; }
    QString getLocalFilePath() const { return m_LocalPath; }
    qint64 getSize() const { return m_Size; }
    QString getRemoteAddress() const { return m_RemoteAddress; }
    // Who sends the file: the peer for an incoming transfer, empty (the user) for an outgoing one.
    QString getSender() const { return m_Direction == Incoming ? m_RemoteAddress : QString(); }
    QDateTime getTime() const { return m_Time; }
    int getDirection() const { return m_Direction; }
    bool isIncoming() const { return m_Direction == Incoming; }
    bool isUnread() const { return m_Unread; }
    void setUnread(bool unread) { m_Unread = unread; }
    // Whether the local file is there (a regular file).
    bool checkFileExistence() const;

    void setState(State state);
    // Where the file is on this computer once received.
    void setLocalFilePath(const QString& path) { m_LocalPath = path; }
    // The user takes an offered file; the controller that made the transfer receives it.
    Q_INVOKABLE void accept();
    // The user refuses an offered file; it ends Declined and the sender is told.
    Q_INVOKABLE void decline();
    // The user withdraws a file they offer, while it is not yet received; it ends Cancelled.
    Q_INVOKABLE void cancel();
    // Whether cancel() would withdraw it now.
    bool isCancellable() const;
    void reject(RejectReason reason);
    void reportPartial(PartialReason reason);

signals:
    void stateChanged(int state);
    void transferRejected(Zelcor::Data::FTAdapter::RejectReason reason);
    void transferPartial(Zelcor::Data::FTAdapter::PartialReason reason);
    void acceptRequested();
    void declineRequested();
    void cancelled();

private:
    QString m_Id;
    Direction m_Direction;
    QString m_RemoteAddress;
    QString m_FileName;
    qint64 m_Size;
    QString m_LocalPath;
    QDateTime m_Time;
    State m_State = Pending;
    bool m_Unread;
};

} // namespace Data
} // namespace Zelcor
