/*
 * Keeps the list of cameras and the current one, and signals when either changes. Adding the first
 * camera selects it, and removing the current one moves the choice to another or to none. A Camera
 * without a device stands for no camera: its getters give empty values and its setters do nothing.
 */
#include "zelcor/media_engine/imedia_handler_video.h"

namespace Zelcor {
namespace MediaEngine {

IMediaHandlerVideo::ProfileLevels IMediaHandlerVideo::allProfileLevels()
{
    return { { ProfileLevelSmall, QSize(320, 180) }, { ProfileLevelMedium, QSize(640, 360) },
        { ProfileLevelLarge, QSize(960, 540) }, { ProfileLevelHD, QSize(1280, 720) } };
}

IMediaHandlerVideo::Camera::Camera() = default;

IMediaHandlerVideo::Camera::Camera(
    const QByteArray& name, const QString& dispname, bool dummy, const ProfileLevels& levels)
    : m_Device(new Device { name, dispname, -1, false, dummy, levels })
{ }

QByteArray IMediaHandlerVideo::Camera::name() const
{
    return m_Device ? m_Device->name : QByteArray();
}

QString IMediaHandlerVideo::Camera::dispname() const
{
    return m_Device ? m_Device->dispname : QString();
}

bool IMediaHandlerVideo::Camera::isDummyCamera() const
{
    return m_Device && m_Device->dummy;
}

IMediaHandlerVideo::ProfileLevels IMediaHandlerVideo::Camera::getProfileLevels() const
{
    return m_Device ? m_Device->levels : ProfileLevels();
}

int IMediaHandlerVideo::Camera::selectedProfileLevel(QSize* minSize, QSize* maxSize) const
{
    const int level = m_Device ? m_Device->level : -1;
    // The stored level is returned even if the camera does not offer it, but both sizes are then
    // invalid. Otherwise the minimum is the first size in the map and the maximum that of the
    // selected level, such as 960x540 for ProfileLevelLarge in allProfileLevels.
    const bool known = m_Device && m_Device->levels.contains(ProfileLevel(level));
    if (minSize)
        *minSize = known ? m_Device->levels.first() : QSize();
    if (maxSize)
        *maxSize = known ? m_Device->levels.value(ProfileLevel(level)) : QSize();
    return level;
}

void IMediaHandlerVideo::Camera::setSelectedProfileLevel(int level)
{
    if (m_Device)
        m_Device->level = level;
}

bool IMediaHandlerVideo::Camera::isBusy() const
{
    return m_Device && m_Device->busy;
}

void IMediaHandlerVideo::Camera::setBusy(bool busy)
{
    if (m_Device)
        m_Device->busy = busy;
}

IMediaHandlerVideo::IMediaHandlerVideo(QObject* parent)
    : QObject(parent)
{
    // Registered under the short and the full name, because queued connections look a type up by
    // the name written in the signal.
    qRegisterMetaType<Camera>();
    qRegisterMetaType<Camera>("Zelcor::MediaEngine::IMediaHandlerVideo::Camera");
}

void IMediaHandlerVideo::getCameraList(QList<Camera>& cameras) const
{
    cameras = m_Cameras;
}

bool IMediaHandlerVideo::selectCamera(const Camera& camera)
{
    // A null camera asks for a default. A current camera is kept; otherwise the listed ones are
    // tried in order, busy ones being refused below, until one is accepted.
    if (camera.isNull()) {
        for (int i = 0; i < m_Cameras.size() && m_Current.isNull(); ++i)
            selectCamera(m_Cameras.at(i));
        return !m_Current.isNull();
    }
    if (camera.isBusy() || !m_Cameras.contains(camera))
        return false;
    if (m_Current != camera) {
        m_Current = camera;
        emit videoDeviceChanged();
    }
    return true;
}

IMediaHandlerVideo::Camera IMediaHandlerVideo::getCameraByName(const QByteArray& name) const
{
    for (const Camera& camera : m_Cameras) {
        if (camera.name() == name)
            return camera;
    }
    return Camera();
}

IMediaHandlerVideo::Camera IMediaHandlerVideo::addCamera(
    const QByteArray& name, const QString& dispname, bool dummy, const ProfileLevels& levels)
{
    const Camera camera(name, dispname, dummy, levels);
    // Must come before the selection, as selectCamera accepts only listed cameras.
    m_Cameras.append(camera);
    emit cameraAdded(camera);
    // Checked after cameraAdded, so a choice made by a slot of that signal stands.
    if (m_Current.isNull())
        selectCamera(camera);
    emit videoDeviceAvailabilityChanged();
    return camera;
}

bool IMediaHandlerVideo::removeCamera(const Camera& camera)
{
    // Taken off the list before any signal, so slots no longer find it there.
    if (!m_Cameras.removeOne(camera))
        return false;
    emit cameraRemoved(camera);
    if (m_Current == camera) {
        m_Current = m_Cameras.isEmpty() ? Camera() : m_Cameras.first();
        emit videoDeviceChanged();
    }
    emit videoDeviceAvailabilityChanged();
    return true;
}

void IMediaHandlerVideo::preferencesChanged(bool changedByUser)
{
    Q_UNUSED(changedByUser)
    ++m_PreferencesChanges;
}

} // namespace MediaEngine
} // namespace Zelcor
