// A chat of many messages in the chat view: the time to insert them through the joined and
// sorted models while the view shows them and to draw them, the time to scroll to the end,
// and the resident memory before and after. The long chat is measured against a chat of a
// tenth of its length in the same run: the cost per message should not grow with the chat.
// Usage: bench_chat_fill [messages [reference messages]]   (prints figures; asserts nothing)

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

struct Fill
{
    int rows = 0;
    qint64 insertMs = 0;
    qint64 drawnMs = 0;
    qint64 scrollMs = 0;
    qint64 residentBefore = 0;
    qint64 residentAfter = 0;
};

// Three writers take turns, a few messages each, over the last days.
bool fillChat(int count, Fill& fill)
{
    Zelcor::Models::ChatModel chat(nullptr, nullptr, 1, false);
    Models::Chat::MessageModel model(&chat, nullptr, nullptr, {});
    Models::Chat::SortedMessageModel sorted;
    sorted.setSourceModel(&model);
    sorted.sort(0, Qt::AscendingOrder);

    TestSupport::QmlTestWindow window;
    if (!window.loadDocument(QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/ChatView.qml"))) {
        std::fprintf(stderr, "the chat view does not load\n");
        return false;
    }
    window.rootObject()->setProperty("messageModel", QVariant::fromValue<QObject*>(&sorted));
    window.resize(500, 700);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the chat view was not exposed; the figures are those of a hidden view\n");
    settle(&window);
    fill.residentBefore = residentMiB();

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
    fill.insertMs = timer.elapsed();
    settle(&window);
    fill.drawnMs = timer.elapsed();

    QQuickItem* list = window.rootObject()->findChild<QQuickItem*>(QStringLiteral("messageList"));
    list->setProperty("contentY", 0);
    settle(&window);
    timer.restart();
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    settle(&window);
    fill.scrollMs = timer.elapsed();
    fill.rows = sorted.rowCount();
    fill.residentAfter = residentMiB();
    return true;
}

void print(int count, const Fill& fill)
{
    std::printf("chat of %d messages (%d rows shown): inserted in %lld ms, drawn after %lld ms; scrolled to the end "
                "in %lld ms; resident memory %lld MiB before, %lld MiB after\n",
        count, fill.rows, fill.insertMs, fill.drawnMs, fill.scrollMs, fill.residentBefore, fill.residentAfter);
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
    const int reference = argc > 2 ? std::max(1, atoi(argv[2])) : std::max(1, count / 10);

    TestSupport::SharedQmlEngineScope engine;
    Fill small;
    Fill large;
    if (!fillChat(reference, small) || !fillChat(count, large))
        return 1;
    print(reference, small);
    print(count, large);
    std::printf("%d messages drawn in %.1fx the time of %d (%.1fx the messages)\n", count,
        double(large.drawnMs) / double(std::max<qint64>(1, small.drawnMs)), reference,
        double(count) / double(reference));
    return 0;
}
