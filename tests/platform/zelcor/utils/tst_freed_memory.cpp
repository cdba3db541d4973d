// Memory freed inside the heap after a large load goes back to the system when asked.

#include "process_tree.h"
#include "zelcor/utils/freed_memory.h"

#include <QCoreApplication>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELO_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELO_TEST_UNDER_ASAN 1
#endif

class TestFreedMemory : public QObject
{
    Q_OBJECT
private slots:
    void freedRunsInsideTheHeapGoBack()
    {
#if defined(KELO_TEST_UNDER_ASAN) || !defined(__GLIBC__)
        QSKIP("Only the C library's own allocator hands freed memory back");
#endif
        // 64 MiB in blocks of a kilobyte, one block in 64 kept: the freed runs between them lie
        // inside the heap, where freeing alone gives nothing back.
        const int blockSize = 1024;
        std::vector<char*> blocks(64 * 1024);
        for (char*& block : blocks) {
            block = static_cast<char*>(std::malloc(blockSize));
            std::memset(block, 1, blockSize);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (i % 64 != 63) {
                std::free(blocks[i]);
                blocks[i] = nullptr;
            }
        }
        const qint64 pid = QCoreApplication::applicationPid();
        const qint64 before = TestSupport::residentKb(pid);
        Zelcor::Utils::returnFreedMemory();
        const qint64 after = TestSupport::residentKb(pid);
        for (char* block : blocks)
            std::free(block);
        // Of the 63 MiB freed, at least half is handed back.
        QVERIFY2(before - after > 32 * 1024, qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(before).arg(after)));
    }
};

QTEST_GUILESS_MAIN(TestFreedMemory)
#include "tst_freed_memory.moc"
