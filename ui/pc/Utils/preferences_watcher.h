#pragma once
// Folds the core library's setting writes into one coarse signal per burst.

#include <QObject>

namespace Preferences {

class Watcher : public QObject
{
    Q_OBJECT
public:
    // A new watcher following the core library's settings notifier; the program keeps one.
    static Watcher* Instance(QObject* parent);

signals:
    void preferencesChanged(bool changedByUser);
    void dynamicProfileEnabled();

public slots:
    virtual void changed() = 0;
    virtual void qualityDetectionEnabled() = 0;

protected:
    explicit Watcher(QObject* parent = nullptr);
};

} // namespace Preferences
