// A share selector whose document cannot load (here: its module is not to be found) leaves nothing
// behind: the share is no longer being prepared, no window stays, the share dialog is not shown.
// A program of its own, so no other document has been loaded in its engine before.

#include "log_file.h"
#include "qml_test_window.h"
#include "top_level.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/shared_qml_engine.h"
#include "libqml/components/orsk_share_selector.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QQmlEngine>
#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Webcollab::WebcollabNew;

class TestShareSelectorLoadFailure : public QObject
{
    Q_OBJECT

private slots:
    void aSelectorThatCannotLoadLeavesNothingPrepared()
    {
        TestSupport::LogFile log;
        TestSupport::SharedQmlEngineScope engineScope;
        CommunicationSession session;
        WebcollabNew webcollab(QStringLiteral("unloadable"), nullptr, true);
        session.setWebCollab(&webcollab);
        CommunicationSessionUiData uiData(&session);

        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        const QStringList importPaths = engine->importPathList();
        engine->setImportPathList({});
        uiData.openOrskTargetSelector();
        engine->setImportPathList(importPaths);

        QVERIFY(log.contains(QStringLiteral("OrskShareSelector.qml\") failed. Returning from failed assertion")));
        QVERIFY(!webcollab.isPreparingShare());
        QVERIFY(!uiData.shareDialogVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(TestSupport::topLevels<QML::OrskShareSelector>().isEmpty());
    }
};

QTEST_MAIN(TestShareSelectorLoadFailure)
#include "tst_share_selector_load_failure.moc"
