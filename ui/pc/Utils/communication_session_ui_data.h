#pragma once
// What the program keeps of one communication session's UI: whether the session may close
// without asking the user. The communications windows fill it in as the session's call changes.

#include <QObject>

namespace Utils {

class CommunicationSessionUiData : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationSessionUiData(QObject* parent = nullptr);

    bool isCallActive() const { return m_CallActive; }
    void setCallActive(bool active);

    // True when the session's UI may close without asking: always when the user switched the
    // confirmation off (user setting 36), otherwise only while its call is not active.
    bool canCloseWithoutConfirmation() const;

signals:
    void callActiveChanged(bool active);

private:
    bool m_CallActive = false;
};

} // namespace Utils
