#pragma once
// The main window's search field: its text, whether it searches presence, and the delay that
// lets typing settle before the lists search.

#include <QObject>
#include <QString>
#include <QTimer>

namespace QML {

class SearchField : public QObject
{
    Q_OBJECT

public:
    explicit SearchField(QObject* parent);

    QString text() const { return m_Text; }
    // Takes the text as it stands, without searching (the default action acts on it).
    void setText(const QString& text) { m_Text = text; }
    // Typed text waits for the delay; an emptied field searches at once. True when the search
    // is due now.
    bool edit(const QString& text);
    // Ends a waiting delay; true when a search was waiting and is due now.
    bool finishWaiting();

    bool isPresenceSearch() const { return m_PresenceSearch; }
    void setPresenceSearch(bool presenceSearch);

    // Its timeout is the delayed search.
    const QTimer* delay() const { return &m_Delay; }

signals:
    void presenceSearchChanged();

private:
    QString m_Text;
    bool m_PresenceSearch = false;
    QTimer m_Delay;
};

} // namespace QML
