#pragma once
// "Share Controls": a small frameless window that floats on top while the user shares: what is
// shared and to whom, pause or resume, stop, switch the source, a preview and the microphone.
// Its size survives from one share to the next.

#include "libqml/window/qml_window.h"

#include <QPointer>
#include <QRect>
#include <QSize>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
class CommunicationSessionUiHelper;
}

namespace QML {

class ShareControlPanel : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ session NOTIFY sessionDeleted)
    Q_PROPERTY(QString sessionTitle READ sessionTitle NOTIFY sessionTitleChanged)
public:
    ShareControlPanel(QObject* session, Utils::CommunicationSessionUiHelper* uiHelper,
        Zelcor::Sessions::SessionManagerBase* sessionManager, QWindow* parent = nullptr);
    ~ShareControlPanel() override;

    QObject* session() const { return m_Session.data(); }
    QString sessionTitle() const;

    // The last size the panel had (invalid when none is stored).
    Q_INVOKABLE QSize getPreviousSize();
    // Puts the panel 20 pixels in from the top right corner of `area`.
    void placeAtTopRight(const QRect& area);

signals:
    void sessionDeleted();
    void showShareSelector();
    // The session's title may follow once what runs in it changes.
    void sessionTitleChanged();

public slots:
    void moveBy(int dx, int dy);
    void resizeBy(int dx, int dy);
    void ensurePanelFitsScreen(QSize newSize);
    void osxWindowShadowTweak();

private:
    QPointer<QObject> m_Session;
    Utils::CommunicationSessionUiHelper* m_SessionUiHelper;
    Zelcor::Sessions::SessionManagerBase* m_SessionManager;
};

} // namespace QML
