/*
 * Holds the state behind a tab and tells listeners when it changes. The setters here return early
 * on an equal value and store the new one before they emit, so a slot that reads the tab back sees
 * the new state.
 */
#include "Utils/CommsWindow/tab_data.h"

#include "Utils/app_logging.h"

namespace Utils {

TabData::TabData(QObject* parent)
    : QObject(parent)
    , m_Id(QUuid::createUuid())
{ }

QString TabData::getTitle() const
{
    return m_CustomTitle.isEmpty() ? m_Title : m_CustomTitle;
}

void TabData::setTitle(const QString& title)
{
    updateTitleMember(m_Title, title);
}

void TabData::setCustomTitle(const QString& customTitle)
{
    updateTitleMember(m_CustomTitle, customTitle);
}

// Announces only what getTitle shows: a plain title hidden by a custom one emits nothing.
void TabData::updateTitleMember(QString& member, const QString& text)
{
    if (member == text)
        return;
    // With custom title "A", changing the plain title from "B" to "C" shows "A" both times and
    // emits nothing. Clearing the custom title then shows "C" and emits it.
    const QString shownBefore = getTitle();
    member = text;
    const QString shownNow = getTitle();
    if (shownNow != shownBefore)
        emit titleChanged(shownNow);
}

void TabData::setIsActiveTab(bool active)
{
    if (m_IsActiveTab == active)
        return;
    m_IsActiveTab = active;
    emit isActiveTabChanged(active);
}

void TabData::setUiShowMode(CommsUIDefs::UiShowMode mode)
{
    if (m_UiShowMode == mode)
        return;
    m_UiShowMode = mode;
    // A switch between two visible modes also emits uiShowChanged, with true again.
    emit uiShowModeChanged();
    emit uiShowChanged(mode != CommsUIDefs::NoUiShown);
}

void TabData::connectWindowSpecificSignals(QObject* windowObject, bool connectSignals)
{
    auto* window = qobject_cast<QWindow*>(windowObject);
    setWindow(window);
    if (!connectSignals)
        return;
    CHECKED_CONNECT(this, &TabData::closeWindow, window, &QWindow::close);
}

void TabData::disconnectWindowSpecificSignals()
{
    // The pointer is null once the window is destroyed, and Qt has dropped the connection by then.
    if (QWindow* window = m_Window.data())
        disconnect(this, &TabData::closeWindow, window, &QWindow::close);
}

bool TabData::closeUi()
{
    emit closeTab();
    return true;
}

} // namespace Utils
