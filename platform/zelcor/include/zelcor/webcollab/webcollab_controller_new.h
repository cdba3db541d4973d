#pragma once
// The web collaborations (screen shares) of a session and the icons of shareable applications.

#include <QHash>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Webcollab {

class ApplicationIcons;
class WebcollabNew;

class WebcollabControllerNew : public QObject
{
    Q_OBJECT
public:
    explicit WebcollabControllerNew(QObject* parent = nullptr);

    // The icon store; null while none is set.
    ApplicationIcons* getApplicationIcons() const;
    void setApplicationIcons(ApplicationIcons* icons);
    // The collaboration of a share id; null when the id names none.
    WebcollabNew* getWebcollab(const QString& shareId) const;
    // Keeps a collaboration under its share id (not owned; forgotten when destroyed).
    void addWebcollab(WebcollabNew* webcollab);

private:
    QPointer<ApplicationIcons> m_Icons;
    QHash<QString, QPointer<WebcollabNew>> m_Webcollabs;
};

} // namespace Webcollab
} // namespace Zelcor
