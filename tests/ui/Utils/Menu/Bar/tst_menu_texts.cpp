// The texts of the menu-bar entries: the three tables in English and German, the forms of the
// core actions outside a communication, the ids without a text, the shortening of long names,
// and every window's menu bar re-read when the language changes.

#include "log_file.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/actions/action.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using Utils::MenuBarHandler;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::Context;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using Utils::MenuBar::WindowContext;
using Zelcor::Actions::Action;

namespace {

// Texts that stand the same in German (a name among them).
const QStringList SameInGerman = { "&Chat", "&Voicemail", "Vo&icemails", "Zoom", "&Ostrel" };

// Loads the German translations for the life of the object.
class German
{
public:
    // Returns false when the resource is missing or unreadable, so a test must check the result;
    // otherwise it would go on comparing English texts. Installing also sends the application a
    // language change event, which is what the handlers react to.
    bool load()
    {
        if (!m_Translator.load(QStringLiteral(":/translations/ui_de.qm")))
            return false;
        return QCoreApplication::installTranslator(&m_Translator);
    }
    // Without the removal the next row would read German where it expects English. Tests declare
    // this object after their handler, so the handler is still alive when the language changes
    // back.
    ~German() { QCoreApplication::removeTranslator(&m_Translator); }

private:
    QTranslator m_Translator;
};

// Visits a menu's own entry before the entries of its submenu. An entry without a submenu has a
// null model, which ends the descent.
void forEachItem(MenuModel* model, const std::function<void(MenuItem*)>& visit)
{
    if (!model)
        return;
    for (MenuItem* item : model->getMenuItems()) {
        visit(item);
        forEachItem(item->getMenuModel(), visit);
    }
}

// "EClose" of "Utils::MenuBar::ActionId::Value(EClose)".
QString shortName(int id)
{
    // Takes a plain int, so menu ids, action ids and core actions all pass through here and are
    // told apart by value alone.
    QString name = Utils::MenuBar::enumToString(id);
    const int open = name.indexOf(QLatin1Char('('));
    // For the example above, mid() leaves "EClose)" and chopped() drops the bracket. A name
    // without an opening bracket comes back whole.
    return open < 0 ? name : name.mid(open + 1).chopped(1);
}

// Entries of other types have no table to compare with, so the language test leaves them out.
bool hasTableText(const MenuItem* item)
{
    const int type = item->getLayoutItemType();
    return type == ItemType::EZelcorAction || type == ItemType::EMenuBarAction || type == ItemType::EMenu;
}

} // namespace

// Handlers are built here with a null session, so the texts under test come from the tables and
// the installed translator alone. Each test that loads German reads English first and relies on
// the one before having removed its translator.
class TestMenuTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Log = std::make_unique<TestSupport::LogFile>(); }
    void cleanupTestCase() { m_Log.reset(); }

    // Qt Test pairs this with tableTexts() by name, so the two must be renamed together. The ids
    // travel as plain ints because their enums differ; the type column says which enum to cast
    // back to.
    void tableTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        // Read at run time because two texts contain it, and German puts it in front: "&Exit " +
        // app becomes app + " &beenden".
        const QString app = QCoreApplication::applicationName();
        QTest::newRow("file") << int(ItemType::EMenu) << int(MenuId::EFileOrAppName) << "&File"
                              << "&Datei";
        QTest::newRow("calls title") << int(ItemType::EMenu) << int(MenuId::ECalls) << "C&alls"
                                     << "&Anrufe";
        QTest::newRow("profile") << int(ItemType::EMenu) << int(MenuId::EProfile) << "&Profile"
                                 << "&Profil";
        QTest::newRow("parked") << int(ItemType::EMenu) << int(MenuId::ERetrieveParkedCall) << "&Retrieve Parked Call"
                                << "Geparkten Anruf &abholen";
        QTest::newRow("exit") << int(ItemType::EMenuBarAction) << int(ActionId::EQuit) << "&Exit " + app
                              << app + " &beenden";
        // A doubled ampersand shows as one character and marks no mnemonic, so both must survive
        // translation.
        QTest::newRow("emoji, escaped ampersand")
            << int(ItemType::EMenuBarAction) << int(ActionId::EEmoji) << "Emoji && Symbols"
            << "Emoji && Symbole";
        QTest::newRow("mark call") << int(ItemType::EMenuBarAction) << int(ActionId::EMarkCallAsViewed)
                                   << "&Mark as Viewed"
                                   << "Als angesehen &markieren";
        QTest::newRow("mark voicemail, same key")
            << int(ItemType::EMenuBarAction) << int(ActionId::EMarkVoiceMailAsViewed) << "&Mark as Viewed"
            << "Als angesehen &markieren";
        QTest::newRow("share app") << int(ItemType::EMenuBarAction) << int(ActionId::EShowAppWhenSharing)
                                   << "Sh&ow " + app + " When Sharing" << app + " bei Freigabe an&zeigen";
        QTest::newRow("updates") << int(ItemType::EMenuBarAction) << int(ActionId::ECheckForUpdates)
                                 << "Check for Updates..."
                                 << "Nach Updates suchen...";
        QTest::newRow("chat") << int(ItemType::EZelcorAction) << int(Action::Chat) << "&Chat"
                              << "&Chat";
        QTest::newRow("call") << int(ItemType::EZelcorAction) << int(Action::Call) << "Ca&ll"
                              << "An&rufen";
        QTest::newRow("video") << int(ItemType::EZelcorAction) << int(Action::VideoCall) << "&Video Call"
                               << "&Videoanruf";
        QTest::newRow("from phone") << int(ItemType::EZelcorAction) << int(Action::QviCall) << "Call fro&m Phone"
                                    << "Anruf vo&m Telefon";
        QTest::newRow("delete contact") << int(ItemType::EZelcorAction) << int(Action::RemoveContact)
                                        << "&Delete Contact"
                                        << "Kontakt &löschen";
    }

    // Outside a communication the core actions read their contact forms.
    void tableTexts()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, english);
        QFETCH(QString, german);
        QObject parent;
        // The parent is declared first so that it outlives the handler, which is given its
        // address.
        MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, &parent);
        // A lambda rather than a stored string: each call looks the text up again, so the same
        // expression gives English before the translator is installed and German after.
        const auto text = [&]() {
            if (type == ItemType::EMenu)
                return MenuBarHandler::getText(MenuId::Value(id));
            if (type == ItemType::EMenuBarAction)
                return MenuBarHandler::getText(ActionId::Value(id));
            return handler.getText(id, Context::EContactsCommsActions);
        };
        QCOMPARE(text(), english);
        German de;
        QVERIFY(de.load());
        QCOMPARE(text(), german);
    }

    // Every id of the two menu-bar tables has a German text with its mnemonic kept, but for the
    // ids whose items take their text elsewhere.
    void everyIdIsTranslated()
    {
        // Holds the English texts in walking order, menus first and then actions. The German pass
        // below finds its partner by position, so both passes must visit the same ids in the same
        // order.
        QList<QPair<QString, QString>> texts;
        QStringList empty;
        for (int id = MenuId::EFileOrAppName; id < MenuId::EInvalid; ++id) {
            // Asking for this id is an error that the table logs, as invalidIds() checks. The
            // German pass must skip it too, or every later pair would shift by one.
            if (id != MenuId::ECommsParticipant)
                texts << qMakePair(MenuBarHandler::getText(MenuId::Value(id)), shortName(id));
        }
        for (int id = ActionId::EQuit; id < ActionId::EInvalid; ++id)
            texts << qMakePair(MenuBarHandler::getText(ActionId::Value(id)), shortName(id));
        for (const auto& text : qAsConst(texts)) {
            if (text.first.isEmpty())
                empty << text.second;
        }
        // The comparison includes the order, which is that of the enum values. A new id without a
        // text belongs at its enum position in this list.
        QCOMPARE(empty,
            QStringList({ "EDefaultCallType", "EAvailability", "EShowLMCommsWindow", "EStopParticipantShare",
                "ETransferToExecutive" }));

        German de;
        QVERIFY(de.load());
        int index = 0;
        const auto check = [&](const QString& german) {
            // The index advances before any return, so an empty text or a failed check does not
            // shift the pairs that follow. A failed check leaves only this lambda, and the loops
            // carry on.
            const QPair<QString, QString>& english = texts.at(index++);
            if (english.first.isEmpty())
                return;
            // An unchanged text usually means a missing translation, so a text that is rightly the
            // same must be listed in SameInGerman.
            QVERIFY2(german != english.first || SameInGerman.contains(english.first), qPrintable(english.second));
            // Compares only whether an ampersand is present, not where or how many: "&File" and
            // "&Datei" agree. An escaped "&&" counts as present as well.
            QCOMPARE(german.count(QLatin1Char('&')) > 0, english.first.count(QLatin1Char('&')) > 0);
        };
        for (int id = MenuId::EFileOrAppName; id < MenuId::EInvalid; ++id) {
            if (id != MenuId::ECommsParticipant)
                check(MenuBarHandler::getText(MenuId::Value(id)));
        }
        for (int id = ActionId::EQuit; id < ActionId::EInvalid; ++id)
            check(MenuBarHandler::getText(ActionId::Value(id)));
        // Shows that the second pass covered as many ids as the first.
        QCOMPARE(index, texts.size());
    }

    void invalidIds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("participant menu")
            << int(ItemType::EMenu) << int(MenuId::ECommsParticipant) << "ECommsParticipant";
        QTest::newRow("invalid menu") << int(ItemType::EMenu) << int(MenuId::EInvalid) << "EInvalid";
        QTest::newRow("invalid action") << int(ItemType::EMenuBarAction) << int(ActionId::EInvalid) << "EInvalid";
        QTest::newRow("sharing") << int(ItemType::EZelcorAction) << int(Action::Webcollab) << "Webcollab";
        QTest::newRow("send file") << int(ItemType::EZelcorAction) << int(Action::SendFile) << "SendFile";
        QTest::newRow("web address") << int(ItemType::EZelcorAction) << int(Action::OpenWebAddress) << "OpenWebAddress";
        QTest::newRow("park") << int(ItemType::EZelcorAction) << int(Action::CallPark) << "CallPark";
    }

    void invalidIds()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, name);
        QObject parent;
        MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, &parent);
        // Marked after the handler is built, so that the log checks below concern the lookup and
        // not the construction or an earlier row.
        m_Log->mark();
        QString text;
        if (type == ItemType::EMenu)
            text = MenuBarHandler::getText(MenuId::Value(id));
        else if (type == ItemType::EMenuBarAction)
            text = MenuBarHandler::getText(ActionId::Value(id));
        else
            text = handler.getText(id, Context::EContactsCommsActions);
        // Stricter than isEmpty(): an empty but non-null string would fail here.
        QVERIFY(text.isNull());
        // The filters are chained so that one and the same record must hold both the message and
        // the name of the id.
        QVERIFY(!m_Log->records().filter(QStringLiteral("invalid id: ")).filter(name).isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("false failed")));
    }

    void limitTextLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("reserve");
        // Characters left before the dots; equal to length when the text must come back untouched.
        // In these rows the room is the limit less the reserve, but at least half the limit, and a
        // longer text keeps one character less than the room.
        QTest::addColumn<int>("kept");
        QTest::newRow("one over") << 61 << 60 << 0 << 59;
        QTest::newRow("at the limit") << 60 << 60 << 0 << 60;
        // A negative reserve counts as none, so the result matches the first row instead of
        // gaining five characters of room.
        QTest::newRow("negative reserve") << 61 << 60 << -5 << 59;
        // 60 - 40 would leave 20, below half the limit, so the room is 30. 31 characters do not
        // fit and 29 are kept.
        QTest::newRow("reserve down to half") << 31 << 60 << 40 << 29;
        QTest::newRow("half the limit fits") << 30 << 60 << 40 << 30;
        // 61 / 2 gives 30 in whole numbers. Rounded up to 31, the text would fit and stay whole.
        QTest::newRow("odd limit halves down") << 31 << 61 << 50 << 29;
        // 60 - 20 leaves a room of 40, above the half, so 41 characters are cut to 39.
        QTest::newRow("reserve 20") << 41 << 60 << 20 << 39;
        QTest::newRow("empty") << 0 << 60 << 0 << 0;
        // The count kept stops at zero rather than going negative, and the result is the dots
        // alone.
        QTest::newRow("no room") << 5 << 0 << 0 << 0;
    }

    void limitTextLength()
    {
        QFETCH(int, length);
        QFETCH(int, limit);
        QFETCH(int, reserve);
        QFETCH(int, kept);
        QString text;
        // Running letters instead of one repeated character, so that a cut taken from the wrong
        // end shows up and not only a wrong length.
        for (int i = 0; i < length; ++i)
            text += QChar('a' + i % 26);
        const QString result = MenuBarHandler::limitTextLength(text, limit, reserve);
        if (kept == length)
            QCOMPARE(result, text);
        else
            QCOMPARE(result, text.left(kept) + "...");
    }

    void languageChangeRetranslatesEveryWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("main") << int(WindowContext::EMainWindow);
        QTest::newRow("communication") << int(WindowContext::ECommsWindow);
        QTest::newRow("live meeting") << int(WindowContext::ELMCommsWindow);
        QTest::newRow("sign-in") << int(WindowContext::ELoginWindow);
        QTest::newRow("live-meeting sign-in") << int(WindowContext::ELMLoginWindow);
    }

    // Every entry of a table reads its German text after the change, an id shown in several
    // menus in each of them; one whose table entry is empty keeps the text it had.
    void languageChangeRetranslatesEveryWindow()
    {
        QFETCH(int, window);
        QObject parent;
        MenuBarHandler handler(Utils::MenuBarLayout(WindowContext::Value(window)), nullptr, nullptr, &parent);
        // The entries must exist before the translator is installed: German seen on them later can
        // then only come from the handler's response to the change.
        handler.createActions();
        // Gives the text an entry should have in the language now installed. Core actions are
        // looked up with the entry's own context, because their wording depends on it.
        const auto tableText = [&handler](const MenuItem* item) {
            if (item->getLayoutItemType() == ItemType::EMenu)
                return MenuBarHandler::getText(MenuId::Value(item->getItemId()));
            if (item->getLayoutItemType() == ItemType::EMenuBarAction)
                return MenuBarHandler::getText(ActionId::Value(item->getItemId()));
            return handler.getText(item->getItemId(), Context::Value(item->getContext()));
        };
        // Keyed by entry and not by id, since one id can stand in several menus. The pointers are
        // used again after the change, so retranslation has to update entries in place and not
        // rebuild them.
        QHash<MenuItem*, QString> before;
        forEachItem(handler.menuModel(), [&](MenuItem* item) {
            if (!hasTableText(item))
                return;
            // The marker gives such an entry a recognisable text, for example "Kept
            // EAvailability". If the change overwrote it with the empty table text, the comparison
            // below would fail.
            if (tableText(item).isEmpty())
                item->setText(QStringLiteral("Kept ") + shortName(item->getItemId()));
            before.insert(item, item->getText());
        });
        QVERIFY(!before.isEmpty());

        German de;
        QVERIFY(de.load());
        // Lets work that was posted in response to the language change run before the texts are
        // read.
        QCoreApplication::processEvents();
        int changed = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            MenuItem* item = it.key();
            const QString german = tableText(item);
            const QString name = shortName(item->getItemId()) + ": " + item->getText();
            // Both sides can be traced to the same tables, so this proves that the entry was
            // refreshed, not that the German is right.
            QVERIFY2(item->getText() == (german.isEmpty() ? it.value() : german), qPrintable(name));
            if (item->getText() != it.value())
                ++changed;
        }
        // Some texts are the same in both languages, so single entries may stay as they were, but
        // not all of them.
        QVERIFY(changed > 0);
        // A literal text that does not depend on the lookup used above. It also requires the file
        // menu to come first in every window.
        QCOMPARE(handler.menuModel()->getItemAt(0)->getText(), QStringLiteral("&Datei"));
    }

private:
    // Shared by all tests of the class; a test that inspects it sets its own mark first.
    std::unique_ptr<TestSupport::LogFile> m_Log;
};

// Supplies the application object that the translators are installed on. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMenuTexts)
#include "tst_menu_texts.moc"
