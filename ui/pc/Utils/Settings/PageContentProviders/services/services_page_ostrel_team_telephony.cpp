// The Ostrel section (the web-information pane on or off) and the Team Telephony section (the
// busy-lamp window's preferences and the ring signal of a team member's line).

#include "Utils/Settings/PageContentProviders/services/services_page_handler.h"

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Settings/PageContentProviders/switch_binding.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/play_preview.h"
#include "Utils/app_logging.h"
#include "Utils/application_services.h"
#include "Utils/main_window_interface.h"
#include "zelcor/contacts/blf_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_bool.h"

namespace Utils {
namespace Settings {

namespace {

using Helpers::RingSignalHelper;
namespace Keys = Zelcor::Setting::Keys;

// Gives null when there are no application services, so callers test the result. They ask again on
// each use and keep no pointer, so a window that appears later is found.
MainWindowInterface* mainWindow()
{
    const Utils::ApplicationServices* application = Utils::ApplicationServices::current();
    return application ? application->getMainWindowInterface() : nullptr;
}

} // namespace

void ServicesPageHandler::populateOstrelSettings(SettingsSection* section, QObject* itemParent)
{
    auto* enableOstrel
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableOstrel, itemParent);
    Zelcor::Utils::SettingsValueBool* enableOstrelValue = bindSwitch(enableOstrel, Keys::OstrelViewEnabled, true, this);
    // The lambda below captures this pointer and also names it as the receiver of the connection.
    // Qt drops the connection when the receiver is destroyed, so the captured pointer is not used
    // after that.
    auto* preferOstrelVisibleValue = new Zelcor::Utils::SettingsValueBool(
        Keys::OstrelPanelVisible, storedBool(Keys::OstrelPanelVisible, true), this);
    // The pane's visibility follows the service, from this switch or from anywhere else.
    CHECKED_CONNECT(enableOstrelValue, &Zelcor::Utils::SettingsValueBool::valueChanged, preferOstrelVisibleValue,
        [preferOstrelVisibleValue](bool on) {
            // Written before the window is told, so the setting already holds the new value at
            // that moment. It is written even when there is no main window.
            preferOstrelVisibleValue->setValue(on);
            if (MainWindowInterface* window = mainWindow())
                window->setOstrelEnabled(on);
        });
    section->addItem(enableOstrel);

    auto* linkOstrelDesc
        = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::LinkOstrelDesc, itemParent);
    auto* linkOstrel = new SettingsItem(SettingsItemType::Link, this, SettingsItemTextId::LinkOstrel, itemParent);
    // The switch's new state goes straight into setEnabled(), for the label here and for the link
    // below, so both follow it on and off.
    CHECKED_CONNECT(enableOstrel, &SettingsItem::onChanged, linkOstrelDesc, &SettingsItem::setEnabled);
    CHECKED_CONNECT(enableOstrel, &SettingsItem::onChanged, linkOstrel, &SettingsItem::setEnabled);
    CHECKED_CONNECT(linkOstrel, &SettingsItem::clicked, this, [] {
        // The window is looked up at the click; without one the click does nothing.
        if (MainWindowInterface* window = mainWindow())
            window->showOstrel();
    });
    // The constructor's itemParent is the QObject parent of both items; this call gives them their
    // place under the switch.
    enableOstrel->addChildItem(linkOstrelDesc);
    enableOstrel->addChildItem(linkOstrel);
}

void ServicesPageHandler::populateTeamTelephonySettings(SettingsSection* section, QObject* itemParent)
{
    // Set by initSection(), which populateSection() runs before any builder.
    ASSERT_RETURN(m_SessionManager);
    if (Zelcor::MediaEngine::CallController* callController = m_SessionManager->callController()) {
        // Passes the controller's signal on as the page's own. The play button is built later, in
        // another method, and can connect to the page without knowing the controller. Without a
        // controller the section is still built.
        CHECKED_CONNECT(callController, &Zelcor::MediaEngine::CallControllerBase::activeCalls, this,
            &ServicesPageHandler::activeCalls);
    }
    Zelcor::Sessions::Sip::Utils::BlfHolder* holder = m_SessionManager->getBlf();
    // Without a holder nothing is added to the section and m_TeamTelephonyColumn stays unset;
    // blfControllerReady() is not connected either, so its assertion is not reached from here.
    if (!holder)
        return;
    m_TeamTelephonyColumn = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, itemParent);
    // Hidden until the busy-lamp controller is ready.
    CHECKED_CONNECT(m_TeamTelephonyColumn, &SettingsItem::enabledChanged, section, &SettingsSection::setVisible);
    // Comes after the connect above, so that the change also reaches the section's setVisible().
    m_TeamTelephonyColumn->setEnabled(false);
    section->addItem(m_TeamTelephonyColumn);
    CHECKED_CONNECT(holder, &Zelcor::Sessions::Sip::Utils::BlfHolder::blfControllerAvailable, this,
        &ServicesPageHandler::blfControllerReady);
    // The controller may have become ready before this page was built, and that signal would have
    // been missed. Checking after the connect leaves no gap, and a second call does no harm
    // because the rows are built once.
    Zelcor::Contacts::BlfController* controller = holder->blfController();
    if (controller && controller->isControllerReady())
        blfControllerReady(true);
}

void ServicesPageHandler::blfControllerReady(bool ready)
{
    ASSERT_RETURN(m_TeamTelephonyColumn);
    // Once shown the section stays, even when the controller goes away for a while.
    m_TeamTelephonyColumn->setEnabled(m_TeamTelephonyColumn->isEnabled() || ready);
    // Builds the rows at the first ready call only. For the calls true, false, true the first one
    // shows the section and fills it, the second returns because the controller is not ready, and
    // the third finds the children already there.
    if (!ready || !m_TeamTelephonyColumn->getChildItems().isEmpty())
        return;
    const struct
    {
        // The label of the switch and the setting it is bound to; the order of the entries is the
        // order on the page.
        SettingsItemTextId::Value textId;
        Zelcor::Setting::SettingKey key;
    } switches[] = {
        { SettingsItemTextId::ShowTeamTelephonyWindow, Keys::ShowTeamTelephonyWindow },
        { SettingsItemTextId::AlwaysOnTop, Keys::TeamTelephonyWindowAlwaysOnTop },
        { SettingsItemTextId::OpenWhenTeamMemberRings, Keys::ShowTeamTelephonyWindowOnRing },
        { SettingsItemTextId::BringToFrontWhenLineRings, Keys::TeamTelephonyToFrontOnRing },
        { SettingsItemTextId::AlwaysAskBeforeClosingWindow, Keys::AskBeforeClosingTeamTelephony },
    };
    for (const auto& entry : switches) {
        // The column is the parent, so the switches go when it goes.
        auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, entry.textId, m_TeamTelephonyColumn);
        bindSwitch(item, entry.key, true, this);
        m_TeamTelephonyColumn->addChildItem(item);
    }
    // Last, so that the sound row stands below the switches.
    addTeamTelephonyRingSignalRow();
}

void ServicesPageHandler::addTeamTelephonyRingSignalRow()
{
    // Emptied first, so nothing from an earlier read can remain beside the new entries.
    m_RingSignalCatalog.clear();
    RingSignalHelper::readRingSignals(m_RingSignalCatalog);
    // Fills the choices before the drop-down exists. The signals sent here therefore do not reach
    // it, and its first content comes from getValues() and getText(); later refreshes arrive
    // through the connections below.
    refreshRingSignals();

    auto* row = new SettingsItem(
        SettingsItemType::SideBySideItems, this, SettingsItemTextId::ChooseSoundLabel, m_TeamTelephonyColumn);
    m_TeamTelephonyColumn->addChildItem(row);
    auto* ringSignalDropdown = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::ChooseSound, row);
    // Together with the 0.25 of the play button this makes up the whole row.
    ringSignalDropdown->setWidthRatio(0.75);
    CHECKED_CONNECT(this, &ServicesPageHandler::ringSignalsChanged, ringSignalDropdown, &SettingsItem::valuesChanged);
    CHECKED_CONNECT(this, &ServicesPageHandler::ringSignalChanged, ringSignalDropdown, &SettingsItem::valueChanged);
    // The dialog is a round trip: the provider asks for it through this signal, the item opens it,
    // and the picked file comes back through fileSelected.
    CHECKED_CONNECT(this, &ServicesPageHandler::openFileDialog, ringSignalDropdown, &SettingsItem::openFileDialog);
    CHECKED_CONNECT(
        ringSignalDropdown, &SettingsItem::fileSelected, this, &ServicesPageHandler::ringSignalFileSelected);
    row->addChildItem(ringSignalDropdown);

    auto* ringSignalPlayButton
        = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::ChooseSoundPlayButton, row);
    ringSignalPlayButton->setWidthRatio(0.25);
    CHECKED_CONNECT(ringSignalPlayButton, &SettingsItem::clicked, this, &ServicesPageHandler::playRingSignal);
    // No preview while a call is going on.
    CHECKED_CONNECT(this, &ServicesPageHandler::activeCalls, ringSignalPlayButton, &SettingsItem::setDisabled);
    row->addChildItem(ringSignalPlayButton);
}

void ServicesPageHandler::refreshRingSignals()
{
    // Rebuilds the list and the current description from the catalogue and the two settings, so it
    // serves equally after a language change, after a new file and when the row is first built.
    RingSignalHelper::buildRingSignalChoices(m_RingSignals, m_RingSignal, m_RingSignalCatalog, Keys::BusyLampRingFile,
        Keys::TeamTelephonyAlertSound, Utils::Sounds::DefaultRing::TeamTelephony);
    // The list goes out before the current value, so the drop-down already has the new choices
    // when it is told which one applies.
    emit ringSignalsChanged(RingSignalHelper::ringSignalDescriptions(m_RingSignals));
    emit ringSignalChanged(m_RingSignal);
}

bool ServicesPageHandler::chooseRingSignal(const QString& description)
{
    // The first choice is recognised by its shown text, the first half of the pair. The test for
    // an empty list must come before it, as first() may not be called on an empty QList.
    if (!m_RingSignals.isEmpty() && description == m_RingSignals.first().first) {
        // The file picker: nothing changes until a file is picked.
        emit openFileDialog(tr("Open Sound File"), QString(), { tr("Sound files (*.wav)") });
        // m_RingSignal is left alone: if it was "Ring 2", getText() still gives "Ring 2" while the
        // dialog is open or after it is cancelled.
        return true;
    }
    // The member holds the shown description, not a path; playRingSignal() later looks up the file
    // for it in m_RingSignals.
    m_RingSignal = description;
    RingSignalHelper::storeRingSignalChoice(
        description, m_RingSignals, Keys::BusyLampRingFile, Keys::TeamTelephonyAlertSound);
    return true;
}

void ServicesPageHandler::ringSignalFileSelected(const QUrl& fileUrl)
{
    // The sound is stored as a local path, and toLocalFile() gives an empty string for other kinds
    // of URL.
    if (!fileUrl.isLocalFile()) {
        LOG_WARNING << "Not a local sound file, ignored: " << fileUrl.toString();
        return;
    }
    const QString path = fileUrl.toLocalFile();
    // An empty result means the file was stored; otherwise it is the reason for refusing it.
    const QString problem
        = RingSignalHelper::storeRingSignalFile(path, Keys::BusyLampRingFile, Keys::TeamTelephonyAlertSound);
    if (!problem.isEmpty()) {
        // A file that cannot ring is not stored; the drop-down shows the choice that stays.
        LOG_WARNING << "Sound file refused: " << path << ": " << problem;
        emit ringSignalChanged(m_RingSignal);
        return;
    }
    // The stored file changes both the choices and the current description, so both are rebuilt
    // and announced.
    refreshRingSignals();
}

void ServicesPageHandler::playRingSignal()
{
    const QString file = RingSignalHelper::ringSignalFile(m_RingSignal, m_RingSignals);
    // Nothing is played when the description leads to no file, or when the choice is the one that
    // stands for no ring signal.
    if (file.isEmpty() || file == RingSignalHelper::NoRingSignalFile)
        return;
    Utils::Sounds::playPreview(file, this, true);
}

} // namespace Settings
} // namespace Utils
