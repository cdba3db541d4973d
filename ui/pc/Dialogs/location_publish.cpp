/*
 * Lets the user choose between the automatic location and a description and time zone of their
 * own, and hands the choice on through locationChanged. Edits, toggles and a timer all end in the
 * same preview text, built from currentLocation(), which is also what gets published. User
 * settings carry the last manual choice from one showing to the next, while the widgets are reset
 * on every hide. prepareToShow() must therefore run before each showing: it restores the saved
 * choice, fills the time list and starts the timer.
 */
#include "Dialogs/location_publish.h"

#include "Utils/app_logging.h"
#include "ui_location_publish.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QStandardItemModel>

namespace Dialogs {
namespace {

namespace Keys = Zelcor::Setting::Keys;

const char* const timeZoneFile = ":/location_data/timezone.csv";
// In milliseconds: the displayed clock times are recomputed once a minute, so they can lag by up
// to a minute.
constexpr int clockInterval = 60000;
constexpr int noTimeRow = 0;
// Row of the "Suggested times" heading once the first separator is in: it is appended as row 1 and
// the separator pushes it to row 2.
constexpr int suggestedTimesRow = 2;

// The computer's offset from UTC now, as "+hh:mm".
QString computerUtcOffset()
{
    // Seconds east of UTC, negative to the west. The sign is split off because QTime cannot be
    // negative: -18000 becomes 05:00 and then "-05:00", 12600 gives "+03:30".
    const int seconds = QDateTime::currentDateTime().offsetFromUtc();
    const QTime offset = QTime(0, 0).addSecs(qAbs(seconds));
    return (seconds >= 0 ? QStringLiteral("+") : QStringLiteral("-")) + offset.toString(QStringLiteral("hh:mm"));
}

} // namespace

LocationPublish::LocationPublish(Zelcor::Sessions::SessionManagerBase* sessionManager, QWidget* parent)
    : Widgets::Window(parent, false, true)
    , ui(new Ui::LocationPublishDialog)
    , m_SessionManager(sessionManager)
    , m_UserSettings(new Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User, this))
{
    // The answer travels as a signal argument, queued too.
    Zelcor::Utils::Location::registerMetaType();
    ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    loadTimeZones();
    m_Timer.setInterval(clockInterval);
    // The setting holds "don't ask again" and the box shows "always ask", so the value is
    // inverted; with nothing stored the box is checked.
    ui->alwaysAskCheckbox->setChecked(!m_UserSettings->value(Keys::LocationDontAskAgain, false).toBool());
    ui->setLocationButton->setFocus(Qt::OtherFocusReason);
    ui->regionEdit->setAccessibleDescription(ui->regionEdit->placeholderText());
    if (layout())
        resize(layout()->sizeHint());
    else
        LOG_WARNING << "Layout is NULL";

    CHECKED_CONNECT(ui->setLocationButton, &QPushButton::clicked, this, &LocationPublish::setLocation);
    CHECKED_CONNECT(ui->clearLocationButton, &QPushButton::clicked, this, &LocationPublish::clearLocation);
    CHECKED_CONNECT(ui->regionEdit, &QLineEdit::textChanged, this, &LocationPublish::locationTextChanged);
    CHECKED_CONNECT(ui->timeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &LocationPublish::timezoneIndexChanged);
    // The casts give the list a single element type, which the loop needs to deduce it.
    for (QAbstractButton* button : { static_cast<QAbstractButton*>(ui->autoLocation),
             static_cast<QAbstractButton*>(ui->dstCheckBox), static_cast<QAbstractButton*>(ui->manualLocation) })
        CHECKED_CONNECT(button, &QAbstractButton::toggled, this, &LocationPublish::updateUi);
    CHECKED_CONNECT(&m_Timer, &QTimer::timeout, this, &LocationPublish::updateTimeRelatedText);
}

LocationPublish::~LocationPublish()
{
    delete ui;
}

void LocationPublish::loadTimeZones()
{
    QFile file(QString::fromLatin1(timeZoneFile));
    // Without the file the list stays empty and the combo box offers just the suggestions.
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_WARNING << "No time-zone list: " << timeZoneFile;
        return;
    }
    m_TimeZones = readTimeZones(file);
}

void LocationPublish::locationsReceived(const Info& automatic, const Info& manual)
{
    // Set before the buttons are touched, because toggling them refreshes the preview from this
    // value.
    m_AutomaticLocation = automatic;
    if (!manual.manualLocation.isEmpty()) {
        ui->manualLocation->setChecked(true);
        ui->regionEdit->setText(manual.manualLocation);
    } else {
        ui->autoLocation->setChecked(true);
    }
    // Called explicitly because a button that was already checked emits no toggled signal, and the
    // new automatic location would not be shown.
    updateUi();
}

void LocationPublish::prepareToShow()
{
    ui->alwaysAskCheckbox->setChecked(!m_UserSettings->value(Keys::LocationDontAskAgain, false).toBool());
    // Nothing is selected in the automatic case: resetAndHide() has already put the dialog back to
    // automatic.
    if (m_UserSettings->value(Keys::LocationIsManual, false).toBool()) {
        ui->manualLocation->setChecked(true);
        ui->regionEdit->setText(m_UserSettings->value(Keys::ManualLocation).toString());
    }
    populateTimeZones();
    updateUi();
    m_Timer.start();
}

// Rebuilds the list as "No Time", separator, heading, suggestions, separator, zones from the file.
// The suggestions vary in number, so the later rows are computed from their count.
void LocationPublish::populateTimeZones()
{
    QStringList suggestions = { tr("No Time"), tr("Suggested times"),
        QStringLiteral("(UTC%1)").arg(computerUtcOffset()) + tr(" (Computer time)") };
    if (!m_AutomaticLocation.timeZone.isEmpty())
        suggestions.append(QStringLiteral("(UTC%1)").arg(m_AutomaticLocation.timeZone) + tr(" (Automatic time)"));
    int lastUsedRow = noTimeRow;
    const QString lastUsed = m_UserSettings->value(Keys::ManualTimeZone).toString();
    if (!lastUsed.isEmpty()) {
        suggestions.append(QStringLiteral("(UTC%1)").arg(lastUsed) + tr(" (Last used)"));
        // The size, not size - 1, because the separator inserted at row 1 moves the entry down by
        // one. With an automatic zone there are five suggestions: the last used one is appended at
        // index 4 and ends up at row 5.
        lastUsedRow = suggestions.size();
    }

    auto* model = new QStandardItemModel(ui->timeComboBox);
    for (const QString& entry : suggestions + m_TimeZones)
        model->appendRow(new QStandardItem(entry));
    // Filling the list must not look like a choice by the user: timezoneIndexChanged() would
    // switch the dialog to manual for a row above 0.
    const QSignalBlocker blocker(ui->timeComboBox);
    // The combo box deletes the model it owned before.
    ui->timeComboBox->setModel(model);
    ui->timeComboBox->insertSeparator(1);
    // Counts the first separator: five suggestions then fill rows 0 to 5, this one goes to row 6
    // and the file's zones start at row 7.
    ui->timeComboBox->insertSeparator(suggestions.size() + 1);
    if (QStandardItem* heading = model->item(suggestedTimesRow)) {
        QFont font = heading->font();
        font.setItalic(true);
        heading->setFont(font);
        // The heading is only a label, so it is disabled and cannot be picked.
        heading->setEnabled(false);
    }
    // In manual mode without a saved zone lastUsedRow is still noTimeRow, so "No Time" is
    // selected.
    ui->timeComboBox->setCurrentIndex(
        m_UserSettings->value(Keys::LocationIsManual, false).toBool() ? lastUsedRow : noTimeRow);
    // Done by hand because the blocked signal would otherwise have done it.
    ui->dstCheckBox->setEnabled(ui->timeComboBox->currentIndex() > noTimeRow);
}

QString LocationPublish::simplifiedDescription() const
{
    return ui->regionEdit->text().simplified();
}

LocationPublish::Info LocationPublish::getManualLocationInfo() const
{
    Info info;
    info.manualLocation = simplifiedDescription();
    const QString entry = ui->timeComboBox->currentText();
    // With no time chosen the zone stays empty. The text test covers rows without text, such as a
    // missing selection.
    if (ui->timeComboBox->currentIndex() != noTimeRow && !entry.isEmpty()) {
        // "(UTC-05:00) ..." gives "-05:00", and with the daylight saving box in effect "-04:00".
        info.timeZone = timeZoneFromEntry(entry);
        if (ui->dstCheckBox->isEnabled() && ui->dstCheckBox->isChecked())
            info.timeZone = addDaylightSavingHour(info.timeZone);
    }
    return info;
}

LocationPublish::Info LocationPublish::currentLocation() const
{
    return ui->autoLocation->isChecked() ? m_AutomaticLocation : getManualLocationInfo();
}

void LocationPublish::updateTimeRelatedText()
{
    const Info current = currentLocation();
    const QString display = locationDisplayText(current);
    const QString time = timeText(current);
    // Both values go into one arg() call, so a "%2" typed into the description is not taken for a
    // placeholder.
    ui->locationToPublish->setText(tr("Location to be published: %1  %2").arg(display, time));
    ui->autoLocation->setText(tr("Use automatic location: %1  %2")
                                  .arg(locationDisplayText(m_AutomaticLocation), timeText(m_AutomaticLocation)));
    ui->locationToPublish->setAccessibleName(display.isEmpty() && time.isEmpty()
            ? tr("Location to be published is not set")
            : ui->locationToPublish->text());
}

void LocationPublish::updateUi()
{
    // Manual mode needs a description or a time. Automatic mode leaves the button enabled even
    // when no location has been found.
    ui->setLocationButton->setDisabled(ui->manualLocation->isChecked() && simplifiedDescription().isEmpty()
        && ui->timeComboBox->currentIndex() == noTimeRow);
    updateTimeRelatedText();
}

void LocationPublish::locationTextChanged()
{
    // Typing a description selects manual mode, but emptying the field does not. resetAndHide()
    // relies on this when it clears the field after going back to automatic.
    if (!ui->manualLocation->isChecked() && !simplifiedDescription().isEmpty())
        ui->manualLocation->setChecked(true);
    updateUi();
}

void LocationPublish::timezoneIndexChanged()
{
    const bool timeChosen = ui->timeComboBox->currentIndex() > noTimeRow;
    ui->dstCheckBox->setEnabled(timeChosen);
    // Choosing a time selects manual mode; going back to "No Time" leaves the mode alone, which
    // the reset needs as well.
    if (timeChosen && !ui->manualLocation->isChecked())
        ui->manualLocation->setChecked(true);
    updateUi();
}

void LocationPublish::setLocation()
{
    // Taken first, since resetAndHide() clears the widgets it is read from.
    const Info record = currentLocation();
    if (ui->manualLocation->isChecked()) {
        m_UserSettings->setValue(Keys::ManualLocation, simplifiedDescription());
        // Stores the zone as listed, without the daylight saving hour: "-05:00" is saved while
        // "-04:00" is published. The box is cleared on hide, so the hour is added only when the
        // user checks it again.
        m_UserSettings->setValue(Keys::ManualTimeZone,
            ui->timeComboBox->currentIndex() == noTimeRow ? QString()
                                                          : timeZoneFromEntry(ui->timeComboBox->currentText()));
    }
    m_UserSettings->setValue(
        Keys::LastLocationAddress, m_AutomaticLocation.city + QLatin1Char(',') + m_AutomaticLocation.address);
    m_UserSettings->setValue(Keys::LocationIsManual, ui->manualLocation->isChecked());
    // The "ask again" choice is not written to the settings here; it leaves only as the signal's
    // second argument.
    emit locationChanged(record, !ui->alwaysAskCheckbox->isChecked(), true);
    resetAndHide();
}

void LocationPublish::clearLocation()
{
    // An empty location with accepted false means that none is to be published. The saved manual
    // description and zone are kept for the next showing.
    emit locationChanged(Info(), !ui->alwaysAskCheckbox->isChecked(), false);
    resetAndHide();
}

void LocationPublish::resetAndHide()
{
    ui->dstCheckBox->setChecked(false);
    ui->autoLocation->setChecked(true);
    ui->regionEdit->clear();
    ui->timeComboBox->setCurrentIndex(noTimeRow);
    hide();
    m_Timer.stop();
}

// Turns a close request into a hide and refuses the close, so the dialog can be shown again. No
// locationChanged is emitted on this path.
bool LocationPublish::canClose()
{
    resetAndHide();
    return false;
}

void LocationPublish::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        populateTimeZones();
        updateUi();
        ui->retranslateUi(this);
        // The description is a copy of the placeholder, so it is taken again once retranslateUi
        // has changed that.
        ui->regionEdit->setAccessibleDescription(ui->regionEdit->placeholderText());
    }
    Widgets::Window::changeEvent(event);
}

} // namespace Dialogs
