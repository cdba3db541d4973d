/*
 * Registers a handler for qrc addresses with the desktop services, so an opened help address
 * arrives in open(), which has writePage() fill in the template and then opens the copy as a local
 * file. browsableHelpPage() hands out the address of that copy without opening it. Both depend on
 * resourceOf() to tell the help page from other addresses. Each request writes to the same
 * help.html.
 */
#include "utils/help_pages.h"

#include "zelcor/utils/help_page.h"

#include "zelcor/setting/settings.h"
#include "zelcor/utils/path.h"
#include "zelcor_logging.h"

#include "qor/core/file/owner_only_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <QUrlQuery>

namespace Zelcor {
namespace Utils {
namespace {

const QString ResourceScheme = QStringLiteral("qrc");

// The resource file behind a help address, or empty when the address names another page.
QString resourceOf(const QUrl& address)
{
    // Scheme and path are compared, the query is not: if the help file were qrc:/x.html, then
    // qrc:/x.html?lang=de would give ":/x.html".
    const QUrl helpAddress(Setting::Settings::KHelpFileUrl);
    if (address.scheme() != ResourceScheme || helpAddress.scheme() != ResourceScheme
        || address.path() != helpAddress.path())
        return QString();
    return QLatin1Char(':') + address.path();
}

} // namespace

HelpPages::HelpPages(QObject* parent)
    : QObject(parent)
{
    QDesktopServices::setUrlHandler(ResourceScheme, this, "open");
}

HelpPages::~HelpPages()
{
    QDesktopServices::unsetUrlHandler(ResourceScheme);
}

QString HelpPages::writePage(const QUrl& address)
{
    const QString resource = resourceOf(address);
    QFile page(resource);
    if (resource.isEmpty() || !page.open(QIODevice::ReadOnly)) {
        ZELCOR_LOG_WARNING << "No built-in help page at " << address.toString(QUrl::RemoveQuery);
        return QString();
    }
    // The request's words go into the page as text, never as markup.
    const QUrlQuery query(address);
    QString text = QString::fromUtf8(page.readAll());
    text.replace(
        QStringLiteral("@LANG@"), query.queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded).toHtmlEscaped());
    text.replace(QStringLiteral("@CONTEXT@"),
        query.queryItemValue(QStringLiteral("context"), QUrl::FullyDecoded).toHtmlEscaped());

    const QString folder = QDir(Path::writableDataPath()).filePath(QStringLiteral("help"));
    const QString path = QDir(folder).filePath(QStringLiteral("help.html"));
    QSaveFile file(path);
    // The order matters: the folder must exist before the file is prepared, and commit() comes
    // last. QSaveFile replaces the target only on commit, so a failed write does not leave half a
    // page.
    if (!Qor::Core::File::makeOwnerOnlyFolder(folder) || !Qor::Core::File::prepareOwnerOnlyFile(path)
        || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        ZELCOR_LOG_ERROR << "Cannot write the help page " << path;
        return QString();
    }
    return path;
}

QUrl browsableHelpPage(const QUrl& address)
{
    // Other addresses pass through unchanged; an empty URL means that the help page could not be
    // written.
    if (resourceOf(address).isEmpty())
        return address;
    const QString path = HelpPages::writePage(address);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

void HelpPages::open(const QUrl& address)
{
    const QString path = writePage(address);
    // Opened from the event loop: an address opened inside a handler would pass every handler by.
    if (!path.isEmpty())
        QTimer::singleShot(0, this, [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

} // namespace Utils
} // namespace Zelcor
