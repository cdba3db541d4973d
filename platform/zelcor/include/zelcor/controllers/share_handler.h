#pragma once
// Starts, pauses and stops the user's own share in one web collaboration, and tells when a
// running share stopped because of an error.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Webcollab {
class WebcollabNew;
}
namespace Controllers {

class ShareHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(bool sessionOwner READ isSessionOwner CONSTANT)
    Q_PROPERTY(bool isOwner READ isSessionOwner CONSTANT)
    Q_PROPERTY(bool participantShareEnabled READ isParticipantShareEnabled NOTIFY participantShareEnabledChanged)
    Q_PROPERTY(bool preparing READ isPreparing NOTIFY preparingChanged)
    Q_PROPERTY(bool isPresenter READ isPresenter NOTIFY presenterChanged)
public:
    // Why a running share stopped.
    enum Error { NoError = 0, StartFailed = 1, ConnectionLost = 2, ContentLost = 3 };
    Q_ENUM(Error)

    explicit ShareHandler(Webcollab::WebcollabNew* webcollab, QObject* parent = nullptr);

    static QString enumToString(Error error);

    // A start asked for and not answered yet.
    bool isActive() const { return m_Active; }
    bool isSessionOwner() const;
    bool isParticipantShareEnabled() const;
    // The user prepares a share (the source selector is open).
    bool isPreparing() const;
    // The user holds the floor.
    bool isPresenter() const;

    Q_INVOKABLE void startShare();
    Q_INVOKABLE void pauseShare();
    Q_INVOKABLE void stopShare();

    // Answers of the web collaboration.
    void setActive(bool active);
    void reportStoppedOnError(Error error);

signals:
    void activeChanged();
    void preparingChanged();
    void presenterChanged();
    void participantShareEnabledChanged();
    void stoppedOnError(Zelcor::Controllers::ShareHandler::Error error);

protected:
    Webcollab::WebcollabNew* webcollab() const;

private:
    QPointer<Webcollab::WebcollabNew> m_Webcollab;
    bool m_Active = false;
};

} // namespace Controllers
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Controllers::ShareHandler::Error)
