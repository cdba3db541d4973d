#pragma once
// One participant of a live meeting, the guest among them.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Sessions {

class LiveMeetingParticipant : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ getId CONSTANT)
    Q_PROPERTY(QString name READ getName NOTIFY nameChanged)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)
public:
    // Member: someone known to the meeting service; Guest: joined from a link, named by themselves.
    enum Type { Member = 1, Guest = 2 };
    Q_ENUM(Type)

    LiveMeetingParticipant(const QString& id, Type type, const QString& name, bool owner, QObject* parent = nullptr);
    ~LiveMeetingParticipant() override;

    QString getId() const { return m_Id; }
    Type getType() const { return m_Type; }
    QString getName() const { return m_Name; }
    bool isOwner() const { return m_Owner; }
    bool isMuted() const { return m_Muted; }
    void setMuted(bool muted);

public slots:
    // The name the others see; blanks around it are dropped and it is cut to MaxNameLength.
    void setName(const QString& name);

signals:
    void nameChanged(const QString& name);
    void mutedChanged(bool muted);
    // From the destructor, while the participant can still be read (lists drop it here).
    void aboutToBeDestroyed();

public:
    static constexpr int MaxNameLength = 200;

private:
    QString m_Id;
    Type m_Type;
    QString m_Name;
    bool m_Owner;
    bool m_Muted = false;
};

} // namespace Sessions
} // namespace Zelcor
