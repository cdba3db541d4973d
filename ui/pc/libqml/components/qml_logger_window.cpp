#include "libqml/components/qml_logger_window.h"

namespace QML {

QmlLoggerWindow* QmlLoggerWindow::m_Instance = nullptr;

QmlLoggerWindow::QmlLoggerWindow()
    : Window(false, true, nullptr)
{ }

QmlLoggerWindow::~QmlLoggerWindow()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

QmlLoggerWindow* QmlLoggerWindow::instance()
{
    if (!m_Instance)
        m_Instance = new QmlLoggerWindow;
    return m_Instance;
}

void QmlLoggerWindow::destroyInstance()
{
    delete m_Instance;
    m_Instance = nullptr;
}

} // namespace QML
