#pragma once
// Telephone links ("tel:" and "callto:") handed to the program: checked, then turned into a
// call with the user's default call action.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Controllers {
class CommsSessionController;
}
namespace Communications {

class TelAndCalltoUriSchemeHandler : public QObject
{
    Q_OBJECT
public:
    // The longest number or address a link may carry.
    static const int MaximumAddressLength = 64;

    explicit TelAndCalltoUriSchemeHandler(Controllers::CommsSessionController* controller, QObject* parent = nullptr);

    // The number or address of a link; empty when the link is not a valid telephone link. A tel
    // link holds a number (digits, "+", "*", "#" and the separators "-", ".", "(", ")" and blanks,
    // parameters after ";" ignored); a callto link holds such a number or an address user@host.
    static QString addressOf(const QString& uri);

    // Places the call of a valid link; an invalid one ends in invalidLinkError.
    void setUri(const QString& uri);
    void setCallActionType(int actionType) { m_CallActionType = actionType; }
    int callActionType() const { return m_CallActionType; }

public slots:
    void onDefaultCallActionChanged(int actionType);

signals:
    void invalidLinkError();

private:
    QPointer<Controllers::CommsSessionController> m_Controller;
    int m_CallActionType = 0;
};

} // namespace Communications
} // namespace Zelcor
