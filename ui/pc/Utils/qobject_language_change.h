#pragma once
// Lets objects that are not windows receive the language-change event: each subscriber's own
// event() is called with it, in subscription order.

#include <QList>
#include <QObject>

class QWidget;

namespace Utils {

class QObjectLanguageChange : public QObject
{
    Q_OBJECT
public:
    static void Subscribe(QObject* obj);
    static void destroyInstance();
    // The subscription object of the process, or null while nobody subscribed.
    static QObjectLanguageChange* instance() { return m_This; }

    QList<QObject*> subscribers() const { return m_Subscribers; }
    void deliver(QEvent* event);

public slots:
    void objectDestroyed(QObject* obj);

private:
    QObjectLanguageChange();
    ~QObjectLanguageChange() override;

    static QObjectLanguageChange* m_This;
    QList<QObject*> m_Subscribers;
    QWidget* m_Pocket;
};

} // namespace Utils
