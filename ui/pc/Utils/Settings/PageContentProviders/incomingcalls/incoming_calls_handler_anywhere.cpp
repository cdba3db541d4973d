// The anywhere group of the Incoming Calls page: the switch, the alert-all choice, one line per
// location and a line for a new one. Edits of a line become additions, saves, renumberings and
// deletions of locations; the server's reports refresh the lines without writing back.

#include "Utils/Settings/PageContentProviders/incomingcalls/halvane_anywhere_location_item.h"
#include "Utils/Settings/PageContentProviders/incomingcalls/incoming_calls_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/halvane_anywhere_controller.h"
#include "zelcor/controllers/location_list_model.h"
#include "zelcor/controllers/morv_location.h"

namespace Utils {
namespace Settings {

using Zelcor::Controllers::HalvaneAnywhereController;
using Zelcor::Controllers::LocationListModel;
using Zelcor::Controllers::MorvLocation;

namespace {

// Builds the group's items and keeps three things in step: the controller's MorvLocation objects,
// the lines that show them and the switch above them. An ordinary edit enters through a line's
// signal, is copied to its location and is sent by the controller; answers come back through the
// slots for added, changed, removed, succeeded and failed. A renumbering spans several of these
// calls, so its state waits in the m_Pending members until the new number is listed or an
// operation fails. addHalvaneAnywhereItems() has to run first, as it creates the switch and the
// locations column the rest works on.
void copyValues(const HalvaneAnywhereLocationItem& line, MorvLocation& location, bool onlyActive)
{
    if (onlyActive)
        location.setOnlyActive(line.getActive());
    else
        location.setActive(line.getActive());
    location.setPhoneNumber(line.getPhoneNumber());
    location.setDescription(line.getLocationDescription());
    location.setUseDiversionInhibitor(line.getDontDivertCalls());
    location.setAnswerConfirmationRequired(line.getAnswerConfirmation());
    location.setHalvaneCallControl(line.getCallControl());
}

} // namespace

void IncomingCallsHandler::addHalvaneAnywhereItems()
{
    ASSERT_RETURN(m_HalvaneAnywhereColumn && m_HalvaneAnywhereController);
    using T = SettingsItemTextId;
    m_HalvaneAnywhereSwitch
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, T::HalvaneAnywhere, m_HalvaneAnywhereColumn);
    CHECKED_CONNECT(m_HalvaneAnywhereSwitch.data(), &SettingsItem::onChanged, this,
        &IncomingCallsHandler::halvaneAnywhereSwitchChanged);
    m_HalvaneAnywhereSwitch->addChildItem(
        new SettingsItem(SettingsItemType::Label, this, T::HalvaneAnywhereHelpText, m_HalvaneAnywhereSwitch));

    auto* alertAll = new SettingsItem(
        SettingsItemType::Checkbox, this, T::HalvaneAnywhereAlertAllLocationsClickToDial, m_HalvaneAnywhereSwitch);
    // Set before onChanged is connected, so that showing the stored choice does not send it back
    // to the controller.
    alertAll->setOn(m_HalvaneAnywhereController->getAlertAllLocations());
    CHECKED_CONNECT(alertAll, &SettingsItem::onChanged, m_HalvaneAnywhereController.data(),
        &HalvaneAnywhereController::setAlertAll);
    CHECKED_CONNECT(m_HalvaneAnywhereController.data(), &HalvaneAnywhereController::alertAllChanged, alertAll,
        &SettingsItem::setOn);
    m_HalvaneAnywhereSwitch->addChildItem(alertAll);

    m_HalvaneAnywhereLocationsColumn
        = new SettingsItem(SettingsItemType::Column, this, T::HalvaneAnywhereLocation, m_HalvaneAnywhereSwitch);
    m_HalvaneAnywhereSwitch->addChildItem(m_HalvaneAnywhereLocationsColumn);
    // Needs the locations column created just above; the call asserts on it.
    addHalvaneAnywhereLocations();

    // This line is a child of the switch and not of the locations column, so removeAllChildItems()
    // on that column leaves it and its typed number alone, and linesOf() does not meet it.
    m_HalvaneAnywhereNewLocationItem
        = new HalvaneAnywhereLocationItem(this, T::HalvaneAnywhereLocation, m_HalvaneAnywhereSwitch);
    // Only the number triggers an addition. The line's active state is not listened to; it is read
    // at the moment the number is sent.
    CHECKED_CONNECT(m_HalvaneAnywhereNewLocationItem.data(), &HalvaneAnywhereLocationItem::phoneNumberChanged, this,
        &IncomingCallsHandler::addNewHalvaneAnywhereLocation);
    m_HalvaneAnywhereNewLocationItem->setAllowExpansion(false);
    m_HalvaneAnywhereSwitch->addChildItem(m_HalvaneAnywhereNewLocationItem);
    m_HalvaneAnywhereColumn->addChildItem(m_HalvaneAnywhereSwitch);
}

// Collects the controller's locations with their real type. Without a controller, or with a model
// of another type, the result is empty, so callers can loop over it without checks of their own.
QList<MorvLocation*> IncomingCallsHandler::halvaneAnywhereLocations() const
{
    QList<MorvLocation*> locations;
    auto* list = m_HalvaneAnywhereController
        ? qobject_cast<LocationListModel*>(m_HalvaneAnywhereController->getLocations())
        : nullptr;
    if (!list)
        return locations;
    for (QObject* object : list->objects()) {
        if (auto* location = qobject_cast<MorvLocation*>(object))
            locations << location;
    }
    return locations;
}

// Rebuilds all location lines from the controller's list. A switch that is on while no location is
// active is turned off first, and the closing call turns it on again if an active location is
// found.
void IncomingCallsHandler::addHalvaneAnywhereLocations()
{
    ASSERT_RETURN(m_HalvaneAnywhereController && m_HalvaneAnywhereLocationsColumn);
    if (m_HalvaneAnywhereSwitch && m_HalvaneAnywhereSwitch->isOn() && !isAnyHalvaneAnywhereLocationActive())
        m_HalvaneAnywhereSwitch->setOn(false);
    m_HalvaneAnywhereLocationsColumn->removeAllChildItems();
    for (MorvLocation* location : halvaneAnywhereLocations()) {
        newHalvaneAnywhereLocationAdded(location);
        // Asked for after the line exists and listens to locationChanged, so that the details have
        // a line to refresh when they arrive.
        m_HalvaneAnywhereController->fetchLocationDetails(location);
    }
    halvaneAnywhereLocationActiveChanged();
}

// Makes the line for a listed location, in one of three situations: the location completes a
// pending renumbering, it answers the number typed into the new-location line, or it is simply
// shown. The first is tested before the second, so a renumbering leaves the new-location line
// untouched.
void IncomingCallsHandler::newHalvaneAnywhereLocationAdded(MorvLocation* location)
{
    if (!location || !m_HalvaneAnywhereLocationsColumn)
        return;
    // The values of a renumbered location go to the location under its new number only.
    const bool replacesPending = m_PendingLocation && m_PendingLocation->getPhoneNumber() == location->getPhoneNumber();
    if (replacesPending) {
        location->setOnlyActive(m_PendingLocation->getActive());
        location->setPhoneNumber(m_PendingLocation->getPhoneNumber());
        location->setDescription(m_PendingLocation->getDescription());
        location->setUseDiversionInhibitor(m_PendingLocation->getUseDiversionInhibitor());
        location->setAnswerConfirmationRequired(m_PendingLocation->getAnswerConfirmationRequired());
        location->setHalvaneCallControl(m_PendingLocation->getHalvaneCallControl());
        if (m_HalvaneAnywhereController) {
            // addLocation() was given only the number and the active state. The description and
            // the other options of the edited line reach the server with this save.
            m_HalvaneAnywhereController->saveLocationDetails(location, false, false);
            // Only now that the new number is listed does the old one go.
            if (m_PendingReplacedLocation)
                m_HalvaneAnywhereController->removeLocation(m_PendingReplacedLocation);
        }
    } else if (m_HalvaneAnywhereNewLocationItem
        && m_HalvaneAnywhereNewLocationItem->getPhoneNumber() == location->getPhoneNumber()) {
        // The number typed into the new-location line is listed now: the line is free again.
        m_HalvaneAnywhereNewLocationItem->setActive(false);
        // Should this raise phoneNumberChanged, addNewHalvaneAnywhereLocation() finds an empty
        // number, clears the line's error and adds nothing.
        m_HalvaneAnywhereNewLocationItem->setPhoneNumber(QString());
    }
    // The same location passes through here again whenever the lines are rebuilt, so the
    // connection must not be made a second time.
    UNIQUE_CONNECT(
        location, &MorvLocation::activeChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationActiveChanged);

    auto* line
        = new HalvaneAnywhereLocationItem(this, SettingsItemTextId::HalvaneAnywhereLocation, m_HalvaneAnywhereColumn);
    // Ties the line to its location first: the edit slot and the lookups recognise a line by its
    // bound location.
    line->setProperty(HalvaneAnywhereLocationItem::locationProperty(), QVariant::fromValue<QObject*>(location));
    line->useDataFromLocation(location);
    UNIQUE_CONNECT(
        location, &MorvLocation::locationChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationDetailsChanged);
    // Connected only after the line is filled; otherwise filling it would look like an edit by the
    // user and be saved.
    connectHalvaneAnywhereLocationItemSignals(line);

    if (replacesPending) {
        // The new line takes the place of the old one. With lines A, B, C and B renumbered, the
        // index is 1: the new line goes in at 1, and once B is removed the order is A, new, C.
        m_HalvaneAnywhereLocationsColumn->addChildItemAt(line, m_PendingLocationIndex);
        // Must follow the insertion, because it resets the index to 0.
        dropPendingLocation();
    } else {
        m_HalvaneAnywhereLocationsColumn->addChildItem(line);
    }
    halvaneAnywhereLocationActiveChanged();
}

// All six signals lead to one slot, which finds the line through sender() and handles it as a
// whole. Call this once per filled line, or again after a disconnect as refreshLocationLines()
// does; a second call on a connected line would run the slot twice for each edit.
void IncomingCallsHandler::connectHalvaneAnywhereLocationItemSignals(HalvaneAnywhereLocationItem* line)
{
    using Line = HalvaneAnywhereLocationItem;
    CHECKED_CONNECT(line, &Line::activeChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
    CHECKED_CONNECT(line, &Line::phoneNumberChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
    CHECKED_CONNECT(line, &Line::descriptionChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
    CHECKED_CONNECT(
        line, &Line::dontDivertCallsChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
    CHECKED_CONNECT(
        line, &Line::answerConfirmationChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
    CHECKED_CONNECT(line, &Line::callControlChanged, this, &IncomingCallsHandler::halvaneAnywhereLocationItemChanged);
}

// Decides from the number what an edit means: an empty number deletes the location, a different
// one renumbers it, and the same one saves the other values in place.
void IncomingCallsHandler::halvaneAnywhereLocationItemChanged()
{
    // sender() is set only while a signal is being delivered. Called directly, the slot finds no
    // line and does nothing.
    auto* line = qobject_cast<HalvaneAnywhereLocationItem*>(sender());
    MorvLocation* location = line ? line->boundLocation() : nullptr;
    if (!location || !m_HalvaneAnywhereController)
        return;
    if (line->getPhoneNumber().isEmpty()) {
        // The line goes when the server reports the location deleted.
        m_HalvaneAnywhereController->removeLocation(location);
        return;
    }
    if (line->getPhoneNumber() != location->getPhoneNumber()) {
        // A renumbering: the new number is added first and takes the line's values when the
        // server lists it; the old location goes only then.
        m_PendingLocation.reset(new MorvLocation);
        // The values go into a separate object and the listed location stays as it was. If 100 is
        // edited to 200 and the server refuses, the location still holds 100 and the line can be
        // filled from it again.
        copyValues(*line, *m_PendingLocation, false);
        m_PendingReplacedLocation = location;
        // Looked up now, while the old line is still in the column.
        m_PendingLocationIndex = findLocationItemIndex(location);
        m_HalvaneAnywhereController->addLocation(line->getPhoneNumber(), line->getActive());
        return;
    }
    // The number is unchanged here, so the values can be written to the listed location itself
    // before it is saved.
    copyValues(*line, *location, true);
    m_HalvaneAnywhereController->saveLocationDetails(location, false, false);
}

// Returns the lines bound to a location in a list of its own, last line first. Callers may
// therefore delete or change lines while walking the result.
QList<HalvaneAnywhereLocationItem*> IncomingCallsHandler::linesOf(MorvLocation* location) const
{
    QList<HalvaneAnywhereLocationItem*> lines;
    // A null location must not get as far as the comparison below, where it would match a line
    // that has no location.
    if (!m_HalvaneAnywhereLocationsColumn || !location)
        return lines;
    const QList<SettingsItem*>& children = m_HalvaneAnywhereLocationsColumn->getChildItems();
    // From the last line to the first, as the lines are walked for every report.
    for (int i = children.size() - 1; i >= 0; --i) {
        auto* line = qobject_cast<HalvaneAnywhereLocationItem*>(children.at(i));
        if (line && line->boundLocation() == location)
            lines << line;
    }
    return lines;
}

// Gives the position for a replacement line. The result is 0 both for the first line and when
// nothing is found, so it says where to insert, not whether a line exists.
int IncomingCallsHandler::findLocationItemIndex(MorvLocation* location) const
{
    if (!m_HalvaneAnywhereLocationsColumn)
        return 0;
    const QList<SettingsItem*>& children = m_HalvaneAnywhereLocationsColumn->getChildItems();
    for (int i = children.size() - 1; i >= 0; --i) {
        auto* line = qobject_cast<HalvaneAnywhereLocationItem*>(children.at(i));
        if (line && line->boundLocation() == location)
            return i;
    }
    return 0;
}

// Shows the location's values on its lines without triggering a save. A null location has no
// lines, so nothing happens.
void IncomingCallsHandler::refreshLocationLines(MorvLocation* location)
{
    for (HalvaneAnywhereLocationItem* line : linesOf(location)) {
        // The null signal and slot act as wildcards: every connection from this line to the
        // handler goes, and the next call but one must restore them or later edits would be
        // ignored.
        disconnect(line, nullptr, this, nullptr);
        line->useDataFromLocation(location);
        connectHalvaneAnywhereLocationItemSignals(line);
    }
}

void IncomingCallsHandler::halvaneAnywhereLocationDetailsChanged(MorvLocation* location)
{
    refreshLocationLines(location);
}

void IncomingCallsHandler::halvaneAnywhereLocationRemoved(MorvLocation* location)
{
    for (HalvaneAnywhereLocationItem* line : linesOf(location))
        delete line;
    // The removed location may have been the last active one, in which case a switch that is on
    // needs its error.
    halvaneAnywhereLocationActiveChanged();
}

// Sends the typed number but leaves it on the line. It is cleared when the location is listed, and
// until then a filled line tells halvaneAnywhereOperationFailed() where the error belongs.
void IncomingCallsHandler::addNewHalvaneAnywhereLocation()
{
    if (!m_HalvaneAnywhereNewLocationItem || !m_HalvaneAnywhereController)
        return;
    const QString number = m_HalvaneAnywhereNewLocationItem->getPhoneNumber();
    if (number.isEmpty())
        m_HalvaneAnywhereNewLocationItem->setErrorTextId(SettingsItemTextId::NoError);
    else
        m_HalvaneAnywhereController->addLocation(number, m_HalvaneAnywhereNewLocationItem->getActive());
}

// Asks the locations and not the lines, so an edit counts only once it has been copied to its
// location.
bool IncomingCallsHandler::isAnyHalvaneAnywhereLocationActive() const
{
    for (MorvLocation* location : halvaneAnywhereLocations()) {
        if (location->getActive())
            return true;
    }
    return false;
}

// Matches the switch to the locations. When on, it stays on and shows or clears the
// missing-location error; when off, one active location turns it on; when off with none active, it
// is left alone.
void IncomingCallsHandler::halvaneAnywhereLocationActiveChanged()
{
    if (!m_HalvaneAnywhereSwitch)
        return;
    const bool anyActive = isAnyHalvaneAnywhereLocationActive();
    if (m_HalvaneAnywhereSwitch->isOn())
        m_HalvaneAnywhereSwitch->setErrorTextId(
            anyActive ? SettingsItemTextId::NoError : SettingsItemTextId::HalvaneAnywhereNoActiveLocationError);
    else if (anyActive)
        m_HalvaneAnywhereSwitch->setOn(true);
}

// Turning on sends nothing and only warns if no location is active. Turning off works through the
// lines: each deactivated line reports its change, and the edit slot saves its location.
void IncomingCallsHandler::halvaneAnywhereSwitchChanged(bool on)
{
    if (on) {
        if (!isAnyHalvaneAnywhereLocationActive() && m_HalvaneAnywhereSwitch)
            m_HalvaneAnywhereSwitch->setErrorTextId(SettingsItemTextId::HalvaneAnywhereNoActiveLocationError);
        return;
    }
    if (!m_HalvaneAnywhereLocationsColumn)
        return;
    // A copy of the list, so the indexes stay valid if the column changes during the walk.
    const QList<SettingsItem*> lines = m_HalvaneAnywhereLocationsColumn->getChildItems();
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (auto* line = qobject_cast<HalvaneAnywhereLocationItem*>(lines.at(i)))
            line->setActive(false);
    }
}

void IncomingCallsHandler::halvaneAnywhereOperationSucceeded(MorvLocation* location)
{
    setHalvaneAnywhereErrorForLocation(location, SettingsItemTextId::NoError);
}

void IncomingCallsHandler::halvaneAnywhereOperationFailed(
    MorvLocation* location, Zelcor::Qvi::QviCallback::Error error, const Zelcor::Qvi::QviErrorInfo& info)
{
    // Stored before any error id is set, because getErrorText() builds the message for
    // HalvaneAnywhereError from these three members.
    m_HalvaneAnywhereErrorKind = error;
    m_HalvaneAnywhereErrorCode = info.code();
    m_HalvaneAnywhereErrorText = info.text();
    if (m_PendingLocation) {
        // A refused renumbering: the old location was kept, and its line shows it again.
        MorvLocation* replaced = m_PendingReplacedLocation;
        refreshLocationLines(replaced);
        // A refused new number may come without a location; the error then goes to the line that
        // was being renumbered.
        setHalvaneAnywhereErrorForLocation(location ? location : replaced, SettingsItemTextId::HalvaneAnywhereError);
    } else if (m_HalvaneAnywhereNewLocationItem && !m_HalvaneAnywhereNewLocationItem->getPhoneNumber().isEmpty()) {
        m_HalvaneAnywhereNewLocationItem->setErrorTextId(SettingsItemTextId::HalvaneAnywhereError);
    } else {
        setHalvaneAnywhereErrorForLocation(location, SettingsItemTextId::HalvaneAnywhereError);
    }
    // Comes last, as the steps above still need the pending state. Left in place, it would make a
    // later listing of that number remove the old location.
    dropPendingLocation();
}

void IncomingCallsHandler::dropPendingLocation()
{
    m_PendingLocation.reset();
    m_PendingReplacedLocation.clear();
    m_PendingLocationIndex = 0;
}

// Puts an error on the location's lines, or on the whole column if it has none, as with a null
// location. NoError does not stop at the lines: it clears the column as well, so a success also
// removes an error shown there earlier.
void IncomingCallsHandler::setHalvaneAnywhereErrorForLocation(
    MorvLocation* location, SettingsItemTextId::Value errorTextId)
{
    const QList<HalvaneAnywhereLocationItem*> lines = linesOf(location);
    for (HalvaneAnywhereLocationItem* line : lines)
        line->setErrorTextId(errorTextId);
    if (!lines.isEmpty() && errorTextId != SettingsItemTextId::NoError)
        return;
    if (m_HalvaneAnywhereColumn)
        m_HalvaneAnywhereColumn->setErrorTextId(errorTextId);
}

} // namespace Settings
} // namespace Utils
