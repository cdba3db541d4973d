// The reference for the start-up benchmark: one QQuickView with a Qt Quick Controls 1 button, on
// the software scene graph as the program draws by default, or on OpenGL with "--opengl".
// Prints the wall-clock time of its first frame, in the program log's format, and keeps running
// until it is ended.

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickView>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv)
{
    const bool openGl = argc > 1 && QByteArray(argv[1]) == "--opengl";
    QQuickWindow::setSceneGraphBackend(openGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQuickView view;
    bool shown = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&shown]() {
        if (shown)
            return;
        shown = true;
        const QByteArray time
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        std::printf("%s First frame of the first window shown\n", time.constData());
        std::fflush(stdout);
    });
    view.setSource(QUrl::fromLocalFile(QStringLiteral(KELO_MINIMAL_QML)));
    view.show();
    return application.exec();
}
