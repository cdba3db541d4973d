// The controls with logic of their own: badge, round avatar, volume slider and the text controls
// with their actions handler and menu.

#include "Utils/Menu/Bar/textfield_actions_handler.h"
#include "kelo_build_paths.h"
#include "qml_objects.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"

#include <QQuickItem>
#include <QtTest>

#include <memory>

using ControlsTest::entryAt;
using ControlsTest::objectProperty;

namespace {

// Ends in a slash, so a file name can be appended directly.
const QString documents = QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/modules/Quorvel/Controls/documents/");

// Numbers from a QML list may arrive as int or double; converting them one by one makes 65.0 and
// 65 compare equal. A value that is no list gives an empty list.
QList<int> intList(const QVariant& value)
{
    QList<int> numbers;
    for (const QVariant& number : value.toList())
        numbers << number.toInt();
    return numbers;
}

// Loads a test document into the window and shows it on screen.
bool showDocument(TestSupport::QmlTestWindow& window, const QString& name)
{
    // Nothing is shown when the load fails. After a successful one the function waits for exposure
    // but not for activation, so tests that send keys activate the window themselves.
    if (!window.loadDocument(documents + name))
        return false;
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

// Each test loads a document, sets properties or sends input, and reads the outcome from the
// controls or from the helper objects the document provides. The engine is shared by all of them,
// while every test has its own window. Most also hold a warning guard over the whole sequence, so
// a binding error fails a test whose values are right.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }
    // Runs after each test and each data row. Objects given to deleteLater are deleted here,
    // before the next row starts and before the engine is let go.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The badge keeps text and shownText apart: a new text is taken over unless it is 0, in which
    // case the last one shown stays.
    void badgeNeverShowsZeroAndSizesByLength()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(documents + QStringLiteral("Badges.qml")));
        QQuickItem* badge = TestSupport::findItem(&window, QStringLiteral("badge"));
        QCOMPARE(badge->property("shownText").toString(), QStringLiteral("5"));
        QCOMPARE(badge->width(), 14.0);
        QCOMPARE(badge->height(), 14.0);

        badge->setProperty("text", QStringLiteral("0"));
        QCOMPARE(badge->property("shownText").toString(), QStringLiteral("5"));

        // One character is 14 wide, two are 18 and three are 25. Four characters fall back to the
        // 14 of a single one.
        const QList<QPair<QString, qreal>> widths
            = { { QStringLiteral("12"), 18 }, { QStringLiteral("123"), 25 }, { QStringLiteral("1234"), 14 } };
        for (const auto& width : widths) {
            badge->setProperty("text", width.first);
            QCOMPARE(badge->property("shownText").toString(), width.first);
            QCOMPARE(badge->width(), width.second);
        }
        // Repeated after other texts to show that the latest text is kept, 1234, and not the 5 the
        // badge started with.
        badge->setProperty("text", QStringLiteral("0"));
        QCOMPARE(badge->property("shownText").toString(), QStringLiteral("1234"));

        QQuickItem* bordered = TestSupport::findItem(&window, QStringLiteral("borderBadge"));
        QCOMPARE(bordered->width(), 16.0);
        // A width given from outside takes the place of the one chosen by the text's length.
        bordered->setProperty("badgeWidth", 30);
        QCOMPARE(bordered->width(), 30.0);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The initials are lower case and have a blank on either side, so the expected texts do too.
    // An empty text means that there are none.
    void avatarInitials_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("initials");

        QTest::newRow("two words") << QStringLiteral("Ada Lovelace") << QString() << QString()
                                   << QStringLiteral(" al ");
        // Runs of blanks count as one gap and outer blanks are ignored. Only the first two words
        // give letters, so King adds nothing.
        QTest::newRow("extra blanks") << QStringLiteral("  Ada   Byron  King ") << QString() << QString()
                                      << QStringLiteral(" ab ");
        QTest::newRow("one word") << QStringLiteral("Cher") << QString() << QString() << QStringLiteral(" c ");
        // The first and last names are used only when the display name is empty. Three blanks are
        // not empty, so Ada Lovelace is passed over and no initials result.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("Ada") << QStringLiteral("Lovelace")
                                     << QString();
        QTest::newRow("first and last names")
            << QString() << QStringLiteral("Émile") << QStringLiteral("Zola") << QStringLiteral(" éz ");
        // Signs between the letter ranges are no initials.
        QTest::newRow("sign dropped") << QStringLiteral("{team} Ops") << QString() << QString()
                                      << QStringLiteral(" o ");
        QTest::newRow("other scripts") << QStringLiteral("日本 語") << QString() << QString() << QString();
        QTest::newRow("digits") << QStringLiteral("7eleven shop") << QString() << QString() << QStringLiteral(" 7s ");
    }

    void avatarInitials()
    {
        QFETCH(QString, displayName);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, initials);

        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(documents + QStringLiteral("Avatars.qml")));
        QObject* contact = objectProperty(window.rootObject(), "contact");
        // The three names are set one after another, and the initials are read only after the
        // last, when the bindings have seen them all.
        contact->setProperty("displayName", displayName);
        contact->setProperty("firstName", firstName);
        contact->setProperty("lastName", lastName);
        QQuickItem* avatar = TestSupport::findItem(&window, QStringLiteral("avatar"));
        QCOMPARE(avatar->property("initials").toString(), initials);
        // Without initials the picture shows.
        QCOMPARE(avatar->property("showsPicture").toBool(), initials.isEmpty());
        // An item's visibility depends on itself and its parents, not on the window being on
        // screen, so this can be checked although the window is never shown.
        QCOMPARE(TestSupport::findItem(&window, QStringLiteral("initialsText"))->isVisible(), !initials.isEmpty());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Traces how pictureSource is put together from the presence's avatarId, the avatar's height
    // and the call setting. The steps build on each other, so their order matters.
    void avatarPictureFollowsThePresence()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showDocument(window, QStringLiteral("Avatars.qml")));
        QObject* contact = objectProperty(window.rootObject(), "contact");
        contact->setProperty("displayName", QStringLiteral("Ada Lovelace"));
        QQuickItem* avatar = TestSupport::findItem(&window, QStringLiteral("avatar"));
        // With no presence the default picture is named, although the initials are what the avatar
        // shows.
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("image://avatars/default/call"));

        QVERIFY(QMetaObject::invokeMethod(window.rootObject(), "setPresence", Q_ARG(QVariant, true)));
        // Read after setPresence, since the contact gets its presence from that call.
        QObject* presence = objectProperty(contact, "presence");
        QVERIFY(presence);
        // An id ending in "/0" is no picture of the contact's own: the initials stay.
        QVERIFY(!avatar->property("showsPicture").toBool());
        QVERIFY(TestSupport::findItem(&window, QStringLiteral("initialsCircle"))->isVisible());

        presence->setProperty("avatarId", QStringLiteral("image://avatars/ada/3"));
        QVERIFY(avatar->property("showsPicture").toBool());
        // At the avatar's initial height the suffix /small is added to the id.
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("image://avatars/ada/3/small"));
        QVERIFY(!TestSupport::findItem(&window, QStringLiteral("initialsCircle"))->isVisible());

        // A presence that names the picture by its key in the avatar provider.
        presence->setProperty("avatarId", QStringLiteral("ada.lovelace"));
        // A bare key gets the provider's prefix in front, while a full image address is taken as
        // it is.
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("image://avatars/ada.lovelace/small"));
        // Set back to the full address, on which the sources expected below are based.
        presence->setProperty("avatarId", QStringLiteral("image://avatars/ada/3"));

        // At a height of 80 the suffix disappears and the picture is requested by its plain id.
        avatar->setHeight(80);
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("image://avatars/ada/3"));
        // For a call the source ends in /small/call, even at the height of 80 that gave no /small
        // before.
        presence->setProperty("applyCallAvatar", true);
        QCOMPARE(avatar->property("pictureSource").toString(), QStringLiteral("image://avatars/ada/3/small/call"));
        // Pictures of the avatar provider, which only a session adds, are not asked for here.
        QCOMPARE(TestSupport::findItem(&window, QStringLiteral("picture"))->property("source").toUrl(), QUrl());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // One key press moves the volume by 15: 50 becomes 65 or 35. The result is kept within 0 and
    // 100, so 95 gives 100 instead of 110 and 10 gives 0 instead of -5. At either end a further
    // press in the same direction makes no request.
    void volumeKeysStepWithinTheRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("requests");

        QTest::newRow("up") << 50 << int(Qt::Key_Up) << QList<int>({ 65 });
        QTest::newRow("right") << 50 << int(Qt::Key_Right) << QList<int>({ 65 });
        QTest::newRow("down") << 50 << int(Qt::Key_Down) << QList<int>({ 35 });
        QTest::newRow("left") << 50 << int(Qt::Key_Left) << QList<int>({ 35 });
        QTest::newRow("up to the top") << 95 << int(Qt::Key_Up) << QList<int>({ 100 });
        QTest::newRow("up at the top") << 100 << int(Qt::Key_Up) << QList<int>();
        QTest::newRow("down to the bottom") << 10 << int(Qt::Key_Down) << QList<int>({ 0 });
        QTest::newRow("down at the bottom") << 0 << int(Qt::Key_Left) << QList<int>();
        QTest::newRow("return") << 50 << int(Qt::Key_Return) << QList<int>();
    }

    void volumeKeysStepWithinTheRange()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QList<int>, requests);

        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(documents + QStringLiteral("Volume.qml")));
        window.show();
        window.requestActivate();
        // Key events reach the handle only in an active window and with active focus on the item,
        // so both are ensured before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QObject* helper = objectProperty(window.rootObject(), "helper");
        helper->setProperty("systemVolume", start);
        QQuickItem* handle = TestSupport::findItem(&window, QStringLiteral("handle"));
        handle->forceActiveFocus();
        QVERIFY(handle->hasActiveFocus());

        QTest::keyClick(&window, Qt::Key(key));
        // Compared without waiting: a key makes its request at once, unlike a click on the track,
        // whose request is delayed. An exact list also shows that releasing the key adds nothing.
        QCOMPARE(intList(helper->property("volumeRequests")), requests);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Clicks on the track are collected for a short delay and only the last position is sent on.
    // The list of requests grows through the test, so each comparison includes the earlier
    // entries.
    void volumeClicksBecomeOneLateRequest()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showDocument(window, QStringLiteral("Volume.qml")));
        QObject* helper = objectProperty(window.rootObject(), "helper");
        QQuickItem* track = TestSupport::findItem(&window, QStringLiteral("track"));
        QQuickItem* handle = TestSupport::findItem(&window, QStringLiteral("handle"));
        const qreal handleSize = handle->width();
        // Track x of a volume: the track starts half a handle in.
        auto at
            = [&](qreal x) { return track->mapToScene(QPointF(handleSize / 2 + x, track->height() / 2)).toPoint(); };
        QCOMPARE(handle->x(), 20.0); // volume 50 of 100 on 40 pixels

        QTest::mouseClick(&window, Qt::LeftButton, {}, at(10));
        QTest::mouseClick(&window, Qt::LeftButton, {}, at(30));
        // Neither click has made a request yet; once the delay is over, the 25 of the first has
        // been replaced by the 75 of the second.
        QVERIFY(intList(helper->property("volumeRequests")).isEmpty());
        QTRY_COMPARE(intList(helper->property("volumeRequests")), QList<int>({ 75 }));
        // The wait above ends with the first request. This one leaves time for a second to show
        // up, which would make the list longer.
        QTest::qWait(200); // longer than the slider's own request delay
        QCOMPARE(intList(helper->property("volumeRequests")), QList<int>({ 75 }));
        QCOMPARE(handle->x(), 30.0);

        // Past either end the request is kept within 0 and 100; a muted call is unmuted.
        helper->setProperty("systemMute", true);
        // While muted, the handle stands at the start, whatever the volume is.
        QCOMPARE(handle->x(), 0.0);
        // The half handle cancels out inside at(), which leaves the last pixel of the track. That
        // lies beyond the handle's way, so the volume would exceed 100 without the limit.
        QTest::mouseClick(&window, Qt::LeftButton, {}, at(track->width() - handleSize / 2 - 1));
        QTRY_COMPARE(intList(helper->property("volumeRequests")), QList<int>({ 75, 100 }));
        QCOMPARE(helper->property("muteRequests").toList(), QVariantList({ false }));
        // Comes out at track pixel 1, before the start of the handle's way, where the volume would
        // be negative without the limit.
        QTest::mouseClick(&window, Qt::LeftButton, {}, at(1 - handleSize / 2));
        QTRY_COMPARE(intList(helper->property("volumeRequests")), QList<int>({ 75, 100, 0 }));
        // Still a single entry: the sound was already on, so this click asks for no change of
        // mute.
        QCOMPARE(helper->property("muteRequests").toList(), QVariantList({ false }));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A double click begins with an ordinary press, which by itself would lead to a delayed volume
    // request. The double click has to withdraw that request and toggle mute instead.
    void volumeDoubleClickTogglesMuteInsteadOfMoving()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showDocument(window, QStringLiteral("Volume.qml")));
        QObject* helper = objectProperty(window.rootObject(), "helper");
        QQuickItem* track = TestSupport::findItem(&window, QStringLiteral("track"));
        // Close to the right end and far from the handle, so a move that was not withdrawn would
        // appear as a request.
        const QPoint point = track->mapToScene(QPointF(track->width() - 4, track->height() / 2)).toPoint();

        QTest::mouseDClick(&window, Qt::LeftButton, {}, point);
        // An absent request can be shown only by waiting longer than the delay after which it
        // would have come.
        QTest::qWait(300); // longer than the slider's own request delay
        QVERIFY(intList(helper->property("volumeRequests")).isEmpty());
        QCOMPARE(helper->property("muteRequests").toList(), QVariantList({ true }));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The handler serves one control at a time, its context. Focus moves the context from the
    // field to the area, and selectedText follows the selection of the current context alone.
    void textControlsDriveTheActionsHandler()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        // Set up before the document is loaded, so the controls find the handler from the start.
        // The test only borrows the pointer and does not delete it.
        Utils::TextFieldActionsHandler* handler = window.setTextFieldActionsHandler(nullptr);
        QVERIFY(window.loadDocument(documents + QStringLiteral("TextControls.qml")));
        window.show();
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QQuickItem* field = TestSupport::findItem(&window, QStringLiteral("field"));
        QQuickItem* area = TestSupport::findItem(&window, QStringLiteral("area"));

        field->forceActiveFocus();
        QVERIFY(handler->checkContext(field));
        // The end position is not included: 0 to 5 selects the five letters at 0 to 4.
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5)));
        QCOMPARE(handler->selectedText(), QStringLiteral("hello"));

        area->forceActiveFocus();
        QVERIFY(handler->checkContext(area));
        QVERIFY(!handler->checkContext(field));
        QVERIFY(QMetaObject::invokeMethod(area, "selectAll"));
        QCOMPARE(handler->selectedText(), QStringLiteral("area text"));
        // A field that is not the current context leaves the handler's text alone.
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(QVariant, 6), Q_ARG(QVariant, 11)));
        QCOMPARE(handler->selectedText(), QStringLiteral("area text"));

        // Hiding the area also ends its role as context, although no other control has taken the
        // focus.
        area->setVisible(false);
        QVERIFY(!handler->checkContext(area));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Walks the menu through the states of its control: no selection, a selection, read-only, a
    // password and an empty text. The entries are addressed by position, so a change in their
    // order affects every check here.
    void textFieldMenuEnablesByTheControlsState()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(window.loadDocument(documents + QStringLiteral("TextControls.qml")));
        QQuickItem* field = TestSupport::findItem(&window, QStringLiteral("field"));
        QQuickItem* password = TestSupport::findItem(&window, QStringLiteral("password"));
        QObject* menu = objectProperty(window.rootObject(), "fieldMenu");
        QObject* passwordMenu = objectProperty(window.rootObject(), "passwordMenu");
        auto enabled = [](QObject* m, int index) { return entryAt(m, index)->property("enabled").toBool(); };
        // Checked before the positions are used, because entryAt may give null past the end and
        // the lambda above does not test for it.
        QCOMPARE(ControlsTest::entryCount(menu), 5); // Cut, Copy, Paste, separator, Select All

        QVERIFY(!enabled(menu, 0));
        QVERIFY(!enabled(menu, 1));
        QVERIFY(enabled(menu, 4));
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5)));
        QVERIFY(enabled(menu, 0));
        QVERIFY(enabled(menu, 1));
        field->setProperty("readOnly", true);
        // Selected again after the change, so the checks below rest on a selection that is
        // certainly there. Cut would alter the text and is off; Copy leaves it alone and stays on.
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(QVariant, 0), Q_ARG(QVariant, 5)));
        QVERIFY(!enabled(menu, 0));
        QVERIFY(enabled(menu, 1));

        // Even with everything selected, a password can be neither cut nor copied. Select All
        // depends only on there being text, so it goes off once the field is emptied below.
        QVERIFY(QMetaObject::invokeMethod(password, "selectAll"));
        QVERIFY(!enabled(passwordMenu, 0));
        QVERIFY(!enabled(passwordMenu, 1));
        QVERIFY(enabled(passwordMenu, 4));
        password->setProperty("text", QString());
        QVERIFY(!enabled(passwordMenu, 4));

        // Triggers Copy merely to show that the entry runs without a QML warning; the clipboard is
        // not examined.
        QVERIFY(QMetaObject::invokeMethod(entryAt(menu, 1), "trigger"));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The limit in this document is five characters. Text beyond it is cut off at the end, both
    // when the text is set as a whole and when something is inserted.
    void backgroundTextEditKeepsItsLimit()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showDocument(window, QStringLiteral("TextControls.qml")));
        QQuickItem* edit = TestSupport::findItem(&window, QStringLiteral("edit"));
        QQuickItem* placeholder = TestSupport::findItem(&window, QStringLiteral("emptyText"));
        QVERIFY(placeholder->isVisible());
        QVERIFY(placeholder->property("font").value<QFont>().italic());

        edit->setProperty("text", QStringLiteral("abcdefg"));
        // Waits, because the text may be shortened some time after it was set.
        QTRY_COMPARE(edit->property("text").toString(), QStringLiteral("abcde"));
        QVERIFY(!placeholder->isVisible());

        edit->setProperty("text", QStringLiteral("abc"));
        edit->setProperty("cursorPosition", 3);
        // The insertion gives aXYZbc, six characters, so the c is cut off. The cursor stood behind
        // the c and can be at most at 5 afterwards.
        QVERIFY(QMetaObject::invokeMethod(edit, "insert", Q_ARG(QVariant, 1), Q_ARG(QVariant, QStringLiteral("XYZ"))));
        QTRY_COMPARE(edit->property("text").toString(), QStringLiteral("aXYZb"));
        QCOMPARE(edit->property("cursorPosition").toInt(), 5); // it was past the new end
        edit->setProperty("cursorPosition", 2);
        // The text is already at its limit: aXYZb becomes aX!YZb and loses the b.
        QVERIFY(QMetaObject::invokeMethod(edit, "insert", Q_ARG(QVariant, 2), Q_ARG(QVariant, QStringLiteral("!"))));
        QTRY_COMPARE(edit->property("text").toString(), QStringLiteral("aX!YZ"));
        QCOMPARE(edit->property("cursorPosition").toInt(), 2); // one before where it was
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The bubble fades in, stays for its period, fades out and hides. A new text during the
    // fade-out must bring it back for a full new period, not just for the rest of the old one.
    void textBubbleComesBackWhenItsTextChangesWhileFading()
    {
        TestSupport::QmlWarningGuard guard;
        TestSupport::QmlTestWindow window;
        QVERIFY(showDocument(window, QStringLiteral("Bubbles.qml")));
        QQuickItem* bubble = TestSupport::findItem(&window, QStringLiteral("bubble"));
        QTRY_COMPARE(bubble->opacity(), 1.0);

        // 3200 ms after the fade-in it starts fading out; a new text then brings it back.
        QTRY_VERIFY_WITH_TIMEOUT(bubble->property("fadingOut").toBool(), 4000);
        bubble->setProperty("text", QStringLiteral("Saved again"));
        // Read straight after setting the text: the fade-out stops at once, while the return to
        // full opacity takes time and is waited for.
        QVERIFY(!bubble->property("fadingOut").toBool());
        QTRY_COMPARE(bubble->opacity(), 1.0);
        // Shorter than the period, so a restarted bubble must still be fully visible afterwards.
        // One whose period had not started again would be gone or fading by then.
        QTest::qWait(2500); // most of the bubble's own 3200 ms
        QCOMPARE(bubble->opacity(), 1.0);
        QVERIFY(bubble->isVisible());

        // Left alone it fades out and hides itself.
        QTRY_VERIFY_WITH_TIMEOUT(!bubble->isVisible(), 3000);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
