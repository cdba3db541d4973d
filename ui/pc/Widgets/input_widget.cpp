/*
 * Runs a one-line prompt: the constructor fills the generated form, and each edit or change of the
 * accept switch works out again whether OK is enabled. OK and Return meet in one slot, which tests
 * the same condition, emits the trimmed text and closes.
 */
#include "Widgets/input_widget.h"

#include "Utils/app_logging.h"
#include "Utils/text_editing_adapter.h"
#include "ui_input_widget.h"

#include <QPushButton>

namespace Widgets {

InputWidget::InputWidget(const QString& text, bool alwaysOnTop, QWidget* parent)
    : Window(parent, alwaysOnTop, false)
    , m_Ui(new Ui::inputWidget)
{
    m_Ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    m_Ui->nameEdit->setFocus(Qt::OtherFocusReason);
    m_Ui->nameEdit->setText(text);
    m_Ui->nameEdit->selectAll();
    // QLineEdit emits textEdited only for typing, not for setText, so the OK state for the initial
    // text is set by hand.
    textEdited(m_Ui->nameEdit->text());

    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::textEdited, this, &InputWidget::textEdited);
    CHECKED_CONNECT(m_Ui->nameEdit, &QLineEdit::returnPressed, this, &InputWidget::onAccepted);
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::accepted, this, &InputWidget::onAccepted);
    CHECKED_CONNECT(m_Ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);
    Utils::TextEditingAdapter::adaptLineEdits(this);
}

InputWidget::~InputWidget()
{
    // Frees only the form's set of pointers; the widgets are children of this dialog and go with
    // it.
    delete m_Ui;
}

void InputWidget::setAcceptEnabled(bool enabled)
{
    if (enabled == m_AcceptEnabled)
        return;
    m_AcceptEnabled = enabled;
    // OK depends on the switch and the text together, so the current text is tested again.
    textEdited(m_Ui->nameEdit->text());
}

void InputWidget::textEdited(const QString& text)
{
    if (QPushButton* ok = m_Ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_AcceptEnabled && !text.trimmed().isEmpty());
}

void InputWidget::onAccepted()
{
    const QString trimmed = m_Ui->nameEdit->text().trimmed();
    // Return reaches this slot even while OK is disabled, so the condition is checked here too.
    if (!m_AcceptEnabled || trimmed.isEmpty())
        return;
    emit accepted(trimmed);
    close();
}

} // namespace Widgets
