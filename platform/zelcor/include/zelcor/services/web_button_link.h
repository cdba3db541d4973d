#pragma once
// One link of a web button's list: its title, address and where it opens.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Services {

class WebButtonLink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle CONSTANT)
    Q_PROPERTY(QString url READ getUrl CONSTANT)
    Q_PROPERTY(int target READ getTarget CONSTANT)
public:
    // The system browser, the main window's web view, a communications tab.
    // Any number may come from the configuration; the fixed type keeps unknown ones well defined.
    enum LinkOpenMode : int { Browser = 0, MainWindow = 1, CommunicationsTab = 2 };
    Q_ENUM(LinkOpenMode)

    WebButtonLink(const QString& title, const QString& url, LinkOpenMode target, QObject* parent = nullptr);

    QString getTitle() const { return m_Title; }
    QString getUrl() const { return m_Url; }
    int getTarget() const { return m_Target; }

private:
    QString m_Title;
    QString m_Url;
    LinkOpenMode m_Target;
};

} // namespace Services
} // namespace Zelcor
