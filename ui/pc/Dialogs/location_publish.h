#pragma once
// "My Location": the user publishes the automatically found location, a description and time zone
// of their own, or no location. Closing only hides it; the presence helper keeps it for the session.

#include "Widgets/window.h"
#include "zelcor/utils/location.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

class QIODevice;

namespace Ui {
class LocationPublishDialog;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
namespace Setting {
class Settings;
}
} // namespace Zelcor

namespace Dialogs {

class LocationPublish : public Widgets::Window
{
    Q_OBJECT
public:
    using Info = Zelcor::Utils::Location::Info;

    explicit LocationPublish(Zelcor::Sessions::SessionManagerBase* sessionManager, QWidget* parent = nullptr);
    ~LocationPublish() override;

    // The entries "(UTC<offset>) <name>" of a time-zone file: negative offsets first (the file lists
    // them last, from -01:00 down), the rest in file order. Lines without an offset are skipped.
    static QStringList readTimeZones(QIODevice& file);
    // The offset of an entry: the text between "UTC" and the first ")".
    static QString timeZoneFromEntry(const QString& entry);
    // One hour later: "-05:00" gives "-04:00", "+00:00" "+01:00", "-01:00" "-00:00".
    static QString addDaylightSavingHour(const QString& timeZone);
    // The own description, else the city with the state (in the United States) or the country.
    static QString locationDisplayText(const Info& info);

    // Called right before the dialog is shown.
    void prepareToShow();
    Info getManualLocationInfo() const;
    QStringList timeZones() const { return m_TimeZones; }

    bool canClose() override;
    QString getHelpContext() override { return QStringLiteral("locationPublish"); }

signals:
    void locationChanged(const Zelcor::Utils::Location::Info& info, bool dontAskAgain, bool accepted);

public slots:
    void locationsReceived(const Zelcor::Utils::Location::Info& automatic, const Zelcor::Utils::Location::Info& manual);
    void locationTextChanged();
    void timezoneIndexChanged();
    void updateTimeRelatedText();
    void setLocation();
    void clearLocation();
    void updateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void loadTimeZones();
    void populateTimeZones();
    void resetAndHide();
    Info currentLocation() const;
    QString simplifiedDescription() const;
    static QString timeText(const Info& info);

    Ui::LocationPublishDialog* ui;
    Info m_AutomaticLocation;
    QTimer m_Timer;
    QStringList m_TimeZones;
    QPointer<Zelcor::Sessions::SessionManagerBase> m_SessionManager;
    Zelcor::Setting::Settings* m_UserSettings;
};

} // namespace Dialogs
