/*
 * Confirms the closing of the team telephony window and saves the "always ask" choice. The
 * constructor and a language change both run updateTexts, which composes the question and then
 * lets fitToText enlarge the window for it. Yes goes through dialogAccepted; No is wired straight
 * to close().
 */
#include "Dialogs/team_telephony_close_dialog.h"

#include "Utils/app_logging.h"
#include "ui_team_telephony_close_dialog.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QEvent>
#include <QLayout>

namespace Dialogs {

TeamTelephonyCloseDialog::TeamTelephonyCloseDialog(
    Zelcor::Sessions::SessionManagerBase* sessionManager, bool alwaysOnTop, QWidget* parent)
    : Widgets::Window(parent, alwaysOnTop, false)
    , m_Ui(new Ui::ConfirmTeamTelephonyWindowClose)
    , m_SessionManager(sessionManager)
{
    m_Ui->setupUi(this);
    setCanMaximize(false);
    setResizable(false);
    updateTexts();
    CHECKED_CONNECT(m_Ui->yesButton, &QPushButton::clicked, this, &TeamTelephonyCloseDialog::dialogAccepted);
    CHECKED_CONNECT(m_Ui->noButton, &QPushButton::clicked, this, &QWidget::close);
}

TeamTelephonyCloseDialog::~TeamTelephonyCloseDialog()
{
    delete m_Ui;
}

void TeamTelephonyCloseDialog::updateTexts()
{
    m_Ui->label->setText(tr("By closing this window, you will no longer be able to receive team call status "
                            "updates. To open the window again, go to %1 > Team Telephony.\n\nAre you sure you "
                            "want to close the window?")
                             .arg(tr("Options")));
    fitToText();
}

void TeamTelephonyCloseDialog::fitToText()
{
    // The wrapped text needs more lines in some languages: the window grows to show all of it
    // (up to its maximum height) rather than cutting the text off.
    if (QLayout* form = layout()) {
        // For example, with a height of 140, a maximum of 160 and 180 needed, the window becomes
        // 160 high. If 120 were enough, it would stay at 140, as it is not shrunk here.
        const int needed = form->totalHeightForWidth(width());
        if (needed > height())
            resize(width(), qMin(needed, maximumHeight()));
    }
}

void TeamTelephonyCloseDialog::dialogAccepted()
{
    Zelcor::Setting::Settings fallback(Zelcor::Setting::SettingKey::User);
    // The session manager is held by a QPointer and may be gone by now, or may have no settings;
    // the choice then goes to the user settings instead.
    Zelcor::Setting::Settings* settings = m_SessionManager ? m_SessionManager->getSettings() : nullptr;
    (settings ? settings : &fallback)
        ->setValue(Zelcor::Setting::Keys::AskBeforeClosingTeamTelephony, m_Ui->alwaysAskCheckBox->isChecked());
    // Emitted after the value is written, so a receiver that reads the setting gets the new
    // choice.
    emit accepted();
    close();
}

void TeamTelephonyCloseDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This resets the label to the form's text, so updateTexts must come after it.
        m_Ui->retranslateUi(this);
        updateTexts();
    }
    Widgets::Window::changeEvent(event);
}

} // namespace Dialogs
