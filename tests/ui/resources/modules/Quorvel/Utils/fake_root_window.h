#pragma once
// What the module documents read of their window (rootWindow), without a window: the Alt
// state, full screen, the language-change property and the main window's personal-room flags.

#include <QObject>
#include <QString>

class FakeRootWindow : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool altPressed MEMBER m_AltPressed NOTIFY altPressedChanged)
    Q_PROPERTY(bool isFullscreen READ isFullscreen NOTIFY isFullscreenChanged)
    Q_PROPERTY(QString languageChangeProperty READ languageChangeProperty NOTIFY languageChanged)
    Q_PROPERTY(bool xmppConnected MEMBER m_XmppConnected NOTIFY xmppConnectedChanged)
    Q_PROPERTY(bool myRoomReady MEMBER m_MyRoomReady NOTIFY myRoomReadyChanged)
public:
    using QObject::QObject;

    bool isFullscreen() const { return m_Fullscreen; }
    QString languageChangeProperty() const { return QString(); }

public slots:
    void setFullscreen(bool fullscreen)
    {
        if (fullscreen == m_Fullscreen)
            return;
        m_Fullscreen = fullscreen;
        emit isFullscreenChanged(fullscreen);
    }

signals:
    void altPressedChanged();
    void isFullscreenChanged(bool fullscreen);
    void languageChanged();
    void xmppConnectedChanged();
    void myRoomReadyChanged();

private:
    bool m_AltPressed = false;
    bool m_Fullscreen = false;
    bool m_XmppConnected = false;
    bool m_MyRoomReady = false;
};
