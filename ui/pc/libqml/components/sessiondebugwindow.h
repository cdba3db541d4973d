#pragma once
// The session debug window: the state of each sub-session of the open session, with buttons to
// start and stop them.

#include "libqml/window/qml_window.h"

#include <QAbstractItemModel>

namespace QML {

class SessionDebugWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* sessionModel READ sessionModel NOTIFY modelChanged)
public:
    explicit SessionDebugWindow(QWindow* parent = nullptr);

    QAbstractItemModel* sessionModel() const { return m_Model; }
    // The shown model, not owned; cleared when it is destroyed.
    void setModel(QAbstractItemModel* model);

    // The sub-session's operations, which the core library does not expose to QML itself.
    Q_INVOKABLE void startSubSession(QObject* subSession);
    Q_INVOKABLE void stopSubSession(QObject* subSession);
    Q_INVOKABLE void updateServiceDiscoveryRecordTypes(QObject* subSession);

signals:
    void modelChanged(QAbstractItemModel* model);

protected:
    QSize minimumWindowSize() override;

private:
    QAbstractItemModel* m_Model = nullptr;
};

} // namespace QML
