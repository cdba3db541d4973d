/*
 * Copies the constructor's arguments into the const members. They are taken as given, without
 * checks, so the values are as good as the listing that supplied them.
 */
#include "orsk/window_information_object.h"

namespace OrskClient {

WindowInformationObject::WindowInformationObject(qint64 windowId, qint64 processId, const QString& title,
    const QString& applicationName, const QRect& geometry, bool minimized, QObject* parent)
    : QObject(parent)
    , m_WindowId(windowId)
    , m_ProcessId(processId)
    , m_Title(title)
    , m_ApplicationName(applicationName)
    , m_Geometry(geometry)
    , m_Minimized(minimized)
{ }

WindowInformationObject::~WindowInformationObject() = default;

} // namespace OrskClient
