/*
 * Finds items by objectName in one window's scene, reads their properties and sends them clicks
 * and keys through Qt Test. Every call that takes a name searches the scene afresh, so no item
 * pointer is kept between calls. The window sits in a QPointer, which turns null once the window
 * is deleted.
 */
#include "scene_driver.h"

#include "scene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace TestSupport {

SceneDriver::SceneDriver(QQuickWindow* window)
    : m_Window(window)
{ }

void SceneDriver::setWindow(QQuickWindow* window)
{
    m_Window = window;
}

QQuickItem* SceneDriver::item(const QString& objectName) const
{
    return findItem(m_Window.data(), objectName);
}

QQuickItem* SceneDriver::item(const QString& parentName, const QString& childName) const
{
    return findItem(item(parentName), childName);
}

QVariant SceneDriver::value(const QString& objectName, const char* property) const
{
    QQuickItem* found = item(objectName);
    return found ? found->property(property) : QVariant();
}

bool SceneDriver::isShown(const QString& objectName) const
{
    QQuickItem* found = item(objectName);
    // An item with no width or height counts as not shown, even when its visible flag is set.
    return found && found->isVisible() && found->width() > 0 && found->height() > 0;
}

bool SceneDriver::click(const QString& objectName) const
{
    return TestSupport::click(item(objectName));
}

bool SceneDriver::replaceText(QQuickItem* input, const QString& text) const
{
    if (!TestSupport::click(input))
        return false;
    // Keys are sent to the window, which passes them to the focused item; hence the click first.
    // Typing goes through toLatin1(), so the text has to stay within Latin-1.
    QTest::keyClick(m_Window.data(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_Window.data(), Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::keyClick(m_Window.data(), character.toLatin1());
    return true;
}

void SceneDriver::key(int key) const
{
    if (m_Window)
        QTest::keyClick(m_Window.data(), Qt::Key(key));
}

} // namespace TestSupport
