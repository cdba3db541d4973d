// The "My Location" dialog: the time-zone list, the offsets it publishes (with daylight saving),
// the display texts, when "Publish Location" is possible, and what its answers store and send.

#include "user_settings_folder.h"

#include "Dialogs/location_publish.h"
#include "zelcor/setting/settings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using Dialogs::LocationPublish;
using Zelcor::Setting::Settings;
using Zelcor::Utils::Location::Info;
namespace Keys = Zelcor::Setting::Keys;

namespace {

// Rows of the combo before the time zones: No Time, a separator, "Suggested times", the
// computer's time and a separator.
constexpr int firstZoneRow = 5;

// Finds the dialog's widgets by object name. The dialog owns them, so the pointers hold only while
// it lives, and a name that no longer matches gives a null pointer that fails at its first use.
struct DialogParts
{
    explicit DialogParts(QWidget* dialog)
        : region(dialog->findChild<QLineEdit*>(QStringLiteral("regionEdit")))
        , times(dialog->findChild<QComboBox*>(QStringLiteral("timeComboBox")))
        , dst(dialog->findChild<QCheckBox*>(QStringLiteral("dstCheckBox")))
        , alwaysAsk(dialog->findChild<QCheckBox*>(QStringLiteral("alwaysAskCheckbox")))
        , automatic(dialog->findChild<QRadioButton*>(QStringLiteral("autoLocation")))
        , manual(dialog->findChild<QRadioButton*>(QStringLiteral("manualLocation")))
        , publish(dialog->findChild<QPushButton*>(QStringLiteral("setLocationButton")))
        , clear(dialog->findChild<QPushButton*>(QStringLiteral("clearLocationButton")))
    { }

    // Matches by prefix, so a test can name just the offset and the first city of a longer entry.
    // Gives -1 when no row matches.
    int rowOf(const QString& text) const { return times->findText(text, Qt::MatchStartsWith); }

    QLineEdit* region;
    QComboBox* times;
    QCheckBox* dst;
    QCheckBox* alwaysAsk;
    QRadioButton* automatic;
    QRadioButton* manual;
    QPushButton* publish;
    QPushButton* clear;
};

} // namespace

// Every private slot is a test, except the init functions and those ending in _data, which supply
// the rows for the test of the same name. The dialog and the tests meet in the user settings: a
// test stores values before it builds a dialog, or reads them after an answer.
class TestLocationPublish : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests of the class, hence the clearing before each one.
    TestSupport::UserSettingsFolder m_Settings;

    Settings userSettings() const { return m_Settings.settings(); }

private slots:
    void initTestCase() { QVERIFY(m_Settings.isValid()); }
    // Some tests check that a key is absent, which works only if nothing from the test before is
    // left in the settings.
    void init() { m_Settings.clear(); }

    void timeZoneListRunsFromMinusTwelveToPlusThirteen()
    {
        LocationPublish dialog(nullptr);
        const QStringList zones = dialog.timeZones();
        QCOMPARE(zones.size(), 77);
        QCOMPARE(zones.first(), QStringLiteral("(UTC-12:00) Eniwetok, Kwajalein"));
        QCOMPARE(zones.last(), QStringLiteral("(UTC+13:00) Nuku'alofa"));
        // Rows 24 to 27 are where the offset turns from negative to zero. The three zones at
        // +00:00 are not in alphabetical order, so sorting entries by their full text would break
        // this.
        QCOMPARE(zones.mid(24, 4),
            (QStringList { "(UTC-01:00) Azores", "(UTC+00:00) London",
                "(UTC+00:00) Greenwich Mean Time: Dublin, Lisbon", "(UTC+00:00) Casablanca, Monrovia" }));
        QVERIFY(zones.contains(QStringLiteral("(UTC+02:00) Helsinki, Riga, Tallinn")));
    }

    void timeZoneFileIsPlainWithCrLfLines()
    {
        QFile file(QStringLiteral(":/location_data/timezone.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // 76 line ends and none after the last line make 77 lines, one for each of the 77 entries
        // the list test expects.
        QCOMPARE(content.count("\r\n"), 76);
        QVERIFY(!content.endsWith('\n'));
        // As many bare line feeds as CR LF pairs means that no line ends with a line feed alone.
        QCOMPARE(content.count('\n'), 76);
    }

    void damagedTimeZoneLinesAreSkipped()
    {
        // Three of the five lines are unusable: one without quotes, one with a name but no offset,
        // and an empty one. The last line has no line end and must still be read. Kabul comes
        // first in the data but second in the result, because the list runs by offset, -01:00
        // before +04:30.
        QByteArray content = "\"Kabul\",\"Afghanistan\",+04:30,Asia/Kabul\r\n"
                             "no quotes at all\r\n"
                             "\"Nameless offset\"\r\n"
                             "\r\n"
                             "\"Azores\",\"Azores\",-01:00,Atlantic/Azores";
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(LocationPublish::readTimeZones(buffer), (QStringList { "(UTC-01:00) Azores", "(UTC+04:30) Kabul" }));
    }

    void daylightSavingHour_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("adjusted");
        QTest::newRow("west") << "-05:00"
                              << "-04:00";
        QTest::newRow("zero") << "+00:00"
                              << "+01:00";
        // One hour added to -01:00 gives zero, and the minus sign stays in the text.
        QTest::newRow("keeps the sign at zero") << "-01:00"
                                                << "-00:00";
        QTest::newRow("quarter hour") << "+05:45"
                                      << "+06:45";
        // With no digits to work on, the hour counts as zero and becomes 01, while the sign, the
        // colon and the minutes are missing from the result.
        QTest::newRow("unknown zone keeps what matched") << "-"
                                                         << "01";
    }

    void daylightSavingHour()
    {
        QFETCH(QString, offset);
        QFETCH(QString, adjusted);
        // The offset is handled as text: +05:45 becomes +06:45, with only the hour changed and the
        // two-digit form kept.
        QCOMPARE(LocationPublish::addDaylightSavingHour(offset), adjusted);
    }

    void offsetOfAnEntry()
    {
        QCOMPARE(LocationPublish::timeZoneFromEntry(QStringLiteral("(UTC+02:00) Helsinki, Riga, Tallinn")),
            QStringLiteral("+02:00"));
        // The suggested rows carry a second pair of parentheses, which must not end up in the
        // offset.
        QCOMPARE(
            LocationPublish::timeZoneFromEntry(QStringLiteral("(UTC-03:30) (Last used)")), QStringLiteral("-03:30"));
        // An empty entry gives an empty offset, not a zero one.
        QCOMPARE(LocationPublish::timeZoneFromEntry(QString()), QString());
    }

    void displayText_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        // A description typed by the user wins even when city and country are known.
        QTest::newRow("own description first") << "Lab"
                                               << "HELSINKI"
                                               << "FINLAND"
                                               << ""
                                               << "Lab";
        QTest::newRow("city and country") << ""
                                          << "HELSINKI"
                                          << "FINLAND"
                                          << ""
                                          << "HELSINKI, FINLAND";
        // The state takes the country's place for the United States, and the lower-case spelling
        // here shows that the country is compared without regard to case.
        QTest::newRow("state in the United States") << ""
                                                    << "Austin"
                                                    << "united states"
                                                    << "TX"
                                                    << "Austin, TX";
        // A missing city must not leave a comma in front of the state.
        QTest::newRow("state alone") << ""
                                     << ""
                                     << "United States"
                                     << "TX"
                                     << "TX";
        QTest::newRow("city alone") << ""
                                    << "Oulu"
                                    << ""
                                    << ""
                                    << "Oulu";
    }

    void displayText()
    {
        Info info;
        QFETCH(QString, manual);
        QFETCH(QString, city);
        QFETCH(QString, country);
        QFETCH(QString, state);
        QFETCH(QString, text);
        info.manualLocation = manual;
        info.city = city;
        info.country = country;
        info.state = state;
        QCOMPARE(LocationPublish::locationDisplayText(info), text);
    }

    void comboListsSuggestionsThenZones()
    {
        // A stored time zone adds the "Last used" row, and the received automatic one adds the
        // "Automatic time" row. With both present the list has its two optional rows.
        userSettings().setValue(Keys::ManualTimeZone, QStringLiteral("+03:00"));
        LocationPublish dialog(nullptr);
        Info automatic;
        automatic.timeZone = QStringLiteral("+02:00");
        automatic.city = QStringLiteral("HELSINKI");
        dialog.locationsReceived(automatic, Info());
        dialog.prepareToShow();
        const DialogParts parts(&dialog);

        QCOMPARE(parts.times->itemText(0), QStringLiteral("No Time"));
        QCOMPARE(parts.times->itemText(2), QStringLiteral("Suggested times"));
        QVERIFY(parts.times->itemText(3).endsWith(QStringLiteral(" (Computer time)")));
        QCOMPARE(parts.times->itemText(4), QStringLiteral("(UTC+02:00) (Automatic time)"));
        QCOMPARE(parts.times->itemText(5), QStringLiteral("(UTC+03:00) (Last used)"));
        // The two optional rows push the zones down from row 5 to row 7, after the separator in
        // row 6. The whole list then has 5 + 2 + 77 = 84 rows.
        QCOMPARE(parts.times->itemText(firstZoneRow + 2), QStringLiteral("(UTC-12:00) Eniwetok, Kwajalein"));
        QCOMPARE(parts.times->count(), firstZoneRow + 2 + 77);
        auto* model = qobject_cast<QStandardItemModel*>(parts.times->model());
        // The heading is an ordinary row of the model, so it has to be disabled to keep it from
        // being chosen as a time.
        QVERIFY(!model->item(2)->isEnabled());
        QVERIFY(model->item(2)->font().italic());
        // The suggestions are only offered: without a stored manual location the dialog still
        // opens on "No Time", and daylight saving has no offset to change.
        QCOMPARE(parts.times->currentIndex(), 0);
        QVERIFY(!parts.dst->isEnabled());
        dialog.hide();
    }

    void lastUsedRowOpensWithAManualLocation_data()
    {
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<QString>("current");
        // An empty stored time zone counts as none, so there is no "Last used" row to open on.
        QTest::newRow("no last used time") << ""
                                           << "No Time";
        QTest::newRow("last used time") << "-05:00"
                                        << "(UTC-05:00) (Last used)";
    }

    void lastUsedRowOpensWithAManualLocation()
    {
        QFETCH(QString, lastUsed);
        QFETCH(QString, current);
        Settings settings = userSettings();
        // The manual flag makes the dialog open in manual mode with the stored description, and
        // the stored time zone decides the selected row.
        settings.setValue(Keys::LocationIsManual, true);
        settings.setValue(Keys::ManualLocation, QStringLiteral("Home office"));
        settings.setValue(Keys::ManualTimeZone, lastUsed);
        LocationPublish dialog(nullptr);
        dialog.prepareToShow();
        const DialogParts parts(&dialog);
        QCOMPARE(parts.times->currentText(), current);
        QVERIFY(parts.manual->isChecked());
        QCOMPARE(parts.region->text(), QStringLiteral("Home office"));
        dialog.hide();
    }

    void kathmanduWithDaylightSavingPublishesOneHourMore()
    {
        LocationPublish dialog(nullptr);
        dialog.prepareToShow();
        dialog.show();
        const DialogParts parts(&dialog);
        QSignalSpy changed(&dialog, &LocationPublish::locationChanged);

        // Choosing a time is enough to switch from automatic to manual mode; the test never clicks
        // the radio button.
        parts.times->setCurrentIndex(parts.rowOf(QStringLiteral("(UTC+05:45) Kathmandu")));
        QVERIFY(parts.manual->isChecked());
        QVERIFY(parts.dst->isEnabled());
        parts.dst->setChecked(true);
        // The blanks at the ends and the run in the middle check the clean-up: "  Base   camp " is
        // published and stored as "Base camp".
        QTest::keyClicks(parts.region, QStringLiteral("  Base   camp "));
        QVERIFY(parts.publish->isEnabled());
        QTest::mouseClick(parts.publish, Qt::LeftButton);

        QCOMPARE(changed.count(), 1);
        const Info published = changed.first().at(0).value<Info>();
        // The published offset includes the daylight saving hour, 05:45 + 1:00 = 06:45. The
        // setting checked below keeps the zone's own +05:45, so the two must not be mixed up.
        QCOMPARE(published.timeZone, QStringLiteral("+06:45"));
        QCOMPARE(published.manualLocation, QStringLiteral("Base camp"));
        // The second argument tells a refusal from a publication: false here, true after "No
        // Location". The third is true here with the always-ask box untouched, and false in the
        // refusal test, which unticks it.
        QCOMPARE(changed.first().at(1).toBool(), false);
        QCOMPARE(changed.first().at(2).toBool(), true);
        const Settings settings = userSettings();
        QCOMPARE(settings.value(Keys::ManualTimeZone).toString(), QStringLiteral("+05:45"));
        QCOMPARE(settings.value(Keys::ManualLocation).toString(), QStringLiteral("Base camp"));
        QCOMPARE(settings.value(Keys::LocationIsManual).toBool(), true);

        // Published: hidden and back to automatic mode.
        QVERIFY(!dialog.isVisible());
        // These checks read the widgets after the dialog has hidden itself, so the reset is part
        // of publishing and does not wait for the next prepareToShow.
        QVERIFY(parts.automatic->isChecked());
        QVERIFY(parts.region->text().isEmpty());
        QCOMPARE(parts.times->currentIndex(), 0);
        QVERIFY(!parts.dst->isChecked());
    }

    void noTimeDisablesDaylightSavingButKeepsManualMode()
    {
        LocationPublish dialog(nullptr);
        dialog.prepareToShow();
        const DialogParts parts(&dialog);
        parts.times->setCurrentIndex(parts.rowOf(QStringLiteral("(UTC+01:00) Amsterdam")));
        QVERIFY(parts.dst->isEnabled());
        // Going back to "No Time" takes away the offset, and with it the daylight saving choice,
        // but does not undo the switch to manual mode made by the first selection.
        parts.times->setCurrentIndex(0);
        QVERIFY(!parts.dst->isEnabled());
        QVERIFY(parts.manual->isChecked());
        // Manual mode without description or time has nothing to publish.
        QVERIFY(!parts.publish->isEnabled());
        dialog.hide();
    }

    void blanksOnlyNeitherSwitchModeNorEnablePublishing()
    {
        LocationPublish dialog(nullptr);
        dialog.prepareToShow();
        const DialogParts parts(&dialog);
        // Typing normally switches to manual mode, but blanks count as no description. Automatic
        // mode can publish even though no location has been received here.
        QTest::keyClicks(parts.region, QStringLiteral("   "));
        QVERIFY(parts.automatic->isChecked());
        QVERIFY(parts.publish->isEnabled());
        // The same blanks in manual mode leave nothing to publish. One visible character is then
        // enough, without any time chosen.
        parts.manual->setChecked(true);
        QVERIFY(!parts.publish->isEnabled());
        QTest::keyClicks(parts.region, QStringLiteral("x"));
        QVERIFY(parts.publish->isEnabled());
        dialog.hide();
    }

    void noLocationRefusesWithoutStoringAnything()
    {
        LocationPublish dialog(nullptr);
        dialog.prepareToShow();
        const DialogParts parts(&dialog);
        QSignalSpy changed(&dialog, &LocationPublish::locationChanged);
        parts.alwaysAsk->setChecked(false);
        // The typed description must be dropped by the refusal: neither the signal nor the
        // settings may contain "Lab".
        QTest::keyClicks(parts.region, QStringLiteral("Lab"));
        QTest::mouseClick(parts.clear, Qt::LeftButton);

        QCOMPARE(changed.count(), 1);
        // A refusal is still announced by the same signal, with an empty location and the second
        // argument true.
        QVERIFY(changed.first().at(0).value<Info>().isEmpty());
        QCOMPARE(changed.first().at(1).toBool(), true);
        QCOMPARE(changed.first().at(2).toBool(), false);
        // The key must be absent, not merely false, so a refusal leaves no choice behind in the
        // settings.
        QVERIFY(!userSettings().contains(Keys::LocationIsManual));
        QVERIFY(!userSettings().contains(Keys::ManualLocation));
    }

    void automaticLocationIsPublishedAsReceived()
    {
        LocationPublish dialog(nullptr);
        Info automatic;
        // Deliberately not an offset, to show that an unknown zone name passes through to the
        // published location unchanged.
        automatic.timeZone = QStringLiteral("Mars/Olympus");
        automatic.city = QStringLiteral("HELSINKI");
        automatic.country = QStringLiteral("FINLAND");
        automatic.address = QStringLiteral("Mannerheimintie 1");
        Info xmpp;
        xmpp.manualLocation = QStringLiteral("Lab");
        // A description in the second location puts the dialog into manual mode, even though an
        // automatic location came with it.
        dialog.locationsReceived(automatic, xmpp);
        const DialogParts parts(&dialog);
        QVERIFY(parts.manual->isChecked());
        QCOMPARE(parts.region->text(), QStringLiteral("Lab"));

        // The empty second location takes the description away again, so the dialog is back in
        // automatic mode before it publishes.
        dialog.locationsReceived(automatic, Info());
        dialog.prepareToShow();
        QVERIFY(parts.automatic->isChecked());
        // A zone that is no offset shows no clock.
        QCOMPARE(parts.automatic->text(), QStringLiteral("Use automatic location: HELSINKI, FINLAND  "));
        QSignalSpy changed(&dialog, &LocationPublish::locationChanged);
        QTest::mouseClick(parts.publish, Qt::LeftButton);
        // Compares the whole location, so the address and the odd zone have to survive as well.
        QCOMPARE(changed.first().at(0).value<Info>(), automatic);
        // The stored address is the city and the street joined by a comma without a blank; the
        // country is not part of it.
        QCOMPARE(
            userSettings().value(Keys::LastLocationAddress).toString(), QStringLiteral("HELSINKI,Mannerheimintie 1"));
        QCOMPARE(userSettings().value(Keys::LocationIsManual).toBool(), false);
    }

    void closingOnlyHides()
    {
        // The dialog lives on the heap behind a QPointer so that a deletion on close would show as
        // a null pointer.
        QPointer<LocationPublish> dialog = new LocationPublish(nullptr);
        dialog->prepareToShow();
        dialog->show();
        // close() returns false because the dialog refuses the close event and hides itself
        // instead.
        QVERIFY(!dialog->close());
        // A deletion requested with deleteLater would still be waiting at this point. Running such
        // requests now makes the next check meaningful.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("My Location"));
        // The dialog has no parent, so the test has to delete it.
        delete dialog;
    }
};

QTEST_MAIN(TestLocationPublish)
#include "tst_location_publish.moc"
