// The shared QML engine and the registration of the native types of the module "Quorvel".

#include "Utils/shared_qml_engine.h"
#include "libqml/qml_types.h"
#include "libqml/window/qml_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "zelcor/actions/action.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/history_link_items.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/timeline_entry_voice_mail.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/models/web_button_groups.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/services/web_button_link.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

namespace {

// Builds an object from QML text; the errors (if any) go to errors.
std::unique_ptr<QObject> create(QQmlEngine* engine, const QByteArray& body, QString* errors = nullptr)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick 2.12\nimport Quorvel 2.0\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
    // A body that does not compile gives null instead of an object; callers tell success from
    // failure by that alone.
    std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
    // Read after create(), so that errors raised while the object is being made are included along
    // with those from compiling.
    if (errors)
        *errors = component.errorString();
    // The caller owns the object, which outlives the component but not the engine. Tests therefore
    // declare their engine scope before the object.
    return object;
}

} // namespace

class TestQmlTypes : public QObject
{
    Q_OBJECT

private slots:
    void engineLivesAsLongAsItsHelper()
    {
        // Needs a process in which no engine is alive. Qt Test runs the slots in the order of
        // their declaration, so this one comes before the tests that open a scope.
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
        auto* first = new Utils::SharedQmlEngineHelper(nullptr);
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(engine);
        // The helper owns its engine as QObject parent, which is how deleting a helper takes the
        // engine along.
        QCOMPARE(engine->parent(), first);
        QVERIFY(engine->importPathList().contains(QStringLiteral("qrc:/modules")));

        // A second helper replaces the shared pointer; the first engine stays with its helper.
        auto* second = new Utils::SharedQmlEngineHelper(nullptr);
        QQmlEngine* secondEngine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(secondEngine != engine);
        // A QPointer, since a raw pointer could not tell further down whether the engine is still
        // alive.
        QPointer<QQmlEngine> firstEngine = engine;
        delete second;
        // Deleting the second helper leaves the shared pointer null; it does not fall back to the
        // first engine, although that one still exists.
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
        QVERIFY(firstEngine);
        // The first helper still deletes its own engine even though the shared pointer stopped
        // referring to it long ago.
        delete first;
        QVERIFY(!firstEngine);
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());

        // As at the application's teardown: the engine goes first, its helper later.
        Utils::SharedQmlEngineHelper helper(nullptr);
        // Deleting a child removes it from its QObject parent, so the helper's destructor at the
        // end of the block does not delete the engine a second time. The shared pointer must read
        // null right away, while the helper is still alive.
        delete Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QVERIFY(!Utils::SharedQmlEngineHelper::getSharedQmlEngine());
    }

    void registersOnce()
    {
        registerQmlTypes();
        // qmlTypeId() gives -1 for an unknown type, hence the checks for zero or more. The two ids
        // are kept to compare them after the second call.
        const int windowType = qmlTypeId("Quorvel", 2, 0, "QmlWindow");
        const int loggerType = qmlTypeId("Quorvel", 2, 0, "Logger");
        QVERIFY(windowType >= 0);
        QVERIFY(loggerType >= 0);
        registerQmlTypes();
        // Unchanged ids show that the second call did not register new types over the first ones.
        // Each scope or window may thus ask for the registration without caring who came first.
        QCOMPARE(qmlTypeId("Quorvel", 2, 0, "QmlWindow"), windowType);
        QCOMPARE(qmlTypeId("Quorvel", 2, 0, "Logger"), loggerType);
    }

    void qmlWindowIsBuiltWithTheDefaults()
    {
        TestSupport::SharedQmlEngineScope scope;
        // Set up before the window is created, so warnings from its creation, its life and its
        // destruction are all caught.
        TestSupport::QmlWarningGuard guard;
        std::unique_ptr<QObject> object = create(scope.engine(), "QmlWindow {}");
        auto* window = qobject_cast<QML::Window*>(object.get());
        QVERIFY(window);
        QVERIFY(!window->isAlwaysOnTop());
        // Without a parent the unique_ptr is the sole owner; a parent would delete the window a
        // second time.
        QVERIFY(!window->parent());
        // Destroyed before the guard is read, because tearing down bindings can raise warnings as
        // well.
        object.reset();
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Every creatable type of the module, made inside an item as the documents make them.
    void creatableTypesAreCreated_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Names each row after its type, so a failure points at it: "ToolTip" gives the body "Item
        // { ToolTip {} }". Item's default property takes visual and non-visual objects alike, so
        // one pattern serves validators and windows too.
        const auto creatable = [](const char* name) { QTest::newRow(name) << QByteArray("Item { ") + name + " {} }"; };
        creatable("ToolTip");
        creatable("DragArea");
        creatable("CenteredFlow");
        creatable("QmlClipboardAdapter");
        creatable("Video");
        creatable("ViewShareOrsk");
        creatable("Location");
        creatable("FullScreenVideo");
        creatable("FutureImage");
        creatable("TextSelectionFocusItem");
        creatable("OutsideItemPressArea");
        creatable("SpaceRemoverRegExpValidator");
        creatable("QmlWindow");
    }

    void creatableTypesAreCreated()
    {
        QFETCH(QByteArray, body);
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        QString errors;
        // The object is a temporary that is gone before the next statement, so the guard below
        // also sees warnings from its destruction. On failure the QML error text is printed in
        // place of a bare "false".
        QVERIFY2(create(scope.engine(), body, &errors), qPrintable(errors));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Every uncreatable type of the module is known by its name and refuses creation with its text:
    // its name and " cannot be created from QML" unless it has a text of its own. ("windowInformation"
    // is no valid type name; QML knows those objects only as values.)
    void uncreatableTypesGiveTheirRefusal_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("refusal");
        // Without a text the refusal is built from the name: "Call" gives "Call cannot be created
        // from QML". The parentheses around the choice are needed, since << binds more tightly
        // than ?: does.
        const auto uncreatable = [](const char* name, const char* text = nullptr) {
            QTest::newRow(name) << QByteArray("Item { ") + name + " {} }"
                                << (text ? QString::fromLatin1(text)
                                         : QString::fromLatin1(name) + QStringLiteral(" cannot be created from QML"));
        };
        uncreatable("QXmppLogger");
        // The QML name and the name in the refusal differ here, so the text has to be spelled out;
        // the built one would begin with "CommsNotification".
        uncreatable("CommsNotification", "CommunicationNotification cannot be created from QML");
        uncreatable("CommunicationsWindowMenuActions");
        uncreatable("Call");
        uncreatable("ChatModel");
        uncreatable("ConfigXML");
        // Classes of Qt itself are registered under their own names too, and refuse in the same
        // form as the application's.
        uncreatable("QAbstractItemModel");
        uncreatable("QMenu");
        uncreatable("FileTransfer");
        uncreatable("Message");
        uncreatable("QmlHelper");
        uncreatable("Action");
        uncreatable("Presence");
        uncreatable("PresenceDuration");
        uncreatable("IMPState");
        uncreatable("GroupsModel");
        uncreatable("WebcollabNew");
        uncreatable("SecurityClassificationController");
        uncreatable("CommunicationSession");
        uncreatable("LoginHandler");
        uncreatable("ChatRoomsModel");
        uncreatable("CommsSessionParticipant");
        uncreatable("MessageModel");
        uncreatable("CreationUiModes");
        uncreatable("LeftPaneButtonsModel");
        uncreatable("TimelineEntry");
        uncreatable("TimelineEntryVoiceMail");
        uncreatable("TimelineFilter");
        uncreatable("IdPListModel");
        uncreatable("FieldData");
        uncreatable("ConnectorData");
        uncreatable("Contact");
        uncreatable("SubSession");
        uncreatable("ContactProperties");
        uncreatable("WebGroupsModel");
        uncreatable("WebButtonLink");
        uncreatable("PresenceRulesHandler");
        uncreatable("ScrapingObject");
        // Registered under a shorter name than its refusal shows.
        uncreatable("SizeHelper", "ConferenceRoomSizeHelper cannot be created from QML");
        uncreatable("ConferenceRoomHelper");
        uncreatable("ContactCardModes");
        uncreatable("SettingsValueBool");
        uncreatable("CommsUIDefs");
        uncreatable("TabbedCommunicationsModel");
        uncreatable("RoomApprovalState");
        uncreatable("HistoryLinkItems");
        // This text and the next one carry the extra word "object", which the built form lacks.
        uncreatable("UrlLoader", "UrlLoader object cannot be created from QML");
        uncreatable("MenuBarHandler", "MenuBarHandler object cannot be created from QML");
        uncreatable("WindowContext");
        // The three id helpers drop the "MenuBar" prefix in their texts, so "MenuBarMenuId"
        // refuses as "MenuId helper object".
        uncreatable("MenuBarMenuId", "MenuId helper object cannot be created from QML");
        uncreatable("MenuBarActionId", "ActionId helper object cannot be created from QML");
        uncreatable("MenuBarTextId", "TextId helper object cannot be created from QML");
        uncreatable("MenuItem");
        uncreatable("MenuModel");
        uncreatable("ItemType");
        uncreatable("MenuActionId");
        uncreatable("SettingsPageType");
        uncreatable("SettingsSectionType");
        uncreatable("SettingsItemType");
        uncreatable("SettingsItemTextId");
        uncreatable("SettingsItem");
        uncreatable("SettingsSection");
        uncreatable("ConferenceRoomAdminUi");
        uncreatable("LogsUploaderDialog");
        uncreatable("LiveMeeting");
        uncreatable("LiveMeetingSession");
    }

    void uncreatableTypesGiveTheirRefusal()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, refusal);
        TestSupport::SharedQmlEngineScope scope;
        QString errors;
        // There is no warning guard in this test, as a failed creation is the expected outcome.
        QVERIFY(!create(scope.engine(), body, &errors));
        // An unregistered name would also give no object, so the text is what tells a refusal from
        // an unknown type. It is searched for and not compared whole, because errorString() adds
        // the URL and the position.
        QVERIFY2(errors.contains(refusal), qPrintable(errors));
    }

    void enumeratorsAndSingletonsAreReadable()
    {
        TestSupport::SharedQmlEngineScope scope;
        TestSupport::QmlWarningGuard guard;
        // Each property reads one enumerator through its QML type name, so a single object checks
        // them all. A QtObject is enough, as nothing is shown. An enumerator that is missing
        // evaluates to undefined, which cannot be assigned to an int and raises a warning.
        std::unique_ptr<QObject> object = create(scope.engine(),
            "QtObject {\n"
            "    property int quit: MenuActionId.ActionQuit\n"
            "    property int separator: ItemType.ESeparator\n"
            "    property int tab: CommsUIDefs.ShownInTab\n"
            "    property int general: SettingsPageType.General\n"
            "    property int callAction: Action.Call\n"
            "    property int activeCall: Call.InACall\n"
            "    property int viewingShare: WebcollabNew.ViewingShare\n"
            "    property int newInvitation: CreationUiModes.NewMyRoomInvitation\n"
            "    property int available: IMPState.Available\n"
            "    property int oneHour: PresenceDuration.D1Hour\n"
            "    property int voiceMail: TimelineFilter.VoiceMail\n"
            "    property int playing: TimelineEntryVoiceMail.MediaPlaying\n"
            "    property int displayName: ContactProperties.DisplayName\n"
            "    property int lastWeek: HistoryLinkItems.LastWeek\n"
            "    property int inTab: WebButtonLink.CommunicationsTab\n"
            "    property int moderator: CommsSessionParticipant.Moderator\n"
            "    property int linksRole: WebGroupsModel.LinksRole\n"
            "    property bool appInfo: AppInfo !== null\n"
            "    property bool logger: Logger !== null\n"
            "}");
        QVERIFY(object);
        // The plain numbers here and below pin values: renumbering such an enumeration breaks the
        // test. Rows compared with a C++ enumerator follow a renumbering and check just that QML
        // and C++ agree.
        QCOMPARE(object->property("quit").toInt(), 15);
        QCOMPARE(object->property("separator").toInt(), 2);
        QCOMPARE(object->property("tab").toInt(), 2);
        // 0 is also what an int property holds when its binding fails, so for this row the warning
        // guard at the end is what reveals a missing enumerator.
        QCOMPARE(object->property("general").toInt(), 0);
        QCOMPARE(object->property("callAction").toInt(), int(Zelcor::Actions::Action::Call));
        // The QML name need not match the C++ class: Call reads from CallBasePtr, as IMPState does
        // from PresenceState and WebGroupsModel from WebButtonGroups.
        QCOMPARE(object->property("activeCall").toInt(), int(Zelcor::MediaEngine::CallBasePtr::InACall));
        QCOMPARE(object->property("viewingShare").toInt(), int(Zelcor::Webcollab::WebcollabNew::ViewingShare));
        QCOMPARE(object->property("newInvitation").toInt(), 3);
        QCOMPARE(object->property("available").toInt(), int(Zelcor::Presence::PresenceState::Available));
        QCOMPARE(object->property("oneHour").toInt(), int(Zelcor::Presence::PresenceDuration::D1Hour));
        QCOMPARE(object->property("voiceMail").toInt(), int(Zelcor::Models::TimelineFilter::VoiceMail));
        QCOMPARE(object->property("playing").toInt(), int(Zelcor::Models::TimelineEntryVoiceMail::MediaPlaying));
        QCOMPARE(object->property("displayName").toInt(), int(Zelcor::Contacts::Properties::DisplayName));
        QCOMPARE(object->property("lastWeek").toInt(), int(Zelcor::Controllers::HistoryLinkItems::LastWeek));
        QCOMPARE(object->property("inTab").toInt(), int(Zelcor::Services::WebButtonLink::CommunicationsTab));
        QCOMPARE(object->property("moderator").toInt(), int(Zelcor::Data::CommsSessionParticipant::Moderator));
        QCOMPARE(object->property("linksRole").toInt(), int(Zelcor::Models::WebButtonGroups::LinksRole));
        // An unknown name would throw a ReferenceError in the binding and leave the property at
        // false.
        QVERIFY(object->property("appInfo").toBool());
        QVERIFY(object->property("logger").toBool());
        QVERIFY_NO_QML_WARNINGS(guard);
    }
};

QTEST_MAIN(TestQmlTypes)
#include "tst_qml_types.moc"
