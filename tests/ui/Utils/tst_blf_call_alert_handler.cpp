// The busy-lamp alert watches the lines its model gains later: initializing it again keeps one
// watch of the model, so a new line is watched once.

#include "Utils/blf_call_alert_handler.h"
#include "signal_receivers.h"

#include <QStandardItemModel>
#include <QtTest>

class TestBlfCallAlertHandler : public QObject
{
    Q_OBJECT
private slots:
    void initializingAgainKeepsOneWatchOfTheModel()
    {
        QStandardItemModel lines;
        Utils::BlfCallAlertHandler handler(nullptr, &lines);
        handler.initialize();
        handler.initialize();
        const QByteArray inserted = TestSupport::signalSignature(&QAbstractItemModel::rowsInserted);
        QCOMPARE(TestSupport::signalReceivers(&lines, inserted).count(&handler), 1);
    }
};

QTEST_MAIN(TestBlfCallAlertHandler)
#include "tst_blf_call_alert_handler.moc"
