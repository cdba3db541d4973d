#pragma once
// Icons of the applications that can be shared, by process id.

#include <QHash>
#include <QImage>
#include <QObject>

namespace Zelcor {
namespace Webcollab {

class ApplicationIcons : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationIcons(QObject* parent = nullptr);

    // The icon of a process; null when none is known.
    QImage getApplicationIcon(qint64 processId) const { return m_Icons.value(processId); }
    void setApplicationIcon(qint64 processId, const QImage& icon);

private:
    QHash<qint64, QImage> m_Icons;
};

} // namespace Webcollab
} // namespace Zelcor
