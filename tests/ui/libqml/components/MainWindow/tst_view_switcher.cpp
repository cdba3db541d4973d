// The main window's views: each show request writes its view to the scene's view item and records
// its left-pane button (the settings view none, the web button's with its index), the scene's view
// is read back as the active view, and without a scene only the button is recorded.

#include "configured_session.h"
#include "user_settings_folder.h"

#include "Models/left_pane_buttons_model.h"
#include "libqml/components/MainWindow/view_switcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using Models::LeftPaneButtonsModel;
using QML::ViewSwitcher;

namespace {

// A root item with the view item the scene names "activeView", knowing every view as a state.
const char* const scene = R"(
import QtQuick 2.15
Item {
    Item {
        objectName: "activeView"
        property int buttonIndex: 0
        state: "contactsView"
        states: [
            State { name: "contactsView" }, State { name: "roomsView" }, State { name: "callHistoryView" },
            State { name: "chatHistoryView" }, State { name: "dialpadView" }, State { name: "directoryView" },
            State { name: "webButtonView" }, State { name: "ostrelView" }, State { name: "settingsView" }
        ]
    }
}
)";

} // namespace

// Tests ViewSwitcher with a small QML scene that is created once and shared, so the view item
// keeps the state the last test or row wrote. The switcher and the buttons model are made anew
// each time and start without any memory of it. show() works outwards to the scene and the model,
// readSceneView() and follow() take the scene's view back in.
class TestViewSwitcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Settings.isValid());
        QQmlComponent component(&m_Engine);
        component.setData(scene, QUrl());
        // create() hands the new object to the caller, so m_Root owns it. When the scene has an
        // error the pointer is null, and the next line prints what the component reports.
        m_Root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_Root, qPrintable(component.errorString()));
    }

    void eachViewIsWrittenAndItsButtonRecorded_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttonIndex");
        QTest::newRow("contacts") << int(ViewSwitcher::Contacts) << 0 << "contactsView"
                                  << int(LeftPaneButtonsModel::ContactsButton) << 0;
        QTest::newRow("rooms") << int(ViewSwitcher::Rooms) << 0 << "roomsView" << int(LeftPaneButtonsModel::RoomsButton)
                               << 0;
        QTest::newRow("call history") << int(ViewSwitcher::CallHistory) << 0 << "callHistoryView"
                                      << int(LeftPaneButtonsModel::CallHistoryButton) << 0;
        QTest::newRow("chat history") << int(ViewSwitcher::ChatHistory) << 0 << "chatHistoryView"
                                      << int(LeftPaneButtonsModel::ChatHistoryButton) << 0;
        QTest::newRow("dial pad") << int(ViewSwitcher::Dialpad) << 0 << "dialpadView"
                                  << int(LeftPaneButtonsModel::DialpadButton) << 0;
        QTest::newRow("directory") << int(ViewSwitcher::Directory) << 0 << "directoryView"
                                   << int(LeftPaneButtonsModel::DirectoryButton) << 0;
        // The only row where the index must arrive: 2 is expected both in the item's buttonIndex
        // and in the model.
        QTest::newRow("web button 2") << int(ViewSwitcher::WebButton) << 2 << "webButtonView"
                                      << int(LeftPaneButtonsModel::WebButton) << 2;
        QTest::newRow("Ostrel") << int(ViewSwitcher::Ostrel) << 0 << "ostrelView"
                                << int(LeftPaneButtonsModel::OstrelButton) << 0;
        // The settings have no button: the one recorded before stays.
        QTest::newRow("settings") << int(ViewSwitcher::Settings) << 3 << "settingsView"
                                  << int(LeftPaneButtonsModel::DialpadButton) << 0;
    }
    void eachViewIsWrittenAndItsButtonRecorded()
    {
        QFETCH(int, view);
        QFETCH(int, index);
        QFETCH(QString, state);
        QFETCH(int, button);
        QFETCH(int, buttonIndex);
        Fixture::ConfiguredSession session({});
        LeftPaneButtonsModel buttons(&session);
        // Gives the model a known button to start from, which is the one the settings row expects
        // to find unchanged.
        buttons.setLastActiveView(LeftPaneButtonsModel::DialpadButton);
        // The scene is passed as a function, so the switcher can ask for it when needed and does
        // not have to be made after it.
        ViewSwitcher views([this]() { return m_Root.get(); }, nullptr);
        // The model is declared before the switcher and so outlives it, as the switcher only holds
        // a pointer.
        views.setButtons(&buttons);

        views.show(ViewSwitcher::View(view), index);
        // Reading the scene also takes over the item's state as the active view, so this comes
        // before activeView() and isActive() are checked.
        QQuickItem* item = views.readSceneView();
        QVERIFY(item);
        QCOMPARE(item->property("state").toString(), state);
        QCOMPARE(item->property("buttonIndex").toInt(), buttonIndex);
        QCOMPARE(views.activeView(), state);
        QVERIFY(views.isActive(ViewSwitcher::View(view)));
        QCOMPARE(buttons.lastActiveView(), button);
        QCOMPARE(buttons.lastActiveIndex(), buttonIndex);
    }

    void theSceneSwitchingIsFollowed()
    {
        ViewSwitcher views([this]() { return m_Root.get(); }, nullptr);
        // The shared scene has a state already, but a new switcher knows no active view until it
        // reads or follows one.
        QVERIFY(views.activeView().isEmpty());
        QVERIFY(!views.changedTime().isValid());
        // follow() returns the view that was active before: nothing the first time, then
        // "roomsView" when the scene goes on to "dialpadView".
        QVERIFY(views.follow(QStringLiteral("roomsView")).isEmpty());
        QVERIFY(views.changedTime().isValid());
        QCOMPARE(views.follow(QStringLiteral("dialpadView")), QStringLiteral("roomsView"));
        // The view was followed by its state name and is asked for by its enum value, so this also
        // checks that the two match.
        QVERIFY(views.isActive(ViewSwitcher::Dialpad));
    }

    void withoutSceneOnlyTheButtonIsRecorded()
    {
        Fixture::ConfiguredSession session({});
        LeftPaneButtonsModel buttons(&session);
        // The function exists but finds no scene, so show() has to cope with a null root.
        ViewSwitcher views([]() { return nullptr; }, nullptr);
        views.setButtons(&buttons);
        views.show(ViewSwitcher::Rooms);
        QVERIFY(!views.readSceneView());
        QVERIFY(views.activeView().isEmpty());
        // The button is recorded although no view could be written, so the left pane does not
        // depend on the scene being there.
        QCOMPARE(buttons.lastActiveView(), int(LeftPaneButtonsModel::RoomsButton));
    }

private:
    TestSupport::UserSettingsFolder m_Settings;
    QQmlEngine m_Engine;
    // Declared after the engine and so destroyed before it, because the items must not outlive the
    // engine that created them.
    std::unique_ptr<QQuickItem> m_Root;
};

QTEST_MAIN(TestViewSwitcher)
#include "tst_view_switcher.moc"
