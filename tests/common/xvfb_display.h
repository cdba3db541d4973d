#pragma once
// A virtual X display of its own for one test or benchmark: Xvfb picks a free display number
// (-displayfd) and takes no connection from the network. Ended with the object.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace TestSupport {

class XvfbDisplay
{
public:
    // `options` go to Xvfb after its own, "-dpi 192" say.
    explicit XvfbDisplay(const QStringList& options = {});
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":<number>", or empty when no Xvfb could start (none installed, say).
    QString name() const { return m_Name; }

private:
    QProcess m_Server;
    QString m_Name;
};

} // namespace TestSupport
