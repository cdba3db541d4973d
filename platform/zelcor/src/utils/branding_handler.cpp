/*
 * Checks the branding resources of a client and publishes them as local file URLs and as text.
 * setClientResources only stores the names; nothing is read or announced until downloadResources
 * runs. Each name passes through localFile, which gives an empty path for anything it does not
 * accept.
 */
#include "zelcor/utils/branding_handler.h"

#include "qor/core/file/outside_file.h"
#include "zelcor_logging.h"

#include <QFileInfo>

namespace Zelcor {
namespace Utils {

namespace {
// 16 MiB, or 16777216 bytes. localFile applies this limit to every resource, not just to pictures.
constexpr qint64 maximumPictureSize = 16 * 1024 * 1024;
}

BrandingHandler::BrandingHandler(bool admin, QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(admin)
}

void BrandingHandler::loadExistingColorsCsvFile()
{ }

void BrandingHandler::setClientResources(
    const QString& background, const QString& logo, const QString& aboutTextFile, const QString& colorsCsv)
{
    m_BackgroundResource = background.trimmed();
    m_LogoResource = logo.trimmed();
    m_AboutResource = aboutTextFile.trimmed();
    m_ColorsResource = colorsCsv.trimmed();
}

// Accepts a file URL or an absolute path to an existing regular file. A web address is no local
// URL and no absolute path either, so it ends in the warning.
QString BrandingHandler::localFile(const QString& resource)
{
    if (resource.isEmpty())
        return QString();
    const QUrl url(resource);
    const QString path = url.isLocalFile() ? url.toLocalFile() : resource;
    const QFileInfo file(path);
    if (!file.isAbsolute() || !file.isFile() || file.size() > maximumPictureSize) {
        ZELCOR_LOG_WARNING << "Branding resource not taken: only local files are used";
        return QString();
    }
    return file.absoluteFilePath();
}

void BrandingHandler::downloadResources()
{
    const QString background = localFile(m_BackgroundResource);
    // A picture that is found is announced on every call, even if its path is the same. An empty
    // result is announced only when it clears an earlier path.
    if (background != m_BackgroundPath || !background.isEmpty()) {
        m_BackgroundPath = background.isEmpty() ? QString() : QUrl::fromLocalFile(background).toString();
        emit backgroundPathChanged();
    }
    const QString logo = localFile(m_LogoResource);
    if (logo != m_LogoPath || !logo.isEmpty()) {
        m_LogoPath = logo.isEmpty() ? QString() : QUrl::fromLocalFile(logo).toString();
        emit logoPathChanged();
    }
    QString text;
    const QString aboutFile = localFile(m_AboutResource);
    if (!aboutFile.isEmpty()) {
        QByteArray content;
        QString error;
        // The about text has a limit of its own here. If reading fails, the text stays empty and
        // replaces the earlier one.
        if (Qor::Core::File::readOutsideFile(aboutFile, MaximumAboutTextSize, &content, &error))
            text = QString::fromUtf8(content).trimmed();
        else
            ZELCOR_LOG_WARNING << "Branding about text not read: " << error;
    }
    if (text != m_AboutText) {
        m_AboutText = text;
        emit aboutTextChanged();
    }
    const QString colors = localFile(m_ColorsResource);
    if (!colors.isEmpty())
        emit colorsCsvFilePathChanged(QUrl::fromLocalFile(colors));
}

} // namespace Utils
} // namespace Zelcor
