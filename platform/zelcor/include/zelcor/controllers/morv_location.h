#pragma once
// One anywhere location: a further phone that rings with the user's calls. A location of the
// controller's list sends each change to the server through it and shows the server's values; a
// free-standing one (being typed in) just keeps what it is given.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {

class CallServiceController;

class MorvLocation : public QObject
{
    Q_OBJECT
public:
    explicit MorvLocation(QObject* parent = nullptr);
    MorvLocation(CallServiceController* controller, bool active, const QString& phoneNumber, const QString& description,
        QObject* parent = nullptr);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getDescription() const { return m_Description; }

    void setActive(bool active);
    void setPhoneNumber(const QString& phoneNumber);
    void setDescription(const QString& description);

    // The server's values arrived (`announce`: tell also when nothing changed).
    void update(bool active, const QString& phoneNumber, const QString& description, bool announce);

signals:
    void locationChanged(Zelcor::Controllers::MorvLocation* location);

private:
    void request(bool active, const QString& phoneNumber, const QString& description);

    QPointer<CallServiceController> m_Controller;
    bool m_Active = false;
    QString m_PhoneNumber;
    QString m_Description;
};

} // namespace Controllers
} // namespace Zelcor
