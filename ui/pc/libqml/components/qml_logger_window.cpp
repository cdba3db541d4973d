/*
 * Keeps at most one logger window per process in a static pointer that the constructor sets and
 * the destructor clears. Asking for the instance therefore yields the live window or builds a new
 * one. The startup choice is not cached: each read and write goes to the application settings.
 */
#include "libqml/components/qml_logger_window.h"

#include "zelcor/setting/settings.h"

namespace QML {

QmlLoggerWindow* QmlLoggerWindow::m_Instance = nullptr;

QmlLoggerWindow::QmlLoggerWindow()
    : Window(false, true, nullptr)
{
    // Set before loading, so that a request made while the document loads finds this window.
    m_Instance = this;
    loadQML(QStringLiteral("qrc:/windows/QmlLoggerWindow/QmlLoggerWindow.qml"), true);
    resize(600, 800);
    setWindowTitle(QStringLiteral("QML Logger"));
    showAndActivate();
}

QmlLoggerWindow::~QmlLoggerWindow()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

QmlLoggerWindow* QmlLoggerWindow::instance()
{
    // The result of new is not assigned, because the constructor stores itself in m_Instance.
    if (!m_Instance)
        new QmlLoggerWindow;
    return m_Instance;
}

void QmlLoggerWindow::destroyInstance()
{
    delete m_Instance;
    m_Instance = nullptr;
}

bool QmlLoggerWindow::alwaysShowOnStartup() const
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    // Counts as true until a choice has been stored.
    return settings.value(Zelcor::Setting::Keys::LogWindowAlwaysShown, true).toBool();
}

void QmlLoggerWindow::setAlwaysShowOnStartup(bool show)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    settings.setValue(Zelcor::Setting::Keys::LogWindowAlwaysShown, show);
    emit alwaysShowOnStartupChanged(show);
}

} // namespace QML
