// Entry point of the web-engine module (see startup.cpp, which loads it on first use).

#include <QWebEngineCookieStore>
#include <QtGlobal>
#include <QtWebEngine/QQuickWebEngineProfile>

// The default profile of the web views and its cookie store; making the profile starts the web
// engine.
extern "C" Q_DECL_EXPORT bool keloStartWebEngine(QQuickWebEngineProfile** profile, QWebEngineCookieStore** cookieStore)
{
    QQuickWebEngineProfile* started = QQuickWebEngineProfile::defaultProfile();
    if (!started)
        return false;
    *profile = started;
    *cookieStore = started->cookieStore();
    return true;
}
