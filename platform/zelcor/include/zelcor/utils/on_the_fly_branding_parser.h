#pragma once
// Reads the branding that the server hands out before sign-in (colours and picture sources) and
// announces it. Pictures are fetched by the branding cache; without one listening, there is
// nothing to fetch and imageDownloadingFinished follows at once.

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

    // The server's branding: colour names to colour texts ("#rrggbb"), picture names to local
    // files. Colours that are not colours are left out with a log record.
    void parse(const QMap<QString, QString>& colors, const QMap<QString, QString>& images);
    QMap<QString, QString> colors() const { return m_Colors; }

signals:
    void colorsParsed(const QMap<QString, QString>& colors);
    // Picture name to source address.
    void imagesSourceParsed(const QVariantMap& sources);
    void imageDownloadingFinished();

private:
    QMap<QString, QString> m_Colors;
};

} // namespace Utils
} // namespace Zelcor
