#include "Utils/timeline_ui_helper.h"

#include "Dialogs/message_window.h"

namespace Utils {

namespace {

const int ShowDelayMs = 1000;

} // namespace

TimelineUiHelper::TimelineUiHelper(QObject* parent)
    : QObject(parent)
{ }

void TimelineUiHelper::showDeleteFailedError(bool alwaysOnTop)
{
    showError(m_DeleteErrorWindow,
        //: ERROR TITLE for Unable to delete selected message(s). Please try again later or contact your administrator.
        tr("Action failed"),
        //: ERROR DESCRIPTION Unable to delete selected message(s). Please try again later or contact your
        //: administrator.
        tr("Unable to delete selected message(s). Please try again later or contact your administrator."), alwaysOnTop);
}

void TimelineUiHelper::showReadStateFailedError(bool alwaysOnTop)
{
    showError(m_ReadStateErrorWindow,
        //: ERROR TITLE for Unable to set selected state for message(s). Please try again later or contact your
        //: administrator.
        tr("Action failed"),
        //: ERROR DESCRIPTION Unable to set selected state for message(s). Please try again later or contact your
        //: administrator.
        tr("Unable to set selected state for message(s). Please try again later or contact your administrator."),
        alwaysOnTop);
}

void TimelineUiHelper::showError(
    QPointer<Dialogs::MessageWindow>& window, const QString& title, const QString& text, bool alwaysOnTop)
{
    if (window) {
        // A box still waiting for its delayed first show is left to it.
        if (window->isVisible())
            window->showAndActivate();
        return;
    }
    window = Dialogs::MessageWindow::showMessageDelayed(
        title, text, alwaysOnTop, ShowDelayMs, QDialogButtonBox::Ok, false, true);
}

} // namespace Utils
