#pragma once
// One line of the anywhere locations on the Incoming Calls page: a location's state, number,
// description and options, or (allowExpansion false) the line for typing a new location. The
// line keeps what it shows; its provider binds it to the core location through the dynamic
// property "halvaneAnywhereLocation" and carries edits between the two.

#include "Utils/Settings/settings_item.h"

#include <QPointer>

namespace Zelcor {
namespace Controllers {
class MorvLocation;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class HalvaneAnywhereLocationItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ getActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
    Q_PROPERTY(QString description READ getLocationDescription WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(bool dontDivertCalls READ getDontDivertCalls WRITE setDontDivertCalls NOTIFY dontDivertCallsChanged)
    Q_PROPERTY(
        bool answerConfirmation READ getAnswerConfirmation WRITE setAnswerConfirmation NOTIFY answerConfirmationChanged)
    Q_PROPERTY(bool callControl READ getCallControl WRITE setCallControl NOTIFY callControlChanged)
    Q_PROPERTY(bool allowExpansion READ getAllowExpansion NOTIFY allowExpansionChanged)
public:
    static const char* locationProperty() { return "halvaneAnywhereLocation"; }

    HalvaneAnywhereLocationItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getLocationDescription() const { return m_Description; }
    bool getDontDivertCalls() const { return m_DontDivertCalls; }
    bool getAnswerConfirmation() const { return m_AnswerConfirmation; }
    bool getCallControl() const { return m_CallControl; }
    bool getAllowExpansion() const { return m_AllowExpansion; }

    // Each announces a change only; an empty number is announced every time.
    void setActive(bool active);
    void setPhoneNumber(const QString& phoneNumber);
    void setDescription(const QString& description);
    void setDontDivertCalls(bool dontDivertCalls);
    void setAnswerConfirmation(bool answerConfirmation);
    void setCallControl(bool callControl);
    void setAllowExpansion(bool allowExpansion);

    // Shows the location's values (a null location changes nothing).
    void useDataFromLocation(Zelcor::Controllers::MorvLocation* location);
    // The location the line stands for; null for the new-location line.
    Zelcor::Controllers::MorvLocation* boundLocation() const;

signals:
    void activeChanged(bool active);
    void phoneNumberChanged(const QString& phoneNumber);
    void descriptionChanged(const QString& description);
    void dontDivertCallsChanged(bool dontDivertCalls);
    void answerConfirmationChanged(bool answerConfirmation);
    void callControlChanged(bool callControl);
    void allowExpansionChanged(bool allowExpansion);

protected:
    // Follows the binding property, so that a location that went reads as none.
    bool event(QEvent* event) override;

private:
    QPointer<QObject> m_BoundLocation;
    bool m_Active = false;
    QString m_PhoneNumber;
    QString m_Description;
    bool m_DontDivertCalls = false;
    bool m_AnswerConfirmation = false;
    bool m_CallControl = false;
    bool m_AllowExpansion = true;
};

} // namespace Settings
} // namespace Utils
