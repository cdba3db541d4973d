// The sub-session model: rows as sub-sessions come, change state and go, under the item-model
// checks.

#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sub_session.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Zelcor::Sessions::SessionModel;
using Zelcor::Sessions::SubSession;

class TestSessionModel : public QObject
{
    Q_OBJECT
private slots:
    void emptyModelIsConsistent()
    {
        SessionModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.roleNames().value(SessionModel::SubSessionRole), QByteArray("subSession"));
    }

    void rowsFollowTheSubSessions()
    {
        SessionModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* sip = new SubSession(SubSession::SIP, 1, true, QStringLiteral("sip.test"));
        auto* xmpp = new SubSession(SubSession::XMPP, 2, false, QStringLiteral("xmpp.test"));
        model.addSubSession(sip);
        model.addSubSession(xmpp);
        model.addSubSession(sip);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(SessionModel::SubSessionRole).value<QObject*>(), sip);
        QCOMPARE(model.index(1).data(Qt::DisplayRole).toString(), QStringLiteral("XMPP: None"));

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        sip->setState(SubSession::Connected);
        sip->setState(SubSession::Connected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0).data(SessionModel::StateRole).toInt(), 3);
        // A disabled sub-session never connects.
        xmpp->start();
        QCOMPARE(xmpp->getState(), SubSession::None);

        delete sip;
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(SessionModel::TypeRole).toInt(), int(SubSession::XMPP));
        delete xmpp;
        QCOMPARE(model.rowCount(), 0);
    }

    void stateNames()
    {
        QCOMPARE(SubSession::enumToString(SubSession::Connected), QStringLiteral("Connected"));
        QCOMPARE(SubSession::enumToString(SubSession::State(42)), QStringLiteral("42"));
    }
};

QTEST_GUILESS_MAIN(TestSessionModel)
#include "tst_session_model.moc"
