/*
 * Builds a window of fixed size and exposes to its scene the application and organization names,
 * which come from QCoreApplication, and the build details, which come from constants set at
 * compile time. The scene can also ask for the active shortcut names and send one back, which is
 * then run on the shared handler as a slot of that name. The handler is held through a QPointer,
 * which reads as null once the handler is destroyed.
 */
#include "libqml/components/about.h"

#include "Utils/app_logging.h"
#include "Utils/shortcut_handler.h"
#include "Utils/windowmanager.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaObject>

namespace {

// Fixed when the program is built: the Qt the program was compiled against and the media
// engine's build. There is no media engine in this build, so its identifier says so.
const char* const qtBuildIdentifier = QT_VERSION_STR;
const char* const mediaEngineBuildIdentifier = "none";
const char* const buildDate = __DATE__;

const QSize aboutWindowSize(360, 360);

} // namespace

namespace QML {

About::About(Utils::ShortcutHandler* shortcutHandler, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, true, parent)
    , m_ShortcutHandler(shortcutHandler)
{
    updateTitle();
    loadQML(QStringLiteral("qrc:/windows/About/About.qml"), true);
    Utils::WindowManager::centerWindow(this);
    CHECKED_CONNECT(shortcutHandler, &Utils::ShortcutHandler::shortcutsChanged, this, &About::shortcutsChanged);
}

QString About::productName() const
{
    return QCoreApplication::applicationName();
}

QString About::organizationName() const
{
    return displayedOrganizationName(QCoreApplication::organizationName());
}

int About::buildYear() const
{
    // The date is that of the compilation of this source file, because __DATE__ is expanded here.
    return yearOfBuildDate(QString::fromLatin1(buildDate));
}

QString About::qtversionInfo() const
{
    // qVersion() names the Qt library loaded at run time, the constant the one compiled against;
    // the two can differ.
    return tr("version %1 build %2").arg(QString::fromLatin1(qVersion()), QString::fromLatin1(qtBuildIdentifier));
}

QString About::druBuildInfo() const
{
    return tr("build %1").arg(QString::fromLatin1(mediaEngineBuildIdentifier));
}

QStringList About::activeShortcuts() const
{
    return m_ShortcutHandler ? m_ShortcutHandler->activeShortcuts() : QStringList();
}

void About::shortcutLinkClicked(const QString& name)
{
    ASSERT_RETURN(m_ShortcutHandler);
    // Only the names the handler lists as active may be run by name.
    ASSERT_RETURN(m_ShortcutHandler->activeShortcuts().contains(name));
    // The slot is found by its text at run time, so a listed name must match an invokable method
    // without arguments, or the call returns false.
    if (!QMetaObject::invokeMethod(m_ShortcutHandler.data(), name.toLatin1().constData()))
        LOG_WARNING << "No shortcut slot named " << name;
}

QString About::displayedOrganizationName(const QString& organization)
{
    if (organization == QLatin1String("Quorvel"))
        return organization + QStringLiteral(", Inc");
    return organization;
}

int About::yearOfBuildDate(const QString& date)
{
    // A day of 7 arrives after two blanks; simplified() leaves one, which "MMM d yyyy" can match.
    // The C locale keeps month names English whatever the user's language. Text that does not
    // parse gives an invalid date, whose year is 0.
    return QLocale::c().toDate(date.simplified(), QStringLiteral("MMM d yyyy")).year();
}

bool About::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        updateTitle();
    return Window::event(e);
}

void About::keyPressEvent(QKeyEvent* e)
{
    // Escape with a modifier held goes on to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    Window::keyPressEvent(e);
}

QSize About::minimumWindowSize()
{
    return aboutWindowSize;
}

QSize About::maximumWindowSize()
{
    return aboutWindowSize;
}

void About::updateTitle()
{
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
}

} // namespace QML
