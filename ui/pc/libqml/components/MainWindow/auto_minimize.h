#pragma once
// The main window minimises itself again after a call placed from another program while it was
// minimised, once no communication is left; anything the user does with it meanwhile cancels that.

#include <QObject>
#include <QString>

class QWindow;

namespace QML {

class AutoMinimize : public QObject
{
    Q_OBJECT

public:
    explicit AutoMinimize(QWindow* window);

    bool needsToMinimize() const { return m_NeedsToMinimize; }
    void setNeedsToMinimize(bool needsToMinimize) { m_NeedsToMinimize = needsToMinimize; }

    // Another program is about to call `jid`: minimise again afterwards if the window is minimised.
    void aboutToCallFromOutside(const QString& jid);
    // The number of active communications changed: the last one gone minimises a waiting window.
    void activeCountChanged(int count);
    void disable();
    // A chat with another party than the one called cancels it; a call of that party is kept,
    // without minimising.
    void chatChanged(const QString& jid);
    void callAdded(const QString& jid);

private:
    QWindow* m_Window = nullptr;
    bool m_NeedsToMinimize = false;
    QString m_AutoMinimizeJid;
};

} // namespace QML
