#pragma once
// The main window's web buttons: up to four configured web pages of the left pane, each with its
// handler and the helper the scene uses. A disabled button's entries are null.

#include <QList>
#include <QObject>

#include <array>

namespace Utils {
class WebButtonUiHelper;
}
namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Services {
class WebButtonHandler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class WebButtons : public QObject
{
    Q_OBJECT

public:
    static constexpr int Count = 4;

    // Makes the buttons `clientConfig` enables, in the user's language; none without a session.
    WebButtons(Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* clientConfig,
        QObject* parent);
    ~WebButtons() override;

    // Null for a disabled button or an index out of range.
    Zelcor::Services::WebButtonHandler* handler(int index) const;
    Utils::WebButtonUiHelper* uiHelper(int index) const;
    QList<Utils::WebButtonUiHelper*> uiHelpers() const;
    void setActiveLanguage(const QString& language);
    // The helpers use their handlers until they go: they go first.
    void deleteUiHelpers();

private:
    std::array<Zelcor::Services::WebButtonHandler*, Count> m_WebButtonHandlers {};
    std::array<Utils::WebButtonUiHelper*, Count> m_WebButtonUiHelpers {};
};

} // namespace QML
