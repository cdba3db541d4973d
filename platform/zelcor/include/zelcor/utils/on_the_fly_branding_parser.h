#pragma once
// Reads the branding that the server hands out (colours and picture sources) and announces it.

#include <QMap>
#include <QObject>
#include <QVariantMap>

namespace Zelcor {
namespace Utils {

class OnTheFlyBrandingParser : public QObject
{
    Q_OBJECT
public:
    explicit OnTheFlyBrandingParser(QObject* parent = nullptr);
    ~OnTheFlyBrandingParser() override;

    // The parser of the process, or null while none exists.
    static OnTheFlyBrandingParser* instance();

signals:
    void colorsParsed(const QMap<QString, QString>& colors);
    // Picture name to source address.
    void imagesSourceParsed(const QVariantMap& sources);
    void imageDownloadingFinished();
};

} // namespace Utils
} // namespace Zelcor
