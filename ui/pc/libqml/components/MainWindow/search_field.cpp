/*
 * Tells the caller whether to search now or to leave it to the one-shot timer.
 */
#include "libqml/components/MainWindow/search_field.h"

namespace QML {

namespace {

constexpr int TypingDelayMs = 1000;

} // namespace

SearchField::SearchField(QObject* parent)
    : QObject(parent)
{
    m_Delay.setInterval(TypingDelayMs);
    m_Delay.setSingleShot(true);
}

bool SearchField::edit(const QString& text)
{
    m_Text = text;
    if (text.isEmpty()) {
        m_Delay.stop();
        return true;
    }
    // Starting a running timer begins its second anew: edits at 0 ms and 600 ms give one timeout,
    // at 1600 ms.
    m_Delay.start();
    return false;
}

bool SearchField::finishWaiting()
{
    if (!m_Delay.isActive())
        return false;
    m_Delay.stop();
    return true;
}

void SearchField::setPresenceSearch(bool presenceSearch)
{
    if (m_PresenceSearch == presenceSearch)
        return;
    m_PresenceSearch = presenceSearch;
    emit presenceSearchChanged();
}

} // namespace QML
