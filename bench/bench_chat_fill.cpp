// A chat of many messages in the chat view: the time to insert them through the joined and
// sorted models while the view shows them, the time to scroll to the end, and the resident
// memory before and after.
// Usage: bench_chat_fill [messages]   (prints figures; asserts nothing)

#include "process_tree.h"
#include "qml_test_window.h"

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "zelcor/data/message.h"
#include "zelcor/models/chat_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

qint64 residentMiB()
{
    return TestSupport::residentKb(QCoreApplication::applicationPid()) / 1024;
}

// Lets the view lay out and draw what the last change asked for.
void settle(QQuickWindow* window)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        window->grabWindow();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The software scene graph, as the program draws by default.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;

    TestSupport::SharedQmlEngineScope engine;
    Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
    Models::Chat::MessageModel model(&chat, nullptr, nullptr, {});
    Models::Chat::SortedMessageModel sorted;
    sorted.setSourceModel(&model);
    sorted.sort(0, Qt::AscendingOrder);

    TestSupport::QmlTestWindow window;
    if (!window.loadDocument(QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/ChatView.qml"))) {
        std::fprintf(stderr, "the chat view does not load\n");
        return 1;
    }
    window.rootObject()->setProperty("messageModel", QVariant::fromValue<QObject*>(&sorted));
    window.resize(500, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the chat view was not exposed; the figures are those of a hidden view\n");
    settle(&window);
    const qint64 before = residentMiB();

    // Three writers take turns, a few messages each, over the last days.
    const QStringList senders = { "alice.martin@velmora.test", "bruno.keller@velmora.test", "demo@velmora.test" };
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-qint64(count) * 10);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const int writer = (i / 3) % senders.size();
        const auto direction = writer == 2 ? Zelcor::Data::Message::Outgoing : Zelcor::Data::Message::Incoming;
        chat.appendMessage(Zelcor::Data::Message::Data(direction,
            QStringLiteral("Message %1: the quick brown fox jumps over the lazy dog.").arg(i), senders.at(writer),
            start.addSecs(qint64(i) * 10)));
    }
    const qint64 insertMs = timer.elapsed();
    settle(&window);
    const qint64 insertAndDrawMs = timer.elapsed();

    QQuickItem* list = window.rootObject()->findChild<QQuickItem*>(QStringLiteral("messageList"));
    list->setProperty("contentY", 0);
    settle(&window);
    timer.restart();
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    settle(&window);
    const qint64 scrollMs = timer.elapsed();

    std::printf("chat of %d messages (%d rows shown): inserted in %lld ms, drawn after %lld ms; scrolled to the end "
                "in %lld ms; resident memory %lld MiB before, %lld MiB after\n",
        count, sorted.rowCount(), insertMs, insertAndDrawMs, scrollMs, before, residentMiB());
    return 0;
}
