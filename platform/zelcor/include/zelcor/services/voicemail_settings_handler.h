/*
 * Keeps a mailbox's settings in one string-keyed map and offers each of them as a typed Qt
 * property. Reads look the key up in the map and convert the stored QVariant, while writes pass
 * the same key and the wanted value to one shared change function. A setter returns nothing, so
 * its caller learns the outcome from the signals. Busy state and last error are kept apart from
 * the values, in one request state for the whole object.
 */
#pragma once
// The account's voice-messaging settings as the server keeps them. fetchSettings asks for them;
// each setter sends its one change at once (doneChanged(false) until the answer). An accepted
// change reaches the getters and their signals; a refused one keeps the old value, reports
// errorChanged with the server's code and text, and announces the kept value again.

#include "zelcor/services/service_request_state.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace Zelcor {
namespace Simulation {
// A forward declaration is enough to hold the pointer here; code that calls the server through it
// needs the full definition.
class Server;
}
namespace Services {

// A setting's name is repeated as literal text in its getter and setter, and matches its
// Q_PROPERTY name. The compiler cannot check these strings: a setter that wrote
// "deliveryEmailAdress" would still build, while the getter went on reading "deliveryEmailAddress"
// and never saw the change. Rename or add a setting in all places together, its NOTIFY signal
// included.
class VoicemailSettingsHandler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ getActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool alwaysRedirectToVoiceMail READ getAlwaysRedirectToVoiceMail WRITE setAlwaysRedirectToVoiceMail
            NOTIFY alwaysRedirectToVoiceMailChanged)
    Q_PROPERTY(bool busyRedirectToVoiceMail READ getBusyRedirectToVoiceMail WRITE setBusyRedirectToVoiceMail NOTIFY
            busyRedirectToVoiceMailChanged)
    Q_PROPERTY(bool noAnswerRedirectToVoiceMail READ getNoAnswerRedirectToVoiceMail WRITE setNoAnswerRedirectToVoiceMail
            NOTIFY noAnswerRedirectToVoiceMailChanged)
    Q_PROPERTY(bool useUnifiedVoiceAndEmailMessaging READ getUseUnifiedVoiceAndEmailMessaging WRITE
            setUseUnifiedVoiceAndEmailMessaging NOTIFY useUnifiedVoiceAndEmailMessagingChanged)
    Q_PROPERTY(bool usePhoneMessageWaitingIndicator READ getUsePhoneMessageWaitingIndicator WRITE
            setUsePhoneMessageWaitingIndicator NOTIFY usePhoneMessageWaitingIndicatorChanged)
    Q_PROPERTY(bool sendNotifyEmail READ getSendNotifyEmail WRITE setSendNotifyEmail NOTIFY sendNotifyEmailChanged)
    Q_PROPERTY(bool sendCarbonCopy READ getSendCarbonCopy WRITE setSendCarbonCopy NOTIFY sendCarbonCopyChanged)
    Q_PROPERTY(
        bool useTransferOnZero READ getUseTransferOnZero WRITE setUseTransferOnZero NOTIFY useTransferOnZeroChanged)
    Q_PROPERTY(bool disableMessageDeposit READ getDisableMessageDeposit WRITE setDisableMessageDeposit NOTIFY
            disableMessageDepositChanged)
    Q_PROPERTY(bool disconnectAfterGreeting READ getDisconnectAfterGreeting WRITE setDisconnectAfterGreeting NOTIFY
            disconnectAfterGreetingChanged)
    Q_PROPERTY(QString deliveryEmailAddress READ getDeliveryEmailAddress WRITE setDeliveryEmailAddress NOTIFY
            deliveryEmailAddressChanged)
    Q_PROPERTY(QString notifyEmailAddress READ getNotifyEmailAddress WRITE setNotifyEmailAddress NOTIFY
            notifyEmailAddressChanged)
    Q_PROPERTY(QString carbonCopyEmailAddress READ getCarbonCopyEmailAddress WRITE setCarbonCopyEmailAddress NOTIFY
            carbonCopyEmailAddressChanged)
    Q_PROPERTY(QString transferPhoneNumber READ getTransferPhoneNumber WRITE setTransferPhoneNumber NOTIFY
            transferPhoneNumberChanged)
    Q_PROPERTY(QString greetingOnlyForwardNumber READ getGreetingOnlyForwardNumber WRITE setGreetingOnlyForwardNumber
            NOTIFY greetingOnlyForwardNumberChanged)
    Q_PROPERTY(int noAnswerNumberOfRings READ getNoAnswerNumberOfRings WRITE setNoAnswerNumberOfRings NOTIFY
            noAnswerNumberOfRingsChanged)

public:
    // The handler holds the server only weakly and does not own it; a parent, when given, deletes
    // the handler with itself.
    VoicemailSettingsHandler(Simulation::Server* server, const QString& account, QObject* parent = nullptr);

    // A key the map lacks yields an invalid QVariant, which toBool turns into false. For the
    // boolean getters, false can therefore mean either switched off or not known yet.
    bool getActive() const { return value(QStringLiteral("active")).toBool(); }
    bool getAlwaysRedirectToVoiceMail() const { return value(QStringLiteral("alwaysRedirectToVoiceMail")).toBool(); }
    bool getBusyRedirectToVoiceMail() const { return value(QStringLiteral("busyRedirectToVoiceMail")).toBool(); }
    bool getNoAnswerRedirectToVoiceMail() const
    {
        return value(QStringLiteral("noAnswerRedirectToVoiceMail")).toBool();
    }
    bool getUseUnifiedVoiceAndEmailMessaging() const
    {
        return value(QStringLiteral("useUnifiedVoiceAndEmailMessaging")).toBool();
    }
    bool getUsePhoneMessageWaitingIndicator() const
    {
        return value(QStringLiteral("usePhoneMessageWaitingIndicator")).toBool();
    }
    bool getSendNotifyEmail() const { return value(QStringLiteral("sendNotifyEmail")).toBool(); }
    bool getSendCarbonCopy() const { return value(QStringLiteral("sendCarbonCopy")).toBool(); }
    bool getUseTransferOnZero() const { return value(QStringLiteral("useTransferOnZero")).toBool(); }
    bool getDisableMessageDeposit() const { return value(QStringLiteral("disableMessageDeposit")).toBool(); }
    bool getDisconnectAfterGreeting() const { return value(QStringLiteral("disconnectAfterGreeting")).toBool(); }
    // The text getters return an empty string for a missing key, the same as for a setting stored
    // empty.
    QString getDeliveryEmailAddress() const { return value(QStringLiteral("deliveryEmailAddress")).toString(); }
    QString getNotifyEmailAddress() const { return value(QStringLiteral("notifyEmailAddress")).toString(); }
    QString getCarbonCopyEmailAddress() const { return value(QStringLiteral("carbonCopyEmailAddress")).toString(); }
    QString getTransferPhoneNumber() const { return value(QStringLiteral("transferPhoneNumber")).toString(); }
    QString getGreetingOnlyForwardNumber() const
    {
        return value(QStringLiteral("greetingOnlyForwardNumber")).toString();
    }
    // Gives 0 when the count is missing or is not a number, unlike CallSettingsObject, which marks
    // a missing ring count with a negative value.
    int getNoAnswerNumberOfRings() const { return value(QStringLiteral("noAnswerNumberOfRings")).toInt(); }

    // Covers the object as a whole, not one setting. With two requests out the count is 2; the
    // first answer brings it to 1 and this stays false, and the second brings it to 0 and this
    // turns true.
    bool getDone() const { return m_Requests.isDone(); }
    // The error kind of the last request (0 none; 6 the server refused it, with its code and text).
    int getError(int& code, QString& text) const { return m_Requests.error(code, text); }

public slots:
    void fetchSettings();
    void setActive(bool value) { change(QStringLiteral("active"), value); }
    void setAlwaysRedirectToVoiceMail(bool value) { change(QStringLiteral("alwaysRedirectToVoiceMail"), value); }
    void setBusyRedirectToVoiceMail(bool value) { change(QStringLiteral("busyRedirectToVoiceMail"), value); }
    void setNoAnswerRedirectToVoiceMail(bool value) { change(QStringLiteral("noAnswerRedirectToVoiceMail"), value); }
    void setUseUnifiedVoiceAndEmailMessaging(bool value)
    {
        change(QStringLiteral("useUnifiedVoiceAndEmailMessaging"), value);
    }
    void setUsePhoneMessageWaitingIndicator(bool value)
    {
        change(QStringLiteral("usePhoneMessageWaitingIndicator"), value);
    }
    void setSendNotifyEmail(bool value) { change(QStringLiteral("sendNotifyEmail"), value); }
    void setSendCarbonCopy(bool value) { change(QStringLiteral("sendCarbonCopy"), value); }
    void setUseTransferOnZero(bool value) { change(QStringLiteral("useTransferOnZero"), value); }
    void setDisableMessageDeposit(bool value) { change(QStringLiteral("disableMessageDeposit"), value); }
    void setDisconnectAfterGreeting(bool value) { change(QStringLiteral("disconnectAfterGreeting"), value); }
    // The text is handed on exactly as given, empty or not; no format is checked at this point.
    void setDeliveryEmailAddress(const QString& value) { change(QStringLiteral("deliveryEmailAddress"), value); }
    void setNotifyEmailAddress(const QString& value) { change(QStringLiteral("notifyEmailAddress"), value); }
    void setCarbonCopyEmailAddress(const QString& value) { change(QStringLiteral("carbonCopyEmailAddress"), value); }
    void setTransferPhoneNumber(const QString& value) { change(QStringLiteral("transferPhoneNumber"), value); }
    void setGreetingOnlyForwardNumber(const QString& value)
    {
        change(QStringLiteral("greetingOnlyForwardNumber"), value);
    }
    // No range is applied here, so zero and negative counts reach change() as they are.
    void setNoAnswerNumberOfRings(int value) { change(QStringLiteral("noAnswerNumberOfRings"), value); }

signals:
    // As a refusal announces the kept value again, a slot on one of these value signals must not
    // assume that the value differs from the one it last saw.
    void activeChanged(bool value);
    void alwaysRedirectToVoiceMailChanged(bool value);
    void busyRedirectToVoiceMailChanged(bool value);
    void noAnswerRedirectToVoiceMailChanged(bool value);
    void useUnifiedVoiceAndEmailMessagingChanged(bool value);
    void usePhoneMessageWaitingIndicatorChanged(bool value);
    void sendNotifyEmailChanged(bool value);
    void sendCarbonCopyChanged(bool value);
    void useTransferOnZeroChanged(bool value);
    void disableMessageDepositChanged(bool value);
    void disconnectAfterGreetingChanged(bool value);
    void deliveryEmailAddressChanged(const QString& value);
    void notifyEmailAddressChanged(const QString& value);
    void carbonCopyEmailAddressChanged(const QString& value);
    void transferPhoneNumberChanged(const QString& value);
    void greetingOnlyForwardNumberChanged(const QString& value);
    void noAnswerNumberOfRingsChanged(int value);
    // Due only when the number of outstanding requests leaves or returns to zero, so overlapping
    // requests share one false and one true.
    void doneChanged(bool done);
    void errorChanged(int error, int code, const QString& text);

private:
    // QMap::value does not insert missing keys, so reading leaves the map unchanged and can be
    // done from const getters.
    QVariant value(const QString& key) const { return m_Settings.value(key); }
    // Every setter ends up here. The QVariant carries the setter's own type, bool, QString or int,
    // and the key says which setting is meant.
    void change(const QString& key, const QVariant& value);
    // Takes the server's settings and announces each value that changed.
    void applySettings(const QVariantMap& settings);
    // The key is known only at run time, while each setting has its own typed signal, so the key
    // decides which signal fires and which type the value is converted to.
    void announce(const QString& key);
    void startRequest();
    // Must run exactly once for each startRequest. One call too few leaves getDone false for good;
    // one too many takes the count from 0 to -1, so the next start brings it to 0 and reports no
    // change to busy.
    void finishRequest();
    // Kind 0 clears an earlier error. After a refusal (6), a success still counts as a change and
    // is due for announcement, but a second success in a row is not.
    void setError(int kind, int code, const QString& text);

    // Becomes null by itself when the server object is destroyed, so check it before each use,
    // also when an answer arrives late.
    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    QVariantMap m_Settings;
    // Holds one error for all settings, so getError describes the latest recorded outcome and does
    // not say which setting it concerned.
    ServiceRequestState m_Requests;
};

} // namespace Services
} // namespace Zelcor
