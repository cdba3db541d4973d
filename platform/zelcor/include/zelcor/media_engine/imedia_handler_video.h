#pragma once
// The video side of the media engine: the cameras it knows, the one in use and their quality.
// The simulated engine has no devices of its own; its camera list is set through
// addCamera/removeCamera, which announce the change like a plug-in or unplug would.

#include <QByteArray>
#include <QList>
#include <QMap>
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
    // The capture sizes a camera can offer; -1 when none is chosen.
    enum ProfileLevel {
        ProfileLevelNone = -1,
        ProfileLevelSmall = 12,
        ProfileLevelMedium = 20,
        ProfileLevelLarge = 30,
        ProfileLevelHD = 31
    };
    Q_ENUM(ProfileLevel)
    using ProfileLevels = QMap<ProfileLevel, QSize>;
    // The levels a camera offers unless told otherwise, with their largest frame size.
    static ProfileLevels allProfileLevels();

    // One capture device. Copies share the device, so a level set on a copy is seen by all.
    class Camera
    {
    public:
        Camera();
        // dummy: a placeholder device (a virtual camera without a picture), never offered to
        // the user.
        Camera(const QByteArray& name, const QString& dispname, bool dummy = false,
            const ProfileLevels& levels = allProfileLevels());

        bool isNull() const { return !m_Device; }
        // The device name, unique per device as the system reports it.
        QByteArray name() const;
        QString dispname() const;
        bool isDummyCamera() const;
        // The levels the device supports, each with its largest frame size.
        ProfileLevels getProfileLevels() const;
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
            bool dummy = false;
            ProfileLevels levels;
        };
        QSharedPointer<Device> m_Device;
    };

    explicit IMediaHandlerVideo(QObject* parent = nullptr);

    void getCameraList(QList<Camera>& cameras) const;
    // False when the camera is not one of the handler's cameras or is busy.
    // A null camera selects the current one, or else the first that can be selected: true when
    // the handler has a current camera afterwards.
    bool selectCamera(const Camera& camera);
    // The camera of that device name; a null camera when there is none.
    Camera getCameraByName(const QByteArray& name) const;
    // The camera in use; a null camera when there is none.
    Camera currentCamera() const { return m_Current; }
    int defaultProfileLevel() const { return m_DefaultLevel; }
    void setDefaultProfileLevel(int level) { m_DefaultLevel = level; }

    // The device list as the system would report it. Adding the first camera makes it current;
    // removing the current camera falls back to the first one left.
    Camera addCamera(const QByteArray& name, const QString& dispname, bool dummy = false,
        const ProfileLevels& levels = allProfileLevels());
    bool removeCamera(const Camera& camera);

    // How often preferencesChanged reached the handler, for whoever watches the engine.
    int preferencesChangeCount() const { return m_PreferencesChanges; }

signals:
    void videoDeviceChanged();
    // A camera was plugged in or unplugged: the camera list changed.
    void videoDeviceAvailabilityChanged();
    void cameraAdded(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);
    void cameraRemoved(Zelcor::MediaEngine::IMediaHandlerVideo::Camera camera);
    // A diagnostic text of the video engine, for whoever shows media debug output.
    void debugMessage(QString message);

public slots:
    void preferencesChanged(bool changedByUser);

private:
    QList<Camera> m_Cameras;
    Camera m_Current;
    int m_DefaultLevel = ProfileLevelMedium;
    int m_PreferencesChanges = 0;
};

} // namespace MediaEngine
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::MediaEngine::IMediaHandlerVideo::Camera)
