#include "Utils/shared_qml_engine.h"

#include "Utils/app_logging.h"

#include <QQmlEngine>

namespace Utils {
QQmlEngine* SharedQmlEngineHelper::m_QmlEngine = nullptr;

SharedQmlEngineHelper::SharedQmlEngineHelper(QObject* parent)
    : QObject(parent)
{
    if (m_QmlEngine)
        LOG_ERROR << "!m_QmlEngine"
                  << " failed";
    m_QmlEngine = new QQmlEngine(this);
    m_QmlEngine->addImportPath(QStringLiteral("qrc:/modules"));
    CHECKED_CONNECT(m_QmlEngine, &QObject::destroyed, this, &SharedQmlEngineHelper::engineDestroyed);
}

SharedQmlEngineHelper::~SharedQmlEngineHelper()
{
    // The engine is our child and goes with us, after our slots are disconnected: clear the
    // pointer here so that it never outlives the engine.
    if (m_QmlEngine && m_QmlEngine->parent() == this)
        m_QmlEngine = nullptr;
}

QQmlEngine* SharedQmlEngineHelper::getSharedQmlEngine()
{
    return m_QmlEngine;
}

void SharedQmlEngineHelper::engineDestroyed()
{
    m_QmlEngine = nullptr;
}

} // namespace Utils
