#include "scene_driver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace TestSupport {
namespace {

QQuickItem* findIn(QQuickItem* parent, const QString& objectName)
{
    if (!parent)
        return nullptr;
    if (parent->objectName() == objectName)
        return parent;
    for (QQuickItem* child : parent->childItems()) {
        if (QQuickItem* found = findIn(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

SceneDriver::SceneDriver(QQuickWindow* window)
    : m_Window(window)
{ }

void SceneDriver::setWindow(QQuickWindow* window)
{
    m_Window = window;
}

QQuickItem* SceneDriver::item(const QString& objectName) const
{
    return m_Window ? findIn(m_Window->contentItem(), objectName) : nullptr;
}

QQuickItem* SceneDriver::item(const QString& parentName, const QString& childName) const
{
    return findIn(item(parentName), childName);
}

QVariant SceneDriver::value(const QString& objectName, const char* property) const
{
    QQuickItem* found = item(objectName);
    return found ? found->property(property) : QVariant();
}

bool SceneDriver::isShown(const QString& objectName) const
{
    QQuickItem* found = item(objectName);
    return found && found->isVisible() && found->width() > 0 && found->height() > 0;
}

bool SceneDriver::click(QQuickItem* item) const
{
    if (!m_Window || !item || !item->isVisible())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool SceneDriver::replaceText(QQuickItem* input, const QString& text) const
{
    if (!click(input))
        return false;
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
