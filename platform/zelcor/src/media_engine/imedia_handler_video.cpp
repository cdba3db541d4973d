#include "zelcor/media_engine/imedia_handler_video.h"

namespace Zelcor {
namespace MediaEngine {

namespace {
// Frame sizes of the profile levels the simulated engine offers, lowest first.
const QSize KLevelSizes[] = { QSize(160, 120), QSize(320, 240), QSize(640, 360), QSize(1280, 720), QSize(1920, 1080) };
const int KLevelCount = int(sizeof(KLevelSizes) / sizeof(KLevelSizes[0]));
} // namespace

IMediaHandlerVideo::Camera::Camera() = default;

IMediaHandlerVideo::Camera::Camera(const QByteArray& name, const QString& dispname)
    : m_Device(new Device { name, dispname, -1, false })
{ }

QByteArray IMediaHandlerVideo::Camera::name() const
{
    return m_Device ? m_Device->name : QByteArray();
}

QString IMediaHandlerVideo::Camera::dispname() const
{
    return m_Device ? m_Device->dispname : QString();
}

int IMediaHandlerVideo::Camera::selectedProfileLevel(QSize* minSize, QSize* maxSize) const
{
    const int level = m_Device ? m_Device->level : -1;
    const bool known = level >= 0 && level < KLevelCount;
    if (minSize)
        *minSize = known ? KLevelSizes[0] : QSize();
    if (maxSize)
        *maxSize = known ? KLevelSizes[level] : QSize();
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
    qRegisterMetaType<Camera>();
    qRegisterMetaType<Camera>("Zelcor::MediaEngine::IMediaHandlerVideo::Camera");
}

void IMediaHandlerVideo::getCameraList(QList<Camera>& cameras) const
{
    cameras = m_Cameras;
}

bool IMediaHandlerVideo::selectCamera(const Camera& camera)
{
    if (camera.isNull() || camera.isBusy() || !m_Cameras.contains(camera))
        return false;
    if (m_Current != camera) {
        m_Current = camera;
        emit videoDeviceChanged();
    }
    return true;
}

IMediaHandlerVideo::Camera IMediaHandlerVideo::addCamera(const QByteArray& name, const QString& dispname)
{
    const Camera camera(name, dispname);
    m_Cameras.append(camera);
    emit cameraAdded(camera);
    if (m_Current.isNull())
        selectCamera(camera);
    return camera;
}

bool IMediaHandlerVideo::removeCamera(const Camera& camera)
{
    if (!m_Cameras.removeOne(camera))
        return false;
    emit cameraRemoved(camera);
    if (m_Current == camera) {
        m_Current = m_Cameras.isEmpty() ? Camera() : m_Cameras.first();
        emit videoDeviceChanged();
    }
    return true;
}

void IMediaHandlerVideo::preferencesChanged(bool changedByUser)
{
    Q_UNUSED(changedByUser)
    ++m_PreferencesChanges;
}

} // namespace MediaEngine
} // namespace Zelcor
