#pragma once
// The watcher: every write posts one deferred check; the first check of a burst emits.

#include "Utils/preferences_watcher.h"

namespace Preferences {

class WatcherImpl : public Watcher
{
    Q_OBJECT
public:
    explicit WatcherImpl(QObject* parent = nullptr);

signals:
    void scheduleChanged();

public slots:
    void changed() override;
    void qualityDetectionEnabled() override;
    void scheduledChange();

private:
    bool m_Pending = true;
};

} // namespace Preferences
