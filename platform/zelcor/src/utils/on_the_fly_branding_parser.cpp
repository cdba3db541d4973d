/*
 * Checks branding colours and passes them on by signal, then does the same for picture paths,
 * turned into file URLs. The most recently built parser is the one instance() returns.
 */
#include "zelcor/utils/on_the_fly_branding_parser.h"

#include "zelcor_logging.h"

#include <QColor>
#include <QMetaMethod>
#include <QUrl>

namespace Zelcor {
namespace Utils {
namespace {

OnTheFlyBrandingParser* current = nullptr;

} // namespace

OnTheFlyBrandingParser::OnTheFlyBrandingParser(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<QMap<QString, QString>>("QMap<QString,QString>");
    current = this;
}

OnTheFlyBrandingParser::~OnTheFlyBrandingParser()
{
    // An older parser must not clear the pointer to a newer one.
    if (current == this)
        current = nullptr;
}

OnTheFlyBrandingParser* OnTheFlyBrandingParser::instance()
{
    return current;
}

void OnTheFlyBrandingParser::parse(const QMap<QString, QString>& colors, const QMap<QString, QString>& images)
{
    QMap<QString, QString> valid;
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it) {
        // Stored in one form, #rrggbb: "red" becomes "#ff0000".
        if (QColor::isValidColor(it.value()))
            valid.insert(it.key(), QColor(it.value()).name());
        else
            ZELCOR_LOG_WARNING << "Branding colour " << it.key() << " is not a colour";
    }
    m_Colors = valid;
    if (!valid.isEmpty())
        emit colorsParsed(valid);
    if (images.isEmpty())
        return;
    QVariantMap sources;
    for (auto it = images.constBegin(); it != images.constEnd(); ++it)
        sources.insert(it.key(), QUrl::fromLocalFile(it.value()));
    emit imagesSourceParsed(sources);
    // With no receiver for the pictures nobody would report the end, so it is reported here to
    // anyone waiting for it.
    if (!isSignalConnected(QMetaMethod::fromSignal(&OnTheFlyBrandingParser::imagesSourceParsed))) {
        ZELCOR_LOG_INFO << "No branding cache; pictures are not fetched";
        emit imageDownloadingFinished();
    }
}

} // namespace Utils
} // namespace Zelcor
