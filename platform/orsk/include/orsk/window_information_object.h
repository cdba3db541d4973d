/*
 * Read-only snapshot of one window, offered to C++ through getters and to Qt's property system
 * through matching properties. The constructor sets the values once and no setter exists, so the
 * properties can be CONSTANT and need no change signal. A window that later moves, is renamed or
 * minimized leaves this object as it was; a new list has to be read to see that.
 */
#pragma once
// What the library tells about one capturable window, taken when the window list was read.

#include <QObject>
#include <QRect>
#include <QString>

namespace OrskClient {

class WindowInformationObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 windowId READ getWindowId CONSTANT)
    Q_PROPERTY(qint64 processId READ getProcessId CONSTANT)
    Q_PROPERTY(QString title READ getTitle CONSTANT)
    Q_PROPERTY(QString applicationName READ getApplicationName CONSTANT)
    Q_PROPERTY(QRect geometry READ getGeometry CONSTANT)
    Q_PROPERTY(bool minimized READ isMinimized CONSTANT)

public:
    WindowInformationObject(qint64 windowId, qint64 processId, const QString& title, const QString& applicationName,
        const QRect& geometry, bool minimized, QObject* parent = nullptr);
    ~WindowInformationObject() override;

    qint64 getWindowId() const { return m_WindowId; }
    qint64 getProcessId() const { return m_ProcessId; }
    QString getTitle() const { return m_Title; }
    QString getApplicationName() const { return m_ApplicationName; }
    QRect getGeometry() const { return m_Geometry; }
    // Minimized windows show nothing and cannot be captured.
    bool isMinimized() const { return m_Minimized; }

private:
    // Const members keep the CONSTANT promise of the properties above.
    const qint64 m_WindowId;
    const qint64 m_ProcessId;
    const QString m_Title;
    const QString m_ApplicationName;
    const QRect m_Geometry;
    const bool m_Minimized;
};

} // namespace OrskClient
