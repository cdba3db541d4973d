#pragma once
// Usage statistics. This build records nothing and sends nothing: every call is accepted and
// kept on the machine, and there is never a post waiting.

#include <QObject>
#include <QString>
#include <QStringList>

namespace Zelcor {
namespace Utils {

class GoogleAnalyticsHelper : public QObject
{
    Q_OBJECT
public:
    static GoogleAnalyticsHelper& getInstance();

    void start();
    // Ends the usage reports of this run; start() resumes them.
    void stop();
    bool isRunning() const { return m_Running; }
    int getNumberOfPostRemainingToFinish() const { return 0; }
    void setApplicationLanguage(const QString& language);
    QString applicationLanguage() const { return m_Language; }
    // A kind of communication the configuration offers (1 chat, 2 call, 3 video call, 4 call from
    // the user's phone); the features are kept in the order found.
    void communicationFeatureFound(int feature);
    QList<int> communicationFeatures() const { return m_CommunicationFeatures; }
    // A view the user opened, by its configuration name; the names are kept in order.
    void screenviewHit(const QString& screenName);
    QStringList screenViews() const { return m_ScreenViews; }
    // The view of the last screenviewHit; empty before the first.
    QString getLastSelectedScreen() const { return m_ScreenViews.isEmpty() ? QString() : m_ScreenViews.last(); }
    // Whether the server lets statistics be collected at all, and whether the user wants them;
    // both are only kept here.
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    bool isEnabled() const { return m_Enabled; }
    void setOn(bool on) { m_On = on; }
    bool isOn() const { return m_On; }

signals:
    void postingFinished();

private:
    GoogleAnalyticsHelper() = default;

    QString m_Language;
    bool m_Running = false;
    QStringList m_ScreenViews;
    QList<int> m_CommunicationFeatures;
    bool m_Enabled = false;
    bool m_On = false;
};

} // namespace Utils
} // namespace Zelcor
