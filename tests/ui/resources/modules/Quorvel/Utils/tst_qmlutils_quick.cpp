// Qt Quick tests of the utility and style modules (the tst_*.qml files of quick/) on an engine
// prepared as the program prepares its shared one.

// Read by the Quick Test header: where the tst_*.qml files are.
#define QUICK_TEST_SOURCE_DIR KELO_SOURCE_DIR "/tests/ui/resources/modules/Quorvel/Utils/quick"

#include "kelo_build_paths.h"
#include "qmlutils_test_support.h"

#include <QQmlEngine>
#include <QtQuickTest>

class QmlUtilsSetup : public QObject
{
    Q_OBJECT
public slots:
    // The test library routes messages through its own handler once it runs; ours are installed
    // after it, with the first engine.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!m_Support)
            m_Support = new QmlUtilsTestSupport(this);
        m_Support->prepareEngine(engine);
    }

private:
    QmlUtilsTestSupport* m_Support = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(qmlutils, QmlUtilsSetup)

#include "tst_qmlutils_quick.moc"
