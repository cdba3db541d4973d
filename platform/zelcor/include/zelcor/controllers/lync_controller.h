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

signals:
    void aboutToCreateCall(const QString& address);

private:
    std::map<std::wstring, std::wstring> m_MenuStrings;
    int m_CallActionType = 0;
};

} // namespace Controllers
} // namespace Zelcor
