#pragma once
// The mail program's contacts, offered as contact sources. Exists only when the server offers
// the integration; the mail program itself is not on this platform, so it holds nothing.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class OutlookContactIntegration : public QObject
{
    Q_OBJECT
public:
    explicit OutlookContactIntegration(QObject* parent = nullptr);
};

} // namespace Controllers
} // namespace Zelcor
