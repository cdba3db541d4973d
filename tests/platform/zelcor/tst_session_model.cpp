// The sub-session model: rows as sub-sessions come, change state and go, under the item-model
// checks.

#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sub_session.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

using Zelcor::Sessions::SessionModel;
using Zelcor::Sessions::SubSession;

// The two model slots attach QAbstractItemModelTester in QtTest mode, so a row change the model
// announces wrongly fails the test at that moment, not only in the comparisons that follow. The
// other slots check the naming functions of SubSession, which need no model.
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
        // The model is declared before the tester and so is destroyed after it; the tester never
        // watches a model that is gone.
        SessionModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* sip = new SubSession(SubSession::SIP, 1, true, QStringLiteral("sip.test"));
        auto* xmpp = new SubSession(SubSession::XMPP, 2, false, QStringLiteral("xmpp.test"));
        model.addSubSession(sip);
        model.addSubSession(xmpp);
        // Adding a sub-session that already has a row must change nothing: three calls, two rows.
        model.addSubSession(sip);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(SessionModel::SubSessionRole).value<QObject*>(), sip);
        QCOMPARE(model.index(1).data(Qt::DisplayRole).toString(), QStringLiteral("XMPP: None"));

        // The spy starts after the rows are in, so it counts state changes alone.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        sip->setState(SubSession::Connected);
        // Setting the state it already has must not be announced, which keeps the count at 1.
        sip->setState(SubSession::Connected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0).data(SessionModel::StateRole).toInt(), 3);
        // A disabled sub-session never connects.
        xmpp->start();
        QCOMPARE(xmpp->getState(), SubSession::None);

        // Nobody tells the model to remove the row: deletion of the object is enough. The XMPP row
        // then moves up from 1 to 0.
        delete sip;
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(SessionModel::TypeRole).toInt(), int(SubSession::XMPP));
        delete xmpp;
        QCOMPARE(model.rowCount(), 0);
    }

    // Names by number: a number that names no state or type is given as the number, never held
    // as one (the enumerations have no fixed underlying type, so it could not be).
    void namesOfNumbers_data()
    {
        QTest::addColumn<bool>("isState");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // The values follow the column order: isState picks the function, value goes in, name is
        // expected out.
        QTest::newRow("state connected") << true << int(SubSession::Connected) << "Connected";
        QTest::newRow("state reconnecting") << true << 5 << "Reconnecting";
        // 5 still has a name and 6 has none, so this row sits just past the named states.
        QTest::newRow("state 6") << true << 6 << "6";
        QTest::newRow("state 42") << true << 42 << "42";
        QTest::newRow("state -1") << true << -1 << "-1";
        QTest::newRow("state INT_MIN") << true << INT_MIN << QString::number(INT_MIN);
        QTest::newRow("type XMPP") << false << int(SubSession::XMPP) << "XMPP";
        QTest::newRow("type 8") << false << 8 << "8";
        QTest::newRow("type -3") << false << -3 << "-3";
        QTest::newRow("type INT_MAX") << false << INT_MAX << QString::number(INT_MAX);
    }
    void namesOfNumbers()
    {
        QFETCH(bool, isState);
        QFETCH(int, value);
        QFETCH(QString, name);
        // Both functions take a plain int, which lets the rows pass numbers no enumerator has.
        QCOMPARE(isState ? SubSession::stateToString(value) : SubSession::typeToString(value), name);
    }

    void namesOfValues()
    {
        // The argument's enumeration type selects the overload, so a state and a type need no flag
        // here.
        QCOMPARE(SubSession::enumToString(SubSession::Connected), QStringLiteral("Connected"));
        QCOMPARE(SubSession::enumToString(SubSession::LMSip), QStringLiteral("LMSip"));
    }
};

QTEST_GUILESS_MAIN(TestSessionModel)
#include "tst_session_model.moc"
