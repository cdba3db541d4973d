#pragma once
// The one QML engine of all windows and image providers.

#include <QObject>

class QQmlEngine;

namespace Utils {

class SharedQmlEngineHelper : public QObject
{
    Q_OBJECT
public:
    explicit SharedQmlEngineHelper(QObject* parent = nullptr);
    ~SharedQmlEngineHelper() override;

    // The shared engine, or null before the helper exists and after the engine was destroyed.
    static QQmlEngine* getSharedQmlEngine();

public slots:
    void engineDestroyed();

private:
    static QQmlEngine* m_QmlEngine;
};

} // namespace Utils
