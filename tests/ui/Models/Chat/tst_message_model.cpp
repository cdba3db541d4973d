// A conversation's joined list and its time-ordered view: where chat, info and transfer rows sit
// and are announced, the names, the typing line and renames, the runs of one sender, files that
// are opened or only shown, and the clean-ups that must tell the views.

#include "chat_rows.h"
#include "session_fixture.h"

#include "Models/Chat/chat_info_model.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Selection/text_selection.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Models::Chat::MessageModel;
using Models::Chat::SortedMessageModel;
using namespace ChatRows;

namespace {

using Tester = QAbstractItemModelTester;
const auto QtTestFailures = QAbstractItemModelTester::FailureReportingMode::QtTest;

// A fixed evening, so that runs across midnight are known.
QDateTime at(int day, int hour, int minute)
{
    // Day 0 is 9 March 2026 and day 1 is the 10th, both in local time. So at(0, 23, 59) and at(1,
    // 0, 1) are two minutes apart but on different dates.
    return QDateTime(QDate(2026, 3, 9 + day), QTime(hour, minute));
}

// Works on the joined list and on the sorted view alike. In the expected lists 0 is a chat row, 1
// an info line, 2 a transfer and 4 the history links. A row without this role would also read as
// 0, since toInt gives 0 for an invalid variant.
QList<int> itemTypes(const QAbstractItemModel& model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.index(row, 0).data(MessageModel::ItemTypeRole).toInt();
    return types;
}

// Everything is turned into text, so booleans read as "true" or "false", and a row that lacks the
// role gives an empty string.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// Turns each recorded rowsInserted into its first and last row. Argument 0 is the parent index, so
// the range is in arguments 1 and 2.
QList<QPair<int, int>> insertions(const QSignalSpy& spy)
{
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant>& arguments : spy)
        ranges << qMakePair(arguments.at(1).toInt(), arguments.at(2).toInt());
    return ranges;
}

// Records what would go to the desktop instead of opening it.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by name through QDesktopServices, so it must stay a slot called open that takes one
    // QUrl.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// The slots share one signed-in session for its contacts, while each test builds its own sources
// and models. The sources are declared before the models that point to them, so that they are
// destroyed after them. Many tests attach their signal spies only after the first rows are in, so
// that just the later changes are counted.
class TestMessageModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        QTRY_VERIFY(m_Fixture.session()->contactsManager()->isRosterReceived());
        // Later tests dereference Alice's contact without a check, so its absence has to stop the
        // run here.
        QVERIFY(contact(Alice));
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    // Rows lie chat, info, transfers, history links; each insertion is announced where it lands.
    void sourcesJoinInOrder()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, contacts());
        Tester tester(&model, QtTestFailures);
        // The history row is there before any message and stays last as rows from the three
        // sources are put in front of it.
        QCOMPARE(itemTypes(model), QList<int> { MessageModel::TypeHistorySelection });

        m.chat.appendMessage(incoming(Alice, QStringLiteral("one"), at(0, 10, 0)));
        m.chat.appendMessage(outgoing(QStringLiteral("two"), at(0, 10, 1)));
        m.chat.appendMessage(incoming(Alice, QStringLiteral("three"), at(0, 10, 2)));
        QSignalSpy inserted(&model, &MessageModel::rowsInserted);
        QSignalSpy offered(&model, &MessageModel::incomingFTMessage);
        model.infoModel()->addInfoMessage(QStringLiteral("first"), at(0, 10, 3), at(0, 10, 3).toUTC(), false);
        m.transfers.addTransfer(offer(QStringLiteral("ft-1"), Alice, QStringLiteral("plan.pdf")));
        model.infoModel()->addInfoMessage(QStringLiteral("second"), at(0, 10, 4), at(0, 10, 4).toUTC(), false);

        // The chat holds rows 0 to 2, so the first info line lands at 3 and the transfer at 4. The
        // second info line goes in at 4 as well, after the first one, and pushes the transfer to
        // 5.
        QCOMPARE(insertions(inserted), (QList<QPair<int, int>> { { 3, 3 }, { 4, 4 }, { 4, 4 } }));
        QCOMPARE(itemTypes(model), (QList<int> { 0, 0, 0, 1, 1, 2, 4 }));
        QCOMPARE(model.index(5, 0).data(Qt::DisplayRole).toString(), QStringLiteral("plan.pdf"));
        QCOMPARE(model.index(3, 0).data(Qt::DisplayRole).toString(), QStringLiteral("first"));
        const QVariant historyDate = model.index(6, 0).data(MessageModel::DateStringRole);
        // The history row answers the date role with a valid but empty string, whereas its sender
        // is an invalid variant.
        QVERIFY(historyDate.isValid() && historyDate.toString().isEmpty());
        QVERIFY(!model.index(6, 0).data(MessageModel::SenderRole).isValid());
        QCOMPARE(model.index(0, 0).data(MessageModel::DateStringRole).toString(),
            QLocale::system().toString(at(0, 10, 0).date(), QLocale::ShortFormat));
        QCOMPARE(offered.count(), 1);
        // The size of 10 is what the offer helper passes, and it is written as a qlonglong so that
        // the variants compare with equal types.
        QCOMPARE(offered.at(0), (QList<QVariant> { Alice, QStringLiteral("plan.pdf"), qlonglong(10) }));
        // There are seven rows, 0 to 6, so index 7 is the first one past the end.
        QVERIFY(!model.index(7, 0).data(MessageModel::ItemTypeRole).isValid());

        // A chat message arriving now goes before the info rows.
        inserted.clear();
        m.chat.appendMessage(incoming(Alice, QStringLiteral("four"), at(0, 10, 5)));
        // Three chat rows were there, so the fourth lands at row 3 and moves the info lines, the
        // transfer and the history row down by one.
        QCOMPARE(insertions(inserted), (QList<QPair<int, int>> { { 3, 3 } }));
        QCOMPARE(itemTypes(model), (QList<int> { 0, 0, 0, 0, 1, 1, 2, 4 }));
    }

    // Others by their contact's name (the address when there is none); the user by their own.
    void sendersAvatarsAndContacts()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, contacts());
        m.chat.appendMessage(incoming(Alice, QStringLiteral("hi"), at(0, 9, 0)));
        m.chat.appendMessage(outgoing(QStringLiteral("hello"), at(0, 9, 1)));
        m.chat.appendMessage(incoming(Stranger, QStringLiteral("who?"), at(0, 9, 2)));
        m.transfers.addTransfer(offer(QStringLiteral("ft-1"), Alice, QStringLiteral("a.txt")));
        // Alice is the peer of this transfer too, but it is outgoing, so the sender shown must be
        // the user.
        m.transfers.addTransfer(new Zelcor::Data::FTAdapter(
            QStringLiteral("ft-2"), Zelcor::Data::FTAdapter::Outgoing, Alice, QStringLiteral("b.txt"), 1));

        const QString alice = contact(Alice)->displayName();
        const QString own = contacts()->getContact(0)->displayName();
        QVERIFY(!alice.isEmpty() && !own.isEmpty());
        // Rows 0 to 2 are the chat and rows 3 and 4 the transfers. The history row after them has
        // no sender and is cut off.
        QCOMPARE(column(model, MessageModel::SenderRole).mid(0, 5), (QStringList { alice, own, Stranger, alice, own }));
        QCOMPARE(
            model.index(0, 0).data(MessageModel::ContactRole).value<Zelcor::Contacts::IContact*>(), contact(Alice));
        // A sender without a contact gives a null pointer here, so whoever reads this role has to
        // check it.
        QVERIFY(!model.index(2, 0).data(MessageModel::ContactRole).value<Zelcor::Contacts::IContact*>());
        QCOMPARE(model.index(0, 0).data(MessageModel::AvatarIdRole).toString(),
            contact(Alice)->getPresenceData()->getAvatarId());
        QCOMPARE(model.index(2, 0).data(MessageModel::AvatarIdRole).toString(), QString());

        // Without a contact store the user is "Me" and everybody else an address.
        MessageModel bare(&m.chat, nullptr, nullptr, {});
        QCOMPARE(
            column(bare, MessageModel::SenderRole).mid(0, 3), (QStringList { Alice, QStringLiteral("Me"), Stranger }));
    }

    void typingText_data()
    {
        QTest::addColumn<QStringList>("typers");
        QTest::addColumn<QString>("text");
        QTest::newRow("nobody") << QStringList() << QString();
        QTest::newRow("one") << QStringList { "a@x" } << "a@x is typing...";
        // The addresses are put in lower case and joined with a comma, and two or more typers
        // change "is" to "are".
        QTest::newRow("two, any case") << QStringList { "a@x", "B@X" } << "a@x, b@x are typing...";
        // The %1 stands for the name in the roster, which the test fills in. The capitals check
        // that the contact is found whatever the case of the address.
        QTest::newRow("a contact in capitals") << QStringList { Alice.toUpper() } << "%1 is typing...";
    }

    void typingText()
    {
        QFETCH(QStringList, typers);
        QFETCH(QString, text);
        Sources m;
        MessageModel model(&m.chat, nullptr, nullptr, contacts());
        // Somebody is typing beforehand, so that the row with nobody is a change as well and has a
        // signal to count.
        model.typersChanged({ QStringLiteral("someone@x") });
        QSignalSpy changed(&model, &MessageModel::typingNotificationChanged);
        model.typersChanged(typers);
        QCOMPARE(changed.count(), 1);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(contact(Alice)->displayName());
        QCOMPARE(model.typingNotification(), text);
    }

    // The participants' names win over the contacts'; a rename reaches every chat row at once.
    void participantNamesAndRenames()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, contacts());
        Tester tester(&model, QtTestFailures);
        m.chat.appendMessage(incoming(Alice, QStringLiteral("one"), at(0, 9, 0)));
        m.chat.appendMessage(outgoing(QStringLiteral("two"), at(0, 9, 1)));
        m.chat.appendMessage(incoming(Alice, QStringLiteral("three"), at(0, 9, 2)));
        Zelcor::Models::CommsSessionParticipants participants;
        // The participant is marked as in the chat before the model gets the list, because the
        // model writes its "In chat" line when the list is set.
        participants.addParticipant(Alice, QString(), contact(Alice), false)->setInChat(true);
        model.setParticipants(&participants);
        // Three chat rows come first, so the line written by setParticipants is row 3.
        QCOMPARE(model.index(3, 0).data().toString(),
            QStringLiteral("In chat: %1").arg(contact(Alice)->displayName().toHtmlEscaped()));

        QSignalSpy changed(&model, &MessageModel::dataChanged);
        // The signal is emitted by hand and the contact itself keeps its name, so "Ally" can reach
        // the rows only through this signal.
        emit participants.participantNameChanged(contact(Alice)->id(), QStringLiteral("Ally"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        // One range covers chat rows 0 to 2, including the user's own row 1, whose name stays the
        // same. Only the sender role is listed, so views need not read the rest again.
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { MessageModel::SenderRole });
        const QString own = contacts()->getContact(0)->displayName();
        QCOMPARE(column(model, MessageModel::SenderRole).mid(0, 3), (QStringList { "Ally", own, "Ally" }));
    }

    // Transfer problems become info lines, with the names escaped; only a transfer's own signal
    // counts, and only while it runs.
    void transferProblemsBecomeInfoLines()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, {});
        auto* refused = offer(QStringLiteral("ft-1"), QStringLiteral("<b>x</b>@y"), QStringLiteral("a.exe"));
        auto* broken = offer(QStringLiteral("ft-2"), Alice, QStringLiteral("<i>r</i>.zip"));
        auto* done = offer(QStringLiteral("ft-3"), Alice, QStringLiteral("done.txt"));
        // Finished before it is added, so its rejection further down must not write a line.
        done->setState(Zelcor::Data::FTAdapter::Finished);
        m.transfers.addTransfer(refused);
        m.transfers.addTransfer(broken);
        m.transfers.addTransfer(done);

        refused->reject(Zelcor::Data::FTAdapter::FileTypeNotAllowed);
        broken->reportPartial(Zelcor::Data::FTAdapter::Corrupted);
        // The corrupted report just before has already given this transfer its line; this second
        // report adds none.
        broken->reportPartial(Zelcor::Data::FTAdapter::Interrupted);
        done->reject(Zelcor::Data::FTAdapter::FileTypeNotAllowed);
        // Called directly, so there is no transfer behind it to name, and no line may appear.
        model.onFileTransferRejected(Zelcor::Data::FTAdapter::FileInUse); // not from a transfer
        model.onFtRejectedByExtension();

        Models::Chat::ChatInfoModel* info = model.infoModel();
        // Five problems and one refused selection leave three lines, in the order of the calls:
        // the refused type with the sender's name, the corrupted file with its own name, and the
        // refused selection.
        QCOMPARE(column(*info, Qt::DisplayRole),
            (QStringList { "<b>&lt;b&gt;x&lt;/b&gt;@y</b> tried to send a type of file that you are not allowed to "
                           "receive.",
                "Received file <b>&lt;i&gt;r&lt;/i&gt;.zip</b> appears to be corrupted.",
                "Type of selected file(s) is not allowed to be sent." }));
        // The line about the user's own selection carries the read-more link; the one about a
        // peer's file does not.
        QCOMPARE(info->index(2, 0).data(Models::Chat::ChatInfoModel::ShowReadMoreLinkRole).toBool(), true);
        QCOMPARE(info->index(0, 0).data(Models::Chat::ChatInfoModel::ShowReadMoreLinkRole).toBool(), false);
    }

    // An offer newer than the last message is what a new chat is about.
    void lastEntryIsAPendingOffer()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, {});
        QVERIFY(!model.isLastEntryFileTransfer());
        // The offer is stamped with the current time, so a message a minute old comes before it
        // and the one below, a minute ahead, comes after it.
        m.chat.appendMessage(incoming(Alice, QStringLiteral("old"), QDateTime::currentDateTime().addSecs(-60)));
        auto* pending = offer(QStringLiteral("ft-1"), Alice, QStringLiteral("a.txt"));
        m.transfers.addTransfer(pending);
        QVERIFY(model.isLastEntryFileTransfer());
        m.chat.appendMessage(incoming(Alice, QStringLiteral("new"), QDateTime::currentDateTime().addSecs(60)));
        QVERIFY(!model.isLastEntryFileTransfer());
        MessageModel withoutTransfers(&m.chat, nullptr, nullptr, {});
        QVERIFY(!withoutTransfers.isLastEntryFileTransfer());
    }

    // A received file opens, unless the desktop would run it: then its folder is shown.
    void openingReceivedFiles()
    {
        QTemporaryDir folder;
        DesktopRecorder desktop;
        // Sends file addresses to the recorder, so that no real program starts. No check stands
        // between this and the unset call, since a failing one would return early and leave the
        // handler pointing to a destroyed object.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, {});
        // Writes a real one-byte file and marks the transfer as finished before adding it. The
        // file is closed when the lambda returns, so its content is on disk before anything is
        // clicked.
        auto receive = [&](const QString& id, const QString& name) {
            auto* ft = offer(id, Alice, name);
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
            ft->setLocalFilePath(file.fileName());
            ft->setState(Zelcor::Data::FTAdapter::Finished);
            m.transfers.addTransfer(ft);
        };
        receive(QStringLiteral("ft-1"), QStringLiteral("notes.txt"));
        receive(QStringLiteral("ft-2"), QStringLiteral("setup.sh"));
        // Has a path, but no file is written there and the transfer is not finished, so clicking
        // it must open nothing.
        auto* missing = offer(QStringLiteral("ft-3"), Alice, QStringLiteral("gone.txt"));
        missing->setLocalFilePath(folder.filePath(QStringLiteral("gone.txt")));
        m.transfers.addTransfer(missing);

        model.openFileClicked(QStringLiteral("ft-1"));
        model.openFileClicked(QStringLiteral("ft-2"));
        model.openFileClicked(QStringLiteral("ft-3"));
        model.openFileClicked(QStringLiteral("no such id"));
        model.showFileInFolderClicked(QStringLiteral("ft-1"));
        model.showFileInFolderClicked(QStringLiteral("no such id"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        const QUrl folderUrl = QUrl::fromLocalFile(QFileInfo(folder.path()).absoluteFilePath());
        // Five clicks with the recorder in place and one more for an unknown id give three
        // addresses: notes.txt itself, the folder in place of setup.sh, and the folder asked for
        // directly.
        QCOMPARE(desktop.opened,
            (QList<QUrl> { QUrl::fromLocalFile(folder.filePath(QStringLiteral("notes.txt"))), folderUrl, folderUrl }));
        MessageModel withoutTransfers(&m.chat, nullptr, nullptr, {});
        // Without a transfer model both calls must simply return.
        withoutTransfers.openFileClicked(QStringLiteral("ft-1"));
        withoutTransfers.showFileInFolderClicked(QStringLiteral("ft-1"));
    }

    // Clearing the history, dropping the transfers or losing a source all reach the views.
    void cleanUpsAreAnnounced()
    {
        Sources m;
        Zelcor::Models::FTModel transfers(Alice, 3);
        MessageModel model(&m.chat, &transfers, nullptr, {});
        Tester tester(&model, QtTestFailures);
        m.chat.appendMessage(incoming(Alice, QStringLiteral("hi"), at(0, 9, 0)));
        model.infoModel()->addInfoMessage(QStringLiteral("line"), at(0, 9, 1), at(0, 9, 1).toUTC(), false);
        transfers.addTransfer(offer(QStringLiteral("ft-1"), Alice, QStringLiteral("a.txt")));
        QVERIFY(model.roleNames().values().contains("transfer"));

        QSignalSpy removed(&model, &MessageModel::rowsRemoved);
        model.disconnectFTModel();
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 2);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(itemTypes(model), (QList<int> { 0, 1, 4 }));
        // The transfer role leaves the role names together with the rows, so a view must not count
        // on it after the disconnect.
        QVERIFY(!model.roleNames().values().contains("transfer"));

        QSignalSpy reset(&model, &MessageModel::modelReset);
        model.deleteHistory();
        // The chat and info rows go in one reset, and the history row is what remains.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(itemTypes(model), QList<int> { MessageModel::TypeHistorySelection });

        // Created on the heap so that it can be deleted while the model is still alive.
        auto* chat = new Zelcor::Models::ChatModel(nullptr, nullptr, 4, false);
        MessageModel orphan(chat, nullptr, nullptr, {});
        Tester orphanTester(&orphan, QtTestFailures);
        chat->appendMessage(incoming(Alice, QStringLiteral("hi"), at(0, 9, 0)));
        delete chat;
        // Losing the chat empties the list altogether: even the history row, which an empty chat
        // still has, is gone.
        QCOMPARE(orphan.rowCount(), 0);
    }

    // History links first; then by the moment, whatever zone a time is given in.
    void sortedViewOrdersByTime()
    {
        Sources m;
        MessageModel model(&m.chat, &m.transfers, nullptr, contacts());
        SortedMessageModel sorted;
        Tester tester(&sorted, QtTestFailures);
        sorted.setSourceModel(&model);
        // A proxy does not order its rows until sort is called. After that, new rows are put in
        // their place as they arrive.
        sorted.sort(0, Qt::AscendingOrder);
        QCOMPARE(itemTypes(sorted), QList<int> { MessageModel::TypeHistorySelection });
        // The history row has no text to select, so it gets no entry.
        QVERIFY(sorted.getWholeSelection().isEmpty());

        // Added out of order on purpose: "b" is from 10:02 and "a" from 10:00, so keeping the
        // order of arrival would fail.
        m.chat.appendMessage(incoming(Alice, QStringLiteral("b"), at(0, 10, 2)));
        m.chat.appendMessage(incoming(Alice, QStringLiteral("a"), at(0, 10, 0)));
        // 10:01 local, given at another UTC offset.
        QDateTime elsewhere = at(0, 10, 1).toOffsetFromUtc(5 * 3600);
        // The info line is the same moment as 10:01 local, so it must sit between "a" and "b"
        // although its clock time at the other offset may read differently.
        model.infoModel()->addInfoMessage(QStringLiteral("info"), at(0, 10, 1), elsewhere, false);
        m.chat.appendMessage(incoming(Alice, QStringLiteral("c"), at(0, 10, 3)));
        QCOMPARE(column(sorted, MessageModel::TextRole), (QStringList { "", "a", "info", "b", "c" }));
        QCOMPARE(itemTypes(sorted).first(), int(MessageModel::TypeHistorySelection));

        const QMap<int, Utils::TextSelection*> selections = sorted.getWholeSelection();
        // The keys are rows of the sorted view, and row 0 is missing because it is the history
        // row.
        QCOMPARE(selections.keys(), (QList<int> { 1, 2, 3, 4 }));
        QCOMPARE(selections.value(1)->selection(), QStringLiteral("a"));
        QCOMPARE(selections.value(1)->sender(), contact(Alice)->displayName());
        QCOMPARE(selections.value(1)->selectionEnd(), 1);
        // The selections are handed over to the caller, which has to delete them.
        qDeleteAll(selections);
    }

    // A run is one sender on one day; an info line or midnight splits it.
    void runsOfOneSender()
    {
        Sources m;
        MessageModel model(&m.chat, nullptr, nullptr, contacts());
        SortedMessageModel sorted;
        sorted.setSourceModel(&model);
        sorted.sort(0, Qt::AscendingOrder);
        m.chat.appendMessage(incoming(Alice, QStringLiteral("late"), at(0, 23, 59)));
        m.chat.appendMessage(incoming(Alice, QStringLiteral("after midnight"), at(1, 0, 1)));
        m.chat.appendMessage(incoming(Alice, QStringLiteral("same run"), at(1, 0, 2)));
        model.infoModel()->addInfoMessage(QStringLiteral("info"), at(1, 0, 3), at(1, 0, 3).toUTC(), false);
        // In the joined list this row lies before the info line, as chat rows do; only the sorted
        // view puts it after, and the runs are worked out on that order.
        m.chat.appendMessage(incoming(Alice, QStringLiteral("after info"), at(1, 0, 4)));
        m.chat.appendMessage(outgoing(QStringLiteral("mine"), at(1, 0, 5)));

        QCOMPARE(column(sorted, MessageModel::TextRole),
            (QStringList { "", "late", "after midnight", "same run", "info", "after info", "mine" }));
        // "same run" alone is not a first message: "after midnight" has a new date, "after info"
        // follows the info line and "mine" has another sender. The history row and the info line
        // each count as a run of their own.
        QCOMPARE(column(sorted, SortedMessageModel::IsFirstMessageRole),
            (QStringList { "true", "true", "true", "false", "true", "true", "true" }));
        // Only "after midnight" is not a last message, because "same run" follows it from the same
        // sender on the same day.
        QCOMPARE(column(sorted, SortedMessageModel::IsLastMessageRole),
            (QStringList { "true", "true", "false", "true", "true", "true", "true" }));
        QVERIFY(!sorted.index(7, 0).data(SortedMessageModel::IsFirstMessageRole).isValid());

        // A new message of the user at the end: the row before it is told again.
        QSignalSpy changed(&sorted, &SortedMessageModel::dataChanged);
        m.chat.appendMessage(outgoing(QStringLiteral("more"), at(1, 0, 6)));
        QCOMPARE(changed.count(), 1);
        // "more" lands at row 7, so row 6, "mine", stops being the last of its run. Without this
        // signal a view would go on drawing it as the end.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 6);
        QCOMPARE(changed.at(0).at(2).value<QVector<int>>(),
            (QVector<int> { SortedMessageModel::IsFirstMessageRole, SortedMessageModel::IsLastMessageRole }));
        QCOMPARE(sorted.index(6, 0).data(SortedMessageModel::IsLastMessageRole).toBool(), false);
        QCOMPARE(sorted.index(7, 0).data(SortedMessageModel::IsFirstMessageRole).toBool(), false);
        QVERIFY(sorted.roleNames().values().contains("isFirstMessage"));
    }

private:
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const
    {
        return m_Fixture.session()->contactsManager();
    }
    // The raw pointer does not keep the contact alive, so use it at once and do not store it. It
    // may be null, which initTestCase rules out for Alice.
    Zelcor::Contacts::IContact* contact(const QString& jid) const { return contacts()->getContactByJid(jid).data(); }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
};

QTEST_MAIN(TestMessageModel)
#include "tst_message_model.moc"
