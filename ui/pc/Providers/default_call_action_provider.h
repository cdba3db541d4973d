#pragma once
// The default call action of the session and its menu of choices; one per sign-in.

#include <QObject>
#include <QPointer>

class QMenu;

namespace Providers {

class Factory;

class DefaultCallActionProvider : public QObject
{
    Q_OBJECT
public:
    // No call action chosen: calls use the session's own default.
    static const int NoAction = 0;

    explicit DefaultCallActionProvider(QObject* parent = nullptr);
    ~DefaultCallActionProvider() override;

    void initialize(Factory* factory);
    // Re-translates the menu; called on a language change.
    void updateTexts();

    // The core action id chosen as default call action.
    int getSelectedAction() const { return m_SelectedAction; }
    // The menu of choices, made on first use; null while the session offers no call action to
    // choose from.
    QMenu* getMenu();

signals:
    void defaultCallActionChanged(int actionId);

private:
    QPointer<Factory> m_Factory;
    QPointer<QMenu> m_Menu;
    int m_SelectedAction = NoAction;
};

} // namespace Providers
