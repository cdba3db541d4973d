#pragma once
// Drives one QML window as a user would: finds items by objectName anywhere in its scene (popups
// included), clicks them and types into them.

#include <QPointer>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace TestSupport {

class SceneDriver
{
public:
    explicit SceneDriver(QQuickWindow* window = nullptr);
    void setWindow(QQuickWindow* window);
    QQuickWindow* window() const { return m_Window.data(); }

    // The item with that objectName, or null.
    QQuickItem* item(const QString& objectName) const;
    // The item with childName inside the item named parentName, or null.
    QQuickItem* item(const QString& parentName, const QString& childName) const;
    // A property of the named item; an invalid value when there is no such item.
    QVariant value(const QString& objectName, const char* property) const;
    // Visible in the scene: the item and all its ancestors.
    bool isShown(const QString& objectName) const;

    // A left click at the named item's centre; false when it is missing or hidden.
    bool click(const QString& objectName) const;
    // Focuses the item by a click, selects what it holds and types the text in its place.
    bool replaceText(QQuickItem* input, const QString& text) const;
    void key(int key) const;

private:
    QPointer<QQuickWindow> m_Window;
};

} // namespace TestSupport
