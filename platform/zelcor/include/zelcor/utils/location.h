#pragma once
// A published location (time zone, a description of one's own, the address parts) and the
// handler that reports the locations the session learns.

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Zelcor {
namespace Utils {
namespace Location {

struct Info
{
    int source = 0; // 0 none, 1 determined automatically, 2 given by hand
    int utcOffsetMinutes = 0;
    QString timeZone; // offset text such as "+02:00"
    QString manualLocation;
    QString city;
    QString country;
    QString state;
    QString postalCode;
    QString address;

    // Empty when time zone, own description, city, country and state are all empty.
    bool isEmpty() const;
    // Equal when those five are equal.
    bool operator==(const Info& other) const;
    bool operator!=(const Info& other) const { return !(*this == other); }
};

// Registers Info for queued connections and QVariant; the session does it once.
void registerMetaType();

class Handler : public QObject
{
    Q_OBJECT
public:
    explicit Handler(QObject* parent = nullptr);

    // What the network learnt of where the user is, and the user's own location as published.
    void reportAutomaticLocation(const Info& info) { emit soapActionLocationReceived(info); }
    void reportPublishedLocation(const Info& info) { emit pubsubLocationReceived(info); }

signals:
    void soapActionLocationReceived(const Zelcor::Utils::Location::Info& info);
    void pubsubLocationReceived(const Zelcor::Utils::Location::Info& info);
};

} // namespace Location
} // namespace Utils
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Utils::Location::Info)
