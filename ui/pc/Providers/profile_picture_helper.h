#pragma once
// The user's choice to show contact pictures, for QML ("profilePictureHelper"); kept in the
// user's settings.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Providers {

class ProfilePictureHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int showProfilePictures READ showProfilePictures NOTIFY showProfilePicturesChanged)
public:
    ProfilePictureHelper(Zelcor::Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    // 1 or 0.
    int showProfilePictures() const { return m_ShowProfilePictures ? 1 : 0; }
    // Stores the choice and announces it, also when it is unchanged.
    void setShowProfilePictures(bool show);

signals:
    void showProfilePicturesChanged();

private:
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    bool m_ShowProfilePictures = true;
};

} // namespace Providers
