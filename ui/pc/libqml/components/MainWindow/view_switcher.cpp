/*
 * One table ties each view to its scene state name and its left-pane button, and both showing a
 * view and testing for the active one go through it. show() leaves the active view alone:
 * isActive() answers for the new view only after readSceneView() or follow() has taken it over.
 * The scene's item is looked up on each use and not kept.
 */
#include "libqml/components/MainWindow/view_switcher.h"

#include "Models/left_pane_buttons_model.h"

#include <QQuickItem>

namespace QML {

namespace {

using ButtonType = Models::LeftPaneButtonsModel::LeftPaneButtonType;

const char* const viewItemName = "activeView";

struct ViewEntry
{
    const char* name;
    // -1: the view has no left-pane button.
    int button;
};

// By ViewSwitcher::View.
constexpr ViewEntry views[] = {
    { "contactsView", ButtonType::ContactsButton },
    { "roomsView", ButtonType::RoomsButton },
    { "callHistoryView", ButtonType::CallHistoryButton },
    { "chatHistoryView", ButtonType::ChatHistoryButton },
    { "dialpadView", ButtonType::DialpadButton },
    { "directoryView", ButtonType::DirectoryButton },
    { "webButtonView", ButtonType::WebButton },
    { "ostrelView", ButtonType::OstrelButton },
    { "settingsView", -1 },
};
// `View` values index the table directly. Settings is 8, so nine entries are required; the check
// catches a missing entry but not two swapped ones, so keep the order of the enum.
static_assert(sizeof(views) / sizeof(views[0]) == ViewSwitcher::Settings + 1, "one entry per view");

} // namespace

ViewSwitcher::ViewSwitcher(const std::function<QQuickItem*()>& sceneRoot, QObject* parent)
    : QObject(parent)
    , m_SceneRoot(sceneRoot)
{ }

void ViewSwitcher::setButtons(Models::LeftPaneButtonsModel* buttons)
{
    m_Buttons = buttons;
}

QString ViewSwitcher::name(View view)
{
    return QLatin1String(views[view].name);
}

bool ViewSwitcher::isActive(View view) const
{
    return m_ActiveView == QLatin1String(views[view].name);
}

void ViewSwitcher::show(View view, int index)
{
    if (QQuickItem* item = viewItem()) {
        // Written before the state, so that whatever reacts to the state change finds the new
        // index in place. A view without a button gets 0.
        item->setProperty("buttonIndex", views[view].button < 0 ? 0 : index);
        item->setProperty("state", name(view));
    }
    if (views[view].button >= 0 && m_Buttons)
        m_Buttons->setLastActiveView(views[view].button, index);
}

QQuickItem* ViewSwitcher::readSceneView()
{
    QQuickItem* item = viewItem();
    if (item) {
        m_ActiveView = item->property("state").toString();
        m_ChangedTime = QDateTime::currentDateTimeUtc();
    }
    return item;
}

QString ViewSwitcher::follow(const QString& view)
{
    const QString previous = m_ActiveView;
    m_ActiveView = view;
    // The time moves on even when `view` is already the active one.
    m_ChangedTime = QDateTime::currentDateTimeUtc();
    return previous;
}

QQuickItem* ViewSwitcher::viewItem() const
{
    // The function itself may be empty, and calling an empty std::function throws.
    QQuickItem* root = m_SceneRoot ? m_SceneRoot() : nullptr;
    return root ? root->findChild<QQuickItem*>(QLatin1String(viewItemName)) : nullptr;
}

} // namespace QML
