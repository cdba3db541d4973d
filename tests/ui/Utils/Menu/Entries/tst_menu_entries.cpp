// The rows of the menu-bar actions: every id has exactly one, with a text where the menus show
// one, and is either wired or says who completes it, so an entry shown and wired to nothing fails
// here; an id outside the ids has none.

#include "Utils/Menu/Entries/menu_entries.h"

#include <QSet>
#include <QtTest>

using Utils::MenuBar::ActionId;
namespace MenuEntries = Utils::MenuEntries;

namespace {

// The entries whose text comes from where they are shown: the meeting's title, the name of the
// participant whose share ends, the executive a call came from.
const QSet<int> Textless
    = { ActionId::EShowLMCommsWindow, ActionId::EStopParticipantShare, ActionId::ETransferToExecutive };

} // namespace

class TestMenuEntries : public QObject
{
    Q_OBJECT

private slots:
    void everyIdHasOneRow_data()
    {
        QTest::addColumn<int>("id");
        for (int id = ActionId::EQuit; id < ActionId::EInvalid; ++id)
            QTest::newRow(qPrintable(Utils::MenuBar::enumToString(ActionId::Value(id)))) << id;
    }

    void everyIdHasOneRow()
    {
        QFETCH(int, id);
        const auto actionId = ActionId::Value(id);
        QCOMPARE(MenuEntries::rowCount(actionId), 1);
        const MenuEntries::MenuEntry* entry = MenuEntries::find(actionId);
        QVERIFY(entry);
        QCOMPARE(int(entry->id), id);

        const bool hasText = entry->text.source && *entry->text.source;
        QCOMPARE(hasText, !Textless.contains(id));
        QCOMPARE(MenuEntries::translatedText(*entry).isEmpty(), Textless.contains(id));
        if (hasText)
            QVERIFY(entry->text.comment && *entry->text.comment);

        // Wired, or inert with the reason; never both.
        const bool hasReason = entry->inertReason && *entry->inertReason;
        QVERIFY2(bool(entry->wire) != hasReason, "a row is wired or says who completes it");
    }

    void idsOutsideHaveNoRow()
    {
        for (const int id : { int(ActionId::EQuit) - 1, int(ActionId::EInvalid), int(ActionId::EInvalid) + 1 }) {
            QVERIFY(!MenuEntries::find(ActionId::Value(id)));
            QCOMPARE(MenuEntries::rowCount(ActionId::Value(id)), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestMenuEntries)
#include "tst_menu_entries.moc"
