/*
 * Adds a length limit to the one-line text dialog, and texts that depend on whether the name
 * passed in was null. The constructor adjusts the field its base has already filled, and a
 * language change sets the same texts again.
 */
#include "Widgets/group_name_input.h"

#include "ui_input_widget.h"

#include <QEvent>

namespace Widgets {

// Only a null name means a new group; an empty string that is not null still counts as an edit.
GroupNameInput::GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent)
    : InputWidget(name, alwaysOnTop, parent)
    , m_IsNewGroup(name.isNull())
{
    // Limiting the length drops the selection; the whole name stays selected.
    const int selectionStart = m_Ui->nameEdit->selectionStart();
    const int selectionLength = m_Ui->nameEdit->selectedText().length();
    m_Ui->nameEdit->setMaxLength(maximumNameLength);
    // With 300 characters selected from position 0, qMin(300, 256 - 0) selects the 256 that
    // remain. Without a selection the start is -1 and nothing is restored.
    if (selectionStart >= 0)
        m_Ui->nameEdit->setSelection(selectionStart, qMin(selectionLength, maximumNameLength - selectionStart));
    retranslate();
}

void GroupNameInput::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    InputWidget::changeEvent(event);
}

void GroupNameInput::retranslate()
{
    setWindowTitle(m_IsNewGroup ? tr("New Group") : tr("Edit Group"));
    m_Ui->nameLabel->setText(m_IsNewGroup ? tr("Enter a group name") : tr("Edit group name"));
}

} // namespace Widgets
