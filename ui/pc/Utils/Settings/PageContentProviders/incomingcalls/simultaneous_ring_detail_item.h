#pragma once
// One number of the simultaneous-ring list on the Incoming Calls page, or (without a detail) the
// empty line on which the user types a new number. A listed number reads and writes its core
// detail; the new-number line keeps the typed text and announces every write of it.

#include "Utils/Settings/settings_item.h"
#include "zelcor/controllers/simultaneous_ring_detail.h"

#include <QPointer>

namespace Utils {
namespace Settings {

class SimultaneousRingDetailItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool showAnswerConfirmation READ getShowAnswerConfirmation CONSTANT)
    Q_PROPERTY(
        bool answerConfirmation READ getAnswerConfirmation WRITE setAnswerConfirmation NOTIFY answerConfirmationChanged)
    Q_PROPERTY(QString phoneNumber READ getPhoneNumber WRITE setPhoneNumber NOTIFY phoneNumberChanged)
public:
    SimultaneousRingDetailItem(Zelcor::Controllers::SimultaneousRingDetail* detail, bool showAnswerConfirmation,
        PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    Zelcor::Controllers::SimultaneousRingDetail* detail() const { return m_Detail; }

    // Only a listed number offers answer confirmation, and only where the page allows it.
    bool getShowAnswerConfirmation() const { return m_ShowAnswerConfirmation && m_Detail; }
    bool getAnswerConfirmation() const;
    QString getPhoneNumber() const;

    void setAnswerConfirmation(bool answerConfirmation);
    void setPhoneNumber(const QString& phoneNumber);

signals:
    void answerConfirmationChanged(bool answerConfirmation);
    void phoneNumberChanged(const QString& phoneNumber);

private:
    QPointer<Zelcor::Controllers::SimultaneousRingDetail> m_Detail;
    const bool m_ShowAnswerConfirmation;
    QString m_TypedPhoneNumber;
};

} // namespace Settings
} // namespace Utils
