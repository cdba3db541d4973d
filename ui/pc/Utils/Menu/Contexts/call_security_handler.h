#pragma once
// Fills a session's Call Security menu with the classifications the service offers for calls, one
// checkable entry per row of the classification model, and moves the check marks with the model.
// Each entry keeps the classification as its data, so the choice goes back exactly as offered.

#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Utils {

namespace Menu {
class MenuModel;
}

class CallSecurityHandler : public QObject
{
    Q_OBJECT
public:
    // The role of a classification model that tells whether a row is the current classification.
    static constexpr int CheckedRole = Qt::UserRole + 100;

    CallSecurityHandler(Menu::MenuModel* menu, QAbstractItemModel* model, QObject* parent);
    ~CallSecurityHandler() override;

public slots:
    // Moves the check marks and renames entries in place; the entries stay.
    void onDataChanged();
    // Makes the entries again from the model.
    void onModelChanged();

private:
    QPointer<Menu::MenuModel> m_Menu;
    QPointer<QAbstractItemModel> m_Model;
};

} // namespace Utils
