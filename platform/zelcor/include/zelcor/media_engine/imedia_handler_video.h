#pragma once
// The video side of the media engine: the cameras it knows, the one in use and their quality.
// The simulated engine has no devices of its own; its camera list is set through
// addCamera/removeCamera, which announce the change like a plug-in or unplug would.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QString>

namespace Zelcor {
namespace MediaEngine {

class IMediaHandlerVideo : public QObject
{
    Q_OBJECT
public:
    // One capture device. Copies share the device, so a level set on a copy is seen by all.
    class Camera
    {
    public:
        Camera();
        Camera(const QByteArray& name, const QString& dispname);

        bool isNull() const { return !m_Device; }
        // The device name, unique per device as the system reports it.
        QByteArray name() const;
        QString dispname() const;
        // The chosen profile level, -1 when none is set; the sizes, when given, receive the
        // smallest and largest frame size of that level.
        int selectedProfileLevel(QSize* minSize, QSize* maxSize) const;
        void setSelectedProfileLevel(int level);
        // A busy device (held by another program) cannot be selected.
        bool isBusy() const;
        void setBusy(bool busy);

        bool operator==(const Camera& other) const { return m_Device == other.m_Device; }
        bool operator!=(const Camera& other) const { return !(*this == other); }

    private:
        struct Device
        {
            QByteArray name;
            QString dispname;
            int level = -1;
            bool busy = false;
        };
        QSharedPointer<Device> m_Device;
    };

    explicit IMediaHandlerVideo(QObject* parent = nullptr);

    void getCameraList(QList<Camera>& cameras) const;
    // False when the camera is not one of the handler's cameras or is busy.
    bool selectCamera(const Camera& camera);
    // The camera in use; a null camera when there is none.
    Camera currentCamera() const { return m_Current; }
    int defaultProfileLevel() const { return m_DefaultLevel; }
    void setDefaultProfileLevel(int level) { m_DefaultLevel = level; }

    // The device list as the system would report it. Adding the first camera makes it current;
    // removing the current camera falls back to the first one left.
    Camera addCamera(const QByteArray& name, const QString& dispname);
    bool removeCamera(const Camera& camera);

    // How often preferencesChanged reached the handler, for whoever watches the engine.
    int preferencesChangeCount() const { return m_PreferencesChanges; }

signals:
    void videoDeviceChanged();
    void cameraAdded(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);
    void cameraRemoved(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);
    // A diagnostic text of the video engine, for whoever shows media debug output.
    void debugMessage(QString message);

public slots:
    void preferencesChanged(bool changedByUser);

private:
    QList<Camera> m_Cameras;
    Camera m_Current;
    int m_DefaultLevel = 2;
    int m_PreferencesChanges = 0;
};

} // namespace MediaEngine
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::MediaEngine::IMediaHandlerVideo::Camera)
