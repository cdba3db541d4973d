// The sub-session model passes the item-model checks while the client has no session.

#include "zelcor/sessions/session_model.h"

#include <QAbstractItemModelTester>
#include <QtTest>

class TestSessionModel : public QObject
{
    Q_OBJECT
private slots:
    void emptyModelIsConsistent()
    {
        Zelcor::Sessions::SessionModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.roleNames().value(Zelcor::Sessions::SessionModel::SubSessionRole), QByteArray("subSession"));
    }
};

QTEST_GUILESS_MAIN(TestSessionModel)
#include "tst_session_model.moc"
