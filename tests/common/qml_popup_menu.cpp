/*
 * Reads and drives QML menus from a test purely through their properties, without knowing their
 * C++ types. One group of functions walks the menu objects and yields shown texts, entries or
 * paths; the other looks through the application's top-level windows for the rows drawn for those
 * entries and sends them mouse events. chooseMenuEntry() joins the two: it finds an entry in the
 * model, then clicks its row, one menu level at a time.
 */
#include "qml_popup_menu.h"

#include "scene.h"

#include <QGuiApplication>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <algorithm>

namespace TestSupport {
namespace {

QList<QObject*> menuItems(const QObject* menu)
{
    QList<QObject*> items;
    if (!menu)
        return items;
    // The list reference needs a non-const object, though nothing is modified here. An object
    // without an "items" list gives a count of 0, so a plain entry passed as a menu simply has no
    // items.
    const QQmlListReference list(const_cast<QObject*>(menu), "items");
    for (int i = 0; i < list.count(); ++i) {
        if (QObject* item = list.at(i))
            items.append(item);
    }
    return items;
}

bool isSubMenu(const QObject* item)
{
    // The kind of an entry is told by which properties exist, since property() returns an invalid
    // variant for an unknown one. An empty title therefore still counts as a title.
    return item->property("subModel").isValid() && item->property("title").isValid();
}

bool isSeparator(const QObject* item)
{
    return !item->property("text").isValid() && !item->property("title").isValid();
}

QString shownText(const QObject* item)
{
    // Mnemonic marks are dropped, so "&Open" is matched and listed as "Open".
    return (isSubMenu(item) ? item->property("title") : item->property("text")).toString().remove(QLatin1Char('&'));
}

} // namespace

QObject* shownPopupMenu(const QQuickItem* root)
{
    auto* menu = root ? root->property("popupMenu").value<QObject*>() : nullptr;
    return menu && menu->property("__popupVisible").toBool() ? menu : nullptr;
}

QStringList popupEntries(const QObject* menu)
{
    QStringList texts;
    for (const QObject* item : menuItems(menu)) {
        if (!item->property("visible").toBool())
            continue;
        if (isSeparator(item))
            texts.append(QStringLiteral("-"));
        else
            texts.append(isSubMenu(item) ? shownText(item) + QLatin1Char('>') : shownText(item));
    }
    return texts;
}

// Descends one level per text, taking the first usable match at each. An empty path gives null,
// and so does a path that continues below a plain entry.
QObject* popupEntry(const QObject* menu, const QStringList& path)
{
    const QObject* level = menu;
    QObject* found = nullptr;
    for (const QString& text : path) {
        found = nullptr;
        for (QObject* item : menuItems(level)) {
            if (item->property("visible").toBool() && item->property("enabled").toBool() && !isSeparator(item)
                && shownText(item) == text) {
                found = item;
                break;
            }
        }
        if (!found)
            return nullptr;
        level = found;
    }
    return found;
}

// The row a shown popup window draws for the entry (the row's delegate names its entry).
QQuickItem* rowOf(QQuickItem* item, const QObject* entry)
{
    // Requiring visibility and a width skips delegates that exist but are not laid out, which
    // could not be clicked.
    if (item->property("__menuItem").value<QObject*>() == entry && item->isVisible() && item->width() > 0)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* row = rowOf(child, entry))
            return row;
    }
    return nullptr;
}

bool clickShownEntry(QObject* entry)
{
    QQuickItem* row = nullptr;
    // The popup's window may appear only after events are processed, so this retries up to 100
    // times with 20 ms of event handling between, about two seconds in all.
    for (int wait = 0; wait < 100 && !row; ++wait) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* popup = qobject_cast<QQuickWindow*>(window);
            if (popup && popup->isVisible() && (row = rowOf(popup->contentItem(), entry)))
                break;
        }
        if (!row)
            QTest::qWait(20);
    }
    if (!row)
        return false;
    // A sub-menu's row opens it as hovering it does.
    if (isSubMenu(entry)) {
        // The owning menu's current index is set to this row before the sub-menu is asked to show,
        // the state that hovering would leave.
        auto* owner = entry->property("ownerMenu").value<QObject*>();
        if (!owner || !owner->setProperty("__currentIndex", row->property("__menuItemIndex")))
            return false;
        return QMetaObject::invokeMethod(row, "__showSubMenu", Q_ARG(QVariant, true));
    }
    const QPointF centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    // The pointer moves to the row first, so that the row is hovered when the click arrives. True
    // means the click was sent, not that the entry reported a trigger.
    QTest::mouseMove(row->window(), centre.toPoint());
    QTest::mouseClick(row->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool choosePopupEntry(const QQuickItem* root, const QStringList& path)
{
    return chooseMenuEntry(shownPopupMenu(root), path);
}

bool chooseMenuEntry(const QObject* menu, const QStringList& path)
{
    if (!menu || !menu->property("__popupVisible").toBool() || path.isEmpty())
        return false;
    // Each sub-menu on the way opens with a click on its title, as the user opens it.
    for (int depth = 1; depth <= path.size(); ++depth) {
        // For the path "Edit", "Paste", depth 1 looks up and opens "Edit", and depth 2 looks up
        // "Paste" from the top menu again and clicks it.
        QObject* entry = popupEntry(menu, path.mid(0, depth));
        const bool last = depth == path.size();
        // The comparison rejects both wrong shapes: a plain entry before the end of the path, and
        // a sub-menu at its end.
        if (!entry || isSubMenu(entry) == last || !clickShownEntry(entry))
            return false;
    }
    return true;
}

QList<QQuickItem*> shownEntryLabels()
{
    QList<QQuickItem*> labels;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* popup = qobject_cast<QQuickWindow*>(window);
        // Views are skipped because they hold the application's documents; rootWithShownPopup()
        // looks at exactly those instead.
        if (!popup || !popup->isVisible() || qobject_cast<QQuickView*>(window))
            continue;
        QList<QQuickItem*> shown = findVisibleItems(popup->contentItem(), QStringLiteral("menuEntryLabel"));
        // Child order need not match the rows on screen, so labels are sorted by their vertical
        // scene position. Sorting is per window, as scene coordinates of different windows are not
        // comparable.
        std::sort(shown.begin(), shown.end(), [](const QQuickItem* one, const QQuickItem* other) {
            return one->mapToScene(QPointF()).y() < other->mapToScene(QPointF()).y();
        });
        labels += shown;
    }
    return labels;
}

QQuickItem* rootWithShownPopup()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* view = qobject_cast<QQuickView*>(window);
        if (view && view->isVisible() && shownPopupMenu(view->rootObject()))
            return view->rootObject();
    }
    return nullptr;
}

QList<QStringList> popupLeafPaths(const QObject* menu)
{
    QList<QStringList> paths;
    for (const QObject* item : menuItems(menu)) {
        if (!item->property("visible").toBool() || !item->property("enabled").toBool() || isSeparator(item))
            continue;
        if (!isSubMenu(item)) {
            paths.append({ shownText(item) });
            continue;
        }
        // Each path from the sub-menu gets its title in front: "Copy" inside "Edit" becomes
        // "Edit", "Copy", a form popupEntry() accepts. A sub-menu without usable entries adds no
        // path.
        for (QStringList path : popupLeafPaths(item)) {
            path.prepend(shownText(item));
            paths.append(path);
        }
    }
    return paths;
}

} // namespace TestSupport
