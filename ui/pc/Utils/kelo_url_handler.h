#pragma once
// A product link ("kelo:" payload): kept until a session can act on it.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {

class KeloUrlHandler : public QObject
{
    Q_OBJECT
public:
    explicit KeloUrlHandler(const QString& url);

    QString url() const { return m_Url; }
    // With a session the link is handled; without one it waits for the next session.
    void initialize(Zelcor::Sessions::SessionManagerBase* session);

private:
    QString m_Url;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
};

} // namespace Utils
