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
    // The user's answer to whether the calendar may be read (user setting 60).
    void outlookQueryResponse(bool accepted);
};

} // namespace Controllers
} // namespace Zelcor
