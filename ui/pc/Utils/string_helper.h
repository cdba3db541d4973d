#pragma once
// The translated texts and small text computations many windows share. All are static but
// missingNameText: one instance is the core library's text provider for participant lists.

#include "zelcor/utils/string_provider.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace Utils {

class StringHelper : public Zelcor::Utils::StringProvider
{
public:
    StringHelper() = default;
    ~StringHelper() override;

    // Empty when emptyWanted is true, else "Unknown".
    QString missingNameText(bool emptyWanted) const override;

    // The time in the system locale's short format, without seconds.
    static QString localizedTimeFormat(const QTime& time);
    // A time format with its seconds removed: "h:mm:ss AP" gives "h:mm AP", "HH:mm:ss" "HH:mm".
    static QString timeFormatWithoutSeconds(QString format);
    // The current UTC time moved by an offset "[+|-]hh:mm" and marked as local time, so that it
    // shows the clock of that zone. An offset that is not of that form moves nothing (logged).
    static QDateTime currentDateTimeForUtcOffset(const QString& offset);
    static QString credentialsTypeName(int type);
    static QString ostrelName(bool forVisibleInterface);
    static QString ostrelMenuName();
    static QString passwordExpiryText(int daysLeft);
    // "1023 B", "1.0 KB", "1024.0 MB", "1.0 GB": one decimal above bytes.
    static QString formatByteSize(qint64 bytes);
    static QString videoSizeName(int videoSize);
    static QString shareInitiationError(int code);
    static QString shareConnectionError(int code);
    static QString shareStartError(int code);
    static QString qviErrorText(int code);
    // A contact or group name as a confirmation question shows it: cut to 30 characters and "...".
    static QString nameForConfirmation(const QString& name);
    // Single-character insertions, deletions and substitutions that turn a into b.
    static int editDistance(const QString& a, const QString& b);
};

} // namespace Utils
