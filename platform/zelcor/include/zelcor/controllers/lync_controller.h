#pragma once
// The integration with the desktop messenger of the other vendor: its menu entries and its
// calls. Exists only when the server offers the integration.

#include <QObject>
#include <QString>

#include <map>
#include <string>

namespace Zelcor {
namespace Controllers {

class LyncController : public QObject
{
    Q_OBJECT
public:
    explicit LyncController(QObject* parent = nullptr);

    // The translated texts of the messenger's menu entries, by their English key.
    void sendTranslatedStringsForMenuDisplay(const std::map<std::wstring, std::wstring>& strings);
    const std::map<std::wstring, std::wstring>& menuStrings() const { return m_MenuStrings; }
    // The call action the messenger's call entries use.
    void SetCallActionType(int actionType);
    int callActionType() const { return m_CallActionType; }
    // Whether the messenger is running and signed in.
    bool isConnected() const { return m_Connected; }

    // ---- what the messenger reports
    void setConnected(bool connected);
    // The user started a call from the messenger's contact list.
    void startCallFromMessenger(const QString& jid);

signals:
    void aboutToCreateCall(const QString& address);
    void connectedChanged(bool connected);

private:
    std::map<std::wstring, std::wstring> m_MenuStrings;
    int m_CallActionType = 0;
    bool m_Connected = false;
};

} // namespace Controllers
} // namespace Zelcor
