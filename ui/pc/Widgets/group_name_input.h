#pragma once
// Names a new contact group ("New Group", opened with a null name) or renames one ("Edit Group").
// It knows nothing of groups: its accepted(QString) goes to the group's setName.

#include "Widgets/input_widget.h"

namespace Widgets {

class GroupNameInput : public InputWidget
{
    Q_OBJECT
public:
    // Names longer than this are cut by the field.
    static constexpr int maximumNameLength = 256;

    GroupNameInput(const QString& name, bool alwaysOnTop, QWidget* parent);

    bool isNewGroup() const { return m_IsNewGroup; }
    QString getHelpContext() override { return QStringLiteral("addGroup"); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    bool m_IsNewGroup;
};

} // namespace Widgets
