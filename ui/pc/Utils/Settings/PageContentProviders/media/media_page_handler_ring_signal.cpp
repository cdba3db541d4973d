// The ring signal of incoming calls: its drop-down, the sound file the user picks, and the
// preview.

#include "Utils/Settings/PageContentProviders/media/media_page_handler.h"

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/play_preview.h"
#include "Utils/app_logging.h"
#include "zelcor/media_engine/call_controller_base.h"
#include "zelcor/setting/settings.h"

namespace Utils {
namespace Settings {

using Helpers::RingSignalHelper;
namespace Keys = Zelcor::Setting::Keys;

// Builds one side-by-side row, three quarters drop-down and one quarter preview button, and adds
// it to the section once it is complete. The choices are worked out before the items exist.
void MediaPageHandler::addRingSignalRow(SettingsSection* section, bool callsActive, QObject* itemParent)
{
    // Each fill reads the list afresh: a section filled again must not list its rows twice.
    m_RingSignalCatalog.clear();
    RingSignalHelper::readRingSignals(m_RingSignalCatalog);
    // Cleared directly and not through setRingSignalProblem(), because the row that would show the
    // change is about to be replaced.
    m_RingSignalProblem.clear();
    // The signals emitted in here cannot reach the drop-down created below. The call is needed to
    // bring m_RingSignals and m_RingSignal up to date first.
    refreshRingSignals();

    auto* row
        = new SettingsItem(SettingsItemType::SideBySideItems, this, SettingsItemTextId::RingSignalLabel, itemParent);
    // Kept so that setRingSignalProblem() can mark the whole row and not just the drop-down.
    m_RingSignalRow = row;
    auto* ringSignalDropdown = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::RingSignals, row);
    ringSignalDropdown->setWidthRatio(0.75);
    CHECKED_CONNECT(this, &MediaPageHandler::ringSignalsChanged, ringSignalDropdown, &SettingsItem::valuesChanged);
    CHECKED_CONNECT(this, &MediaPageHandler::ringSignalChanged, ringSignalDropdown, &SettingsItem::valueChanged);
    CHECKED_CONNECT(this, &MediaPageHandler::openFileDialog, ringSignalDropdown, &SettingsItem::openFileDialog);
    CHECKED_CONNECT(ringSignalDropdown, &SettingsItem::fileSelected, this, &MediaPageHandler::ringSignalFileSelected);
    row->addChildItem(ringSignalDropdown);

    auto* ringSignalPlayButton
        = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::RingSignalsPlayButton, row);
    ringSignalPlayButton->setWidthRatio(0.25);
    // No preview while a call is going on.
    ringSignalPlayButton->setDisabled(callsActive);
    CHECKED_CONNECT(ringSignalPlayButton, &SettingsItem::clicked, this, &MediaPageHandler::playRingSignal);
    // This signal reports later changes only, so the state at creation has to be set by hand
    // above.
    CHECKED_CONNECT(this, &MediaPageHandler::activeCalls, ringSignalPlayButton, &SettingsItem::setDisabled);
    row->addChildItem(ringSignalPlayButton);
    section->addItem(row);
}

// Works the choices out again from the catalog and the stored settings. The list is announced
// before the current value, so that the drop-down has the entry when it is told to show it.
void MediaPageHandler::refreshRingSignals()
{
    RingSignalHelper::buildRingSignalChoices(m_RingSignals, m_RingSignal, m_RingSignalCatalog, Keys::IncomingRingFile,
        Keys::IncomingRingOn, Utils::Sounds::DefaultRing::IncomingCall);
    emit ringSignalsChanged(RingSignalHelper::ringSignalDescriptions(m_RingSignals));
    emit ringSignalChanged(m_RingSignal);
}

// Takes a choice by its displayed text. The first entry of m_RingSignals is the file picker by
// position, so the order of that list matters. The isEmpty() test protects first(), which must not
// be called on an empty list.
bool MediaPageHandler::chooseRingSignal(const QString& description)
{
    if (!m_RingSignals.isEmpty() && description == m_RingSignals.first().first) {
        // The file picker: nothing changes until a file is picked.
        emit openFileDialog(tr("Open Sound File"), QString(), { tr("Sound files (*.wav)") });
        return true;
    }
    m_RingSignal = description;
    RingSignalHelper::storeRingSignalChoice(description, m_RingSignals, Keys::IncomingRingFile, Keys::IncomingRingOn);
    // Choosing a listed sound withdraws the message about a file refused earlier.
    setRingSignalProblem(QString());
    return true;
}

// Second half of the file picker's path, run when the dialog opened through chooseRingSignal()
// delivers a file.
void MediaPageHandler::ringSignalFileSelected(const QUrl& fileUrl)
{
    if (!fileUrl.isLocalFile()) {
        LOG_WARNING << "Not a local sound file, ignored: " << fileUrl.toString();
        return;
    }
    const QString path = fileUrl.toLocalFile();
    // An empty result means the file was stored. Any other result is the reason for the refusal,
    // and m_RingSignal then keeps its old value.
    const QString problem = RingSignalHelper::storeRingSignalFile(path, Keys::IncomingRingFile, Keys::IncomingRingOn);
    if (!problem.isEmpty()) {
        LOG_WARNING << "Sound file refused: " << path << ": " << problem;
        setRingSignalProblem(problem);
        // The drop-down shows the choice that stays.
        emit ringSignalChanged(m_RingSignal);
        return;
    }
    setRingSignalProblem(QString());
    // Needed after storing, since m_RingSignal and the list still describe the choice before the
    // picked file.
    refreshRingSignals();
}

void MediaPageHandler::setRingSignalProblem(const QString& problem)
{
    if (problem == m_RingSignalProblem)
        return;
    m_RingSignalProblem = problem;
    // There may be no row to mark. The row gets only an error id, while the wording stays in
    // m_RingSignalProblem.
    if (m_RingSignalRow) {
        m_RingSignalRow->setErrorTextId(
            problem.isEmpty() ? SettingsItemTextId::NoError : SettingsItemTextId::RingSignalLabel);
    }
}

void MediaPageHandler::playRingSignal()
{
    const QString file = RingSignalHelper::ringSignalFile(m_RingSignal, m_RingSignals);
    // Two results leave nothing to play: an empty path and the NoRingSignalFile marker.
    if (file.isEmpty() || file == RingSignalHelper::NoRingSignalFile)
        return;
    Utils::Sounds::playPreview(file, this, true);
}

} // namespace Settings
} // namespace Utils
