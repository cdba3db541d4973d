#pragma once
// The mail program's calendar, read for presence. Exists only when the server offers the
// integration; the mail program itself is not on this platform, so it holds nothing.

#include <QObject>

namespace Zelcor {
namespace Controllers {

class OutlookCalendar : public QObject
{
    Q_OBJECT
public:
    explicit OutlookCalendar(QObject* parent = nullptr);

public slots:
    void preferencesChanged();
};

} // namespace Controllers
} // namespace Zelcor
