// What a screen reader finds: the program runs on a display with the accessibility bus of the
// desktop (at-spi2-core) and Qt's bridge on, and the tree read back over the bus through the
// desktop's own reader library (pyatspi) holds the sign-in window's named controls, and after
// signing in the main window's contact list with each contact's name and presence, the presence
// requests' popup, an incoming call's popup, the settings and a call's window with the session's
// chat, and the meeting-room console; nothing a user can press, type into or reach by Tab is
// nameless, and nothing hidden is exposed.

#include "kelo_build_paths.h"
#include "session_bus.h"
#include "velmora_run.h"
#include "xvfb_display.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

struct Node
{
    int depth = 0;
    QString role;
    QString name;
    QStringList states;
    QRect extents;
    QString parentRole;
    bool showing() const { return states.contains(QLatin1String("showing")); }
};

// Roles of what a user presses, types into or selects.
const QStringList interactiveRoles { QStringLiteral("push button"), QStringLiteral("toggle button"),
    QStringLiteral("check box"), QStringLiteral("radio button"), QStringLiteral("combo box"), QStringLiteral("text"),
    QStringLiteral("password text"), QStringLiteral("entry"), QStringLiteral("link"), QStringLiteral("menu item"),
    QStringLiteral("list item"), QStringLiteral("page tab"), QStringLiteral("slider"), QStringLiteral("spin button"),
    QStringLiteral("scroll bar") };

// The nodes of one window (the frame of that name) of the program's tree.
QList<Node> windowTree(const QProcessEnvironment& environment, qint64 pid, const QString& frameName, QString* dump)
{
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(KELO_SOURCE_DIR "/tests/flows/accessibility_tree.py"), QString::number(pid) });
    reader.waitForFinished(60000);
    *dump = QString::fromUtf8(reader.readAll());
    QList<Node> nodes;
    QList<Node> path;
    bool inFrame = false;
    for (const QString& line : dump->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 5)
            continue;
        Node node;
        node.depth = fields.at(0).toInt();
        node.role = fields.at(1);
        node.name = fields.at(2);
        node.states = fields.at(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QStringList box = fields.at(4).split(QLatin1Char(','));
        if (box.size() == 4)
            node.extents = QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt());
        while (!path.isEmpty() && path.last().depth >= node.depth)
            path.removeLast();
        node.parentRole = path.isEmpty() ? QString() : path.last().role;
        path.append(node);
        if (node.depth == 1)
            inFrame = node.role == QLatin1String("frame") && node.name == frameName && node.showing();
        if (inFrame)
            nodes.append(node);
    }
    return nodes;
}

bool hasNode(const QList<Node>& nodes, const QString& role, const QString& name)
{
    return std::any_of(nodes.cbegin(), nodes.cend(),
        [&](const Node& node) { return node.role == role && node.name == name && node.showing(); });
}

bool isSelected(const QList<Node>& nodes, const QString& name)
{
    return std::any_of(nodes.cbegin(), nodes.cend(), [&](const Node& node) {
        return node.name == name && node.showing() && node.states.contains(QLatin1String("selected"));
    });
}

// Every control of the window has a name and shows, in its window: hidden pages and collapsed

void checkControls(const QList<Node>& nodes, const QString& dump)
{
    QVERIFY2(!nodes.isEmpty(), qPrintable(dump));
    const QRect window = nodes.first().extents;
    for (const Node& node : nodes) {
        // What Tab reaches, the reader reads.
        const bool plain = node.role == QLatin1String("filler") || node.role == QLatin1String("label");
        if (plain && node.name.isEmpty() && node.showing() && node.states.contains(QLatin1String("focusable")))
            QFAIL(qPrintable(QStringLiteral("nameless focusable %1 in\n%2").arg(node.role, dump)));
        if (!interactiveRoles.contains(node.role))
            continue;
        const QString what = node.role + QLatin1Char(' ') + node.name;
        if (node.name.isEmpty())
            QFAIL(qPrintable(QStringLiteral("nameless %1 in\n%2").arg(node.role, dump)));
        if (!node.showing() && (node.role == QLatin1String("list item") || !window.intersects(node.extents)))
            continue;
        QVERIFY2(node.showing(), qPrintable(QStringLiteral("hidden %1 exposed in\n%2").arg(what, dump)));
        QVERIFY2(window.intersects(node.extents),
            qPrintable(QStringLiteral("%1 shows outside its window in\n%2").arg(what, dump)));
    }
}

// Polls the window until it shows the control; its nodes then (empty when it never did).
QList<Node> waitForControl(const QProcessEnvironment& environment, qint64 pid, const QString& frameName,
    const QString& role, const QString& name, QString* dump)
{
    for (int tries = 0; tries < 60; ++tries) {
        const QList<Node> nodes = windowTree(environment, pid, frameName, dump);
        if (hasNode(nodes, role, name))
            return nodes;
        QTest::qWait(250);
    }
    return {};
}

// Presses the showing control of that role and name as a reader does, by its first action.
bool pressControl(const QProcessEnvironment& environment, qint64 pid, const QString& role, const QString& name)
{
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(KELO_SOURCE_DIR "/tests/flows/accessibility_tree.py"), QString::number(pid), role, name });
    const bool pressed
        = reader.waitForFinished(60000) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
    if (!pressed)
        qWarning().noquote() << "no" << role << name << "pressed:" << reader.readAllStandardError();
    return pressed;
}

// What the bus launcher of an X11 desktop session does, and the launcher started here does not:
// the accessibility bus's address goes on the display's root window (AT_SPI_BUS). Qt 5.15's
// bridge reads it there as it starts and joins that bus at once; asked over the session bus
// instead, it takes the answer into a bridge that is already on without a bus, and never joins
// in about half of the starts.
void publishAccessibilityBus(const QProcessEnvironment& environment)
{
    QDBusConnection session = QDBusConnection::connectToBus(
        environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("accessibilityTestSession"));
    QDBusMessage getAddress = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
        QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    // Asked before the launcher of the session holds its name, the bus would start a second
    // launcher; the two race, and the loser ends the session with it.
    getAddress.setAutoStartService(false);
    QString address;
    for (int tries = 0; tries < 100 && address.isEmpty(); ++tries) {
        const QDBusMessage reply = session.call(getAddress, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            address = reply.arguments().constFirst().toString();
        else
            QTest::qWait(100);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("accessibilityTestSession"));
    QVERIFY2(!address.isEmpty(), "the accessibility bus never started");
    QProcess xprop;
    xprop.setProcessEnvironment(environment);
    xprop.start(QStringLiteral("xprop"),
        { QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"), QStringLiteral("8s"),
            QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"), address });
    QVERIFY(xprop.waitForFinished(20000));
    QVERIFY2(xprop.exitCode() == 0, xprop.readAllStandardError().constData());
}

void xdotool(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(20000));
}

// A desktop for a screen reader: a display, a session bus with the accessibility bus's
// launcher, and the reader's registry, with the environment a program started on it gets.
struct ReaderDesktop
{
    VelmoraFolders sessionFolders;
    VelmoraFolders programFolders;
    QProcessEnvironment environment;
    QProcessEnvironment programEnvironment;
    std::unique_ptr<TestSupport::XvfbDisplay> display;
    std::unique_ptr<TestSupport::SessionBus> session;
};

void startDesktop(ReaderDesktop* desktop)
{
    QProcessEnvironment& environment = desktop->environment;
    environment = desktop->sessionFolders.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // As when a screen reader runs: the bridge is on from the start.
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // A desktop's display always has clients; this one must not reset, and lose what its root
    // window holds, when the last one leaves.
    desktop->display = std::make_unique<TestSupport::XvfbDisplay>(QStringList { QStringLiteral("-noreset") });
    QVERIFY(!desktop->display->name().isEmpty());
    environment.insert(QStringLiteral("DISPLAY"), desktop->display->name());
    desktop->session = std::make_unique<TestSupport::SessionBus>(environment,
        QStringLiteral("/usr/libexec/at-spi-bus-launcher"), QStringList { QStringLiteral("--launch-immediately") });
    QVERIFY(!desktop->session->address().isEmpty());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop->session->address());
    publishAccessibilityBus(environment);
    if (QTest::currentTestFailed())
        return;
    // As on a desktop, the registry runs before the program starts: a first reading starts it.
    QString unused;
    windowTree(environment, 0, QString(), &unused);

    desktop->programEnvironment = desktop->programFolders.environment();
    for (const QString& name : { QStringLiteral("DISPLAY"), QStringLiteral("QT_QPA_PLATFORM"),
             QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("DBUS_SESSION_BUS_ADDRESS") })
        desktop->programEnvironment.insert(name, environment.value(name));
}

} // namespace

class TestAccessibilityTree : public QObject
{
    Q_OBJECT
private slots:
    void signInAndMainWindowReadAloud()
    {
        ReaderDesktop desktop;
        startDesktop(&desktop);
        if (QTest::currentTestFailed())
            return;
        const QProcessEnvironment& environment = desktop.environment;
        QProcessEnvironment programEnvironment = desktop.programEnvironment;
        // A colleague calls soon after the sign-in.
        QTemporaryDir scriptFolder;
        QVERIFY(scriptFolder.isValid());
        const QString script = scriptFolder.filePath(QStringLiteral("call.json"));
        QFile scriptFile(script);
        QVERIFY(scriptFile.open(QIODevice::WriteOnly));
        scriptFile.write(R"({ "version": 1, "start": "signIn",
            "events": [ { "at": 1000, "event": "incomingCall", "from": "alice.martin" } ] })");
        scriptFile.close();
        programEnvironment.insert(QStringLiteral("ZELCOR_SIMULATION_SCRIPT"), script);
        // The call rings as on a desktop, not with the suite's instant service.
        programEnvironment.remove(QStringLiteral("KELO_SIMULATION_DELAY_MS"));
        VelmoraRun run(programEnvironment, QStringList());
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 3 -> 5")), qPrintable(run.log()));
        QString dump;
        const QList<Node> signIn = waitForControl(environment, run.processId(), QStringLiteral("Velmora"),
            QStringLiteral("push button"), QStringLiteral("Sign In"), &dump);
        QVERIFY2(
            !signIn.isEmpty(), qPrintable(QStringLiteral("Qt's accessibility bridge never joined the bus\n") + dump));
        for (const auto& control : { qMakePair(QStringLiteral("combo box"), QStringLiteral("Username")),
                 qMakePair(QStringLiteral("push button"), QStringLiteral("Sign In")),
                 qMakePair(QStringLiteral("check box"), QStringLiteral("Remember password")),
                 qMakePair(QStringLiteral("check box"), QStringLiteral("Sign in automatically")),
                 qMakePair(QStringLiteral("push button"), QStringLiteral("Settings")) })
            QVERIFY2(hasNode(signIn, control.first, control.second),
                qPrintable(QStringLiteral("no %1 \"%2\" in\n%3").arg(control.first, control.second, dump)));
        // The password field is named, as its placeholder.
        QVERIFY2(hasNode(signIn, QStringLiteral("password text"), QStringLiteral("Password")), qPrintable(dump));
        checkControls(signIn, dump);

        xdotool(environment,
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("demo") });
        xdotool(environment, { QStringLiteral("key"), QStringLiteral("Tab") });
        xdotool(environment,
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("demo") });
        xdotool(environment, { QStringLiteral("key"), QStringLiteral("Return") });
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 6 -> 7"), 20000), qPrintable(run.log()));

        // The incoming call's popup: an alert named by who calls, its answers named buttons, and
        // Decline pressed by the reader ends the call and the popup.
        const QList<Node> incoming = waitForControl(environment, run.processId(), QStringLiteral("Alice Martin"),
            QStringLiteral("push button"), QStringLiteral("Decline"), &dump);
        QVERIFY2(hasNode(incoming, QStringLiteral("alert"), QStringLiteral("Incoming call, Alice Martin")),
            qPrintable(dump));
        QVERIFY2(hasNode(incoming, QStringLiteral("push button"), QStringLiteral("Audio")), qPrintable(dump));
        checkControls(incoming, dump);
        QVERIFY(pressControl(environment, run.processId(), QStringLiteral("push button"), QStringLiteral("Decline")));
        QVERIFY2(run.waitForLog(QStringLiteral("call declined"), 10000), qPrintable(run.log()));

        QList<Node> main;
        for (int tries = 0; tries < 30; ++tries) {
            QTest::qWait(500);
            main = windowTree(environment, run.processId(), QStringLiteral("Velmora"), &dump);
            if (hasNode(main, QStringLiteral("push button"), QStringLiteral("Team")))
                break;
        }
        // The groups, and their contacts by name and presence.
        QVERIFY2(hasNode(main, QStringLiteral("push button"), QStringLiteral("Team")), qPrintable(dump));
        const int contacts = std::count_if(main.cbegin(), main.cend(), [](const Node& node) {
            return node.role == QLatin1String("list item") && node.name.contains(QLatin1String(", ")) && node.showing();
        });
        QVERIFY2(contacts >= 5, qPrintable(dump));
        QVERIFY2(std::any_of(main.cbegin(), main.cend(),
                     [](const Node& node) { return node.name.startsWith(QLatin1String("Alice Martin, ")); }),
            qPrintable(dump));
        // Of the availability editor, folded away, and of the menu bar's spare menus, nothing.
        checkControls(main, dump);
        QVERIFY2(!dump.contains(QLatin1String("Back to Availability Settings")), qPrintable(dump));
        // A contact pressed by the reader is picked, as by a click.
        const auto bruno = std::find_if(main.cbegin(), main.cend(), [](const Node& node) {
            return node.role == QLatin1String("list item") && node.name.startsWith(QLatin1String("Bruno Keller, "));
        });
        QVERIFY2(bruno != main.cend(), qPrintable(dump));
        QVERIFY2(!bruno->states.contains(QLatin1String("selected")), qPrintable(dump));
        QVERIFY(pressControl(environment, run.processId(), bruno->role, bruno->name));
        QTRY_VERIFY2_WITH_TIMEOUT(
            isSelected(windowTree(environment, run.processId(), QStringLiteral("Velmora"), &dump), bruno->name),
            qPrintable(dump), 10000);

        // The settings, opened as a reader opens them: by pressing the left pane's Options button.
        // The page selector names the page shown, each control of the page is named, and the
        // list of pages opens on the reader's press with every page named.
        QVERIFY(pressControl(environment, run.processId(), QStringLiteral("push button"), QStringLiteral("Options")));
        QList<Node> settings = waitForControl(environment, run.processId(), QStringLiteral("Velmora"),
            QStringLiteral("push button"), QStringLiteral("General"), &dump);
        QVERIFY2(hasNode(settings, QStringLiteral("check box"), QStringLiteral("Remember password")), qPrintable(dump));
        QVERIFY2(!hasNode(settings, QStringLiteral("list item"), QStringLiteral("Audio/Video")), qPrintable(dump));
        checkControls(settings, dump);
        QVERIFY(pressControl(environment, run.processId(), QStringLiteral("push button"), QStringLiteral("General")));
        settings = waitForControl(environment, run.processId(), QStringLiteral("Velmora"), QStringLiteral("list item"),
            QStringLiteral("Audio/Video"), &dump);
        QVERIFY2(hasNode(settings, QStringLiteral("list item"), QStringLiteral("General")), qPrintable(dump));
        checkControls(settings, dump);
        // A page picked through the reader, as by a click: the list closes and the selector
        // names the page now shown.
        QVERIFY(pressControl(environment, run.processId(), QStringLiteral("list item"), QStringLiteral("Audio/Video")));
        settings = waitForControl(environment, run.processId(), QStringLiteral("Velmora"),
            QStringLiteral("push button"), QStringLiteral("Audio/Video"), &dump);
        QVERIFY2(!settings.isEmpty(), qPrintable(dump));
        QVERIFY2(!hasNode(settings, QStringLiteral("list item"), QStringLiteral("General")), qPrintable(dump));
        QVERIFY2(
            !hasNode(settings, QStringLiteral("check box"), QStringLiteral("Remember password")), qPrintable(dump));
        checkControls(settings, dump);

        // The presence requests of the demo account: each answered by buttons.
        const QList<Node> requests
            = windowTree(environment, run.processId(), QStringLiteral("Availability Request"), &dump);
        for (const QString& answer : { QStringLiteral("Accept"), QStringLiteral("Decline") })
            QVERIFY2(std::any_of(requests.cbegin(), requests.cend(),
                         [&](const Node& node) {
                             return node.role == QLatin1String("push button") && node.name.startsWith(answer);
                         }),
                qPrintable(dump));

        // A call window: a telephone link handed to the running program places the call.
        VelmoraRun link(programEnvironment, { QStringLiteral("tel:+15550100") });
        QVERIFY(link.waitForFinished());
        const QList<Node> call = waitForControl(environment, run.processId(), QStringLiteral("+15550100"),
            QStringLiteral("push button"), QStringLiteral("End"), &dump);
        for (const QString& button :
            { QStringLiteral("Hold Call"), QStringLiteral("Dial Pad"), QStringLiteral("Transfer") })
            QVERIFY2(hasNode(call, QStringLiteral("push button"), button), qPrintable(dump));
        // The session's chat below the call: the reply field named by its placeholder, and Send.
        QVERIFY2(hasNode(call, QStringLiteral("text"), QStringLiteral("Type a message")), qPrintable(dump));
        QVERIFY2(hasNode(call, QStringLiteral("push button"), QStringLiteral("Send")), qPrintable(dump));
        checkControls(call, dump);
    }

    // The meeting-room console signs in by itself: its window is named, its labels, reached by
    // Tab, read their text, and its buttons their own.
    void meetingRoomConsoleReadAloud()
    {
        ReaderDesktop desktop;
        startDesktop(&desktop);
        if (QTest::currentTestFailed())
            return;
        QProcessEnvironment programEnvironment = desktop.programEnvironment;
        programEnvironment.insert(QStringLiteral("ZELCOR_RUN_MODE"), QStringLiteral("2"));
        VelmoraRun run(programEnvironment, QStringList());
        QString dump;
        const QList<Node> console = waitForControl(desktop.environment, run.processId(), QStringLiteral("Velmora"),
            QStringLiteral("push button"), QStringLiteral("JOIN"), &dump);
        QVERIFY2(!console.isEmpty(), qPrintable(dump));
        for (const QString& view : { QStringLiteral("Calendar"), QStringLiteral("Search"), QStringLiteral("Dialpad"),
                 QStringLiteral("About") })
            QVERIFY2(hasNode(console, QStringLiteral("push button"), view), qPrintable(dump));
        QVERIFY2(hasNode(console, QStringLiteral("label"), QStringLiteral("UPCOMING MEETING"))
                || hasNode(console, QStringLiteral("label"), QStringLiteral("CURRENT MEETING")),
            qPrintable(dump));
        checkControls(console, dump);
    }
};

QTEST_GUILESS_MAIN(TestAccessibilityTree)
#include "tst_accessibility_tree.moc"
