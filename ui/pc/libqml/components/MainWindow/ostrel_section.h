#pragma once
// The main window's Ostrel view: its page loader (only where the configuration offers the view),
// whether the view is switched on, and the command links its page sends back.

#include <QObject>

namespace Utils {
class OstrelUrlLoader;
}
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class OstrelSection : public QObject
{
    Q_OBJECT

public:
    // Without a session or the configuration's Ostrel switch there is no loader and the view
    // stays off; with them the view starts as the user left it.
    OstrelSection(
        Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* config, QObject* parent);

    Utils::OstrelUrlLoader* urlLoader() const { return m_UrlLoader; }
    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);

    // A command link of the page: "openurl" opens its web address in the browser (nothing else
    // leaves the program), "showostrellinks" asks for the view.
    void followCommandLink(const QString& link);

signals:
    void enabledChanged();
    void viewAsked();

private:
    Utils::OstrelUrlLoader* m_UrlLoader = nullptr;
    bool m_Enabled = false;
};

} // namespace QML
