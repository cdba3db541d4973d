// The recent transfer numbers: the fixed first and last rows around at most five numbers, newest
// first; the texts of the rows; the versioned JSON they are kept as in the user's settings, and
// stored lists it cannot read or that hold more than it keeps.

#include "log_file.h"
#include "user_settings_folder.h"

#include "Models/recent_numbers_model.h"
#include "zelcor/setting/keys.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Models::RecentNumbersModel;
namespace Properties = Zelcor::Contacts::Properties;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Includes the two fixed rows, so the texts of the numbers begin at position 1 of the list.
QStringList rowTexts(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, 0).data().toString());
    return texts;
}

// Builds a stored list in the model's own JSON form. The numbers count up from 100, so a count of
// 8 gives 100 to 107.
QByteArray storedList(int version, int count)
{
    QJsonArray numbers;
    for (int i = 0; i < count; ++i)
        numbers.append(QJsonObject { { "name", QString() }, { "number", QString::number(100 + i) }, { "type", 0 } });
    return QJsonDocument(QJsonObject { { "version", version }, { "numbers", numbers } }).toJson();
}

} // namespace

// The tests share one settings object and pass nothing on to each other, as init() empties the
// settings folder before each one. Models are built on the stack, and a second one on the same
// settings shows what was stored.
class TestRecentNumbersModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If the folder could not be made, the failure ends initTestCase() and Qt Test runs none
        // of the tests.
        QVERIFY(m_Folder.isValid());
        m_Log = std::make_unique<TestSupport::LogFile>();
    }
    void init() { m_Folder.clear(); }

    void startsWithTheFixedRowsOnly()
    {
        RecentNumbersModel model(&m_Settings);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowTexts(model), QStringList({ "Do Not Transfer", "Add a Number..." }));
        QCOMPARE(model.indexOfDoNotTransfer(), 0);
        // The last row stands right behind the numbers, so its index is the count of numbers plus
        // one, here 0 + 1.
        QCOMPARE(model.indexOfAddANumber(), 1);
        // The fixed rows exist but carry no number, so they answer with an empty string.
        QCOMPARE(model.getNumberFromIndex(0), QString());
        QCOMPARE(model.getNumberFromIndex(1), QString());
        // A number that is not listed gives 0, the "Do Not Transfer" row, and not -1.
        QCOMPARE(model.getIndexOfNumber(QStringLiteral("555")), 0);
        QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
    }

    // The sixth distinct number drops the oldest; a number listed again with the same name and
    // kind moves to the top without changing the count.
    void keepsFiveNewestFirst()
    {
        RecentNumbersModel model(&m_Settings);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy lastRowMoved(&model, &RecentNumbersModel::indexOfAddANumberChanged);
        for (int i = 1; i <= 6; ++i)
            model.addNumber(QString(), QString::number(i), Properties::WorkPhone);
        // The sixth number is announced as well, although the last row then stands at 6 just as it
        // did after the fifth.
        QCOMPARE(lastRowMoved.count(), 6);
        QCOMPARE(rowTexts(model), QStringList({ "Do Not Transfer", "6", "5", "4", "3", "2", "Add a Number..." }));
        QCOMPARE(model.indexOfAddANumber(), 6);

        lastRowMoved.clear();
        model.addNumber(QString(), QStringLiteral("3"), Properties::WorkPhone);
        // Moving a listed number to the top leaves the last row in its place, so nothing is
        // announced.
        QCOMPARE(lastRowMoved.count(), 0);
        // mid(1, 5) cuts off the two fixed rows and leaves the five numbers.
        QCOMPARE(rowTexts(model).mid(1, 5), QStringList({ "3", "6", "5", "4", "2" }));
        // The result is a row of the model, with the fixed first row counted: 5 is the third
        // number and stands in row 3.
        QCOMPARE(model.getIndexOfNumber(QStringLiteral("5")), 3);
        QCOMPARE(model.getNumberFromIndex(1), QStringLiteral("3"));
        QCOMPARE(model.getNumberFromIndex(model.indexOfAddANumber()), QString());

        // The same number under another kind is another entry.
        model.addNumber(QString(), QStringLiteral("3"), Properties::MobilePhone);
        // As a new entry it pushes out the oldest one, 2, and "3" is listed twice.
        QCOMPARE(rowTexts(model).mid(1, 5), QStringList({ "3", "3", "6", "5", "4" }));
    }

    void rowTextsNameTheKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("work") << "Ann" << int(Properties::WorkPhone) << "Work"
                              << "Ann, Work: 555";
        QTest::newRow("mobile") << "Ann" << int(Properties::MobilePhone) << "Mobile"
                                << "Ann, Mobile: 555";
        QTest::newRow("home") << "Ann" << int(Properties::HomePhone) << "Home"
                              << "Ann, Home: 555";
        QTest::newRow("extension") << "Ann" << int(Properties::Extension) << "Extension"
                                   << "Ann, Extension: 555";
        // A kind without a name of its own leaves the number alone in the row: the contact's name
        // is dropped too.
        QTest::newRow("other kind") << "Ann" << int(Properties::Email) << ""
                                    << "555";
        // The kind still has its name here, but the row shows it only together with a contact's
        // name.
        QTest::newRow("no name") << "" << int(Properties::MobilePhone) << "Mobile"
                                 << "555";
    }

    void rowTextsNameTheKind()
    {
        QFETCH(QString, name);
        QFETCH(int, property);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        RecentNumbersModel model(&m_Settings);
        QCOMPARE(model.contactPropertyToString(property), kind);
        model.addNumber(name, QStringLiteral("555"), property);
        QCOMPARE(model.index(1, 0).data().toString(), text);
    }

    // What one model keeps, the next reads back the same; a number chosen is kept at once.
    void storedListReadsBackEqual()
    {
        QStringList shown;
        {
            RecentNumbersModel model(&m_Settings);
            model.addNumber(QStringLiteral("Ann Lee"), QStringLiteral("+4420"), Properties::MobilePhone);
            model.addNumber(QString(), QStringLiteral("2002"), Properties::Extension);
            shown = rowTexts(model);
            const QJsonObject stored
                = QJsonDocument::fromJson(m_Settings.value(Keys::RecentTransferNumbers).toByteArray()).object();
            QCOMPARE(stored.value("version").toInt(), 1);
            // The list is stored newest first, so 2002, added last, is the first entry. The kind
            // is kept as a plain number, 4 for Extension; if that value changed, lists already
            // stored would be read with the wrong kind.
            QCOMPARE(stored.value("numbers").toArray().first().toObject(),
                (QJsonObject { { "name", "" }, { "number", "2002" }, { "type", 4 } }));
        }
        RecentNumbersModel again(&m_Settings);
        QCOMPARE(rowTexts(again), shown);
        // The older entry is the one with a name, and its text shows that name, kind and number
        // all came back.
        QCOMPARE(again.index(2, 0).data().toString(), QStringLiteral("Ann Lee, Mobile: +4420"));
    }

    void storedTexts_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("count");
        // An empty text stands for a setting that was never written: storedTexts() skips the write
        // for it.
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("not json") << QByteArray("{numbers") << 0;
        // A list without a version is accepted, and its entry needs neither a name nor a type.
        QTest::newRow("no version") << QByteArray(R"({"numbers":[{"number":"1"}]})") << 1;
        // Only the entry without a number is skipped; the one after it is still read.
        QTest::newRow("entry without number")
            << QByteArray(R"({"version":1,"numbers":[{"name":"x"},{"number":"2"}]})") << 1;
        QTest::newRow("more than five") << storedList(1, 8) << 8;
        // A version above 1 rejects the whole list, even though its entries have the usual form.
        QTest::newRow("newer version") << storedList(2, 3) << 0;
    }

    void storedTexts()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, count);
        if (!stored.isEmpty())
            m_Settings.setValue(Keys::RecentTransferNumbers, stored);
        // Limits the later search to what is logged from here on, so that a message from another
        // data row does not count.
        m_Log->mark();
        {
            RecentNumbersModel model(&m_Settings);
            // The 2 are the fixed rows: eight stored numbers give ten rows.
            QCOMPARE(model.rowCount(), count + 2);
            // A longer stored list keeps its length: each new number replaces the oldest.
            if (count > RecentNumbersModel::MaxNumbers) {
                model.addNumber(QString(), QStringLiteral("999"), Properties::WorkPhone);
                QCOMPARE(model.rowCount(), count + 2);
                QCOMPARE(model.getNumberFromIndex(1), QStringLiteral("999"));
            }
        }
        const bool newer = QTest::currentDataTag() == QByteArray("newer version");
        // The result is compared with the flag, so the message must appear for the newer version
        // and must be absent for all the other rows.
        QCOMPARE(m_Log->contains(QStringLiteral("Recent numbers data stored with newer unsupported version: 2. "
                                                "Current version: 1")),
            newer);
        // A list the model could not read is left as it was.
        if (newer)
            QCOMPARE(m_Settings.value(Keys::RecentTransferNumbers).toByteArray(), stored);
    }

private:
    // Declared before m_Settings, so the folder is set up before the settings are opened and is
    // removed after them.
    TestSupport::UserSettingsFolder m_Folder;
    Zelcor::Setting::Settings m_Settings { Zelcor::Setting::SettingKey::User };
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

QTEST_MAIN(TestRecentNumbersModel)
#include "tst_recent_numbers_model.moc"
