#include "Utils/qobject_language_change.h"

#include "Utils/app_logging.h"

#include <QEvent>
#include <QWidget>

namespace Utils {
namespace {

// Qt posts the language change to every top-level widget; this hidden one hands it on.
class PocketWidget : public QWidget
{
public:
    explicit PocketWidget(QObjectLanguageChange* owner)
        : m_Owner(owner)
    { }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_Owner->deliver(event);
        QWidget::changeEvent(event);
    }

private:
    QObjectLanguageChange* m_Owner;
};

} // namespace

QObjectLanguageChange* QObjectLanguageChange::m_This = nullptr;

QObjectLanguageChange::QObjectLanguageChange()
    : m_Pocket(new PocketWidget(this))
{ }

QObjectLanguageChange::~QObjectLanguageChange()
{
    delete m_Pocket;
}

void QObjectLanguageChange::Subscribe(QObject* obj)
{
    if (!obj)
        return;
    if (!m_This)
        m_This = new QObjectLanguageChange;
    if (m_This->m_Subscribers.contains(obj))
        return;
    m_This->m_Subscribers.append(obj);
    CHECKED_CONNECT(obj, &QObject::destroyed, m_This, &QObjectLanguageChange::objectDestroyed);
}

void QObjectLanguageChange::destroyInstance()
{
    delete m_This;
    m_This = nullptr;
}

void QObjectLanguageChange::deliver(QEvent* event)
{
    const QList<QObject*> subscribers = m_Subscribers;
    for (QObject* subscriber : subscribers) {
        // A subscriber destroyed by an earlier one has left the list by now.
        if (m_Subscribers.contains(subscriber))
            subscriber->event(event);
    }
}

void QObjectLanguageChange::objectDestroyed(QObject* obj)
{
    m_Subscribers.removeAll(obj);
}

} // namespace Utils
