/*
 * Puts the program's C++ classes and enumerations into Qt's process-wide QML type registry, under
 * one module name and version. A flag lets only the first call of registerQmlTypes() through; the
 * creatable types, the uncreatable ones and the singletons then follow. Most uncreatable types go
 * through the registerUncreatable template, which picks the Qt call that fits the type. Singletons
 * are registered with a factory function, so no such object exists until a QML engine asks for it.
 * The registration has to come before an engine loads a document that imports the module.
 */
#include "libqml/qml_types.h"

#include "Models/Chat/message_model.h"
#include "Models/creation_ui_modes.h"
#include "Models/field_data.h"
#include "Models/left_pane_buttons_model.h"
#include "Models/tabbed_communications_model.h"
#include "Providers/menu_action_id.h"
#include "Providers/provider_configuration.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsWindow/comms_ui_defs.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "Utils/CommsWindow/tab_data.h"
#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_item_type.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Settings/settings_section_type.h"
#include "Utils/url_loader.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/components/communication_notification.h"
#include "libqml/items/centered_flow.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/items/futureimage.h"
#include "libqml/items/menu_bar_menus.h"
#include "libqml/items/outside_item_pressarea.h"
#include "libqml/items/qml_application_adapter.h"
#include "libqml/items/qml_clipboard_adapter.h"
#include "libqml/items/qml_logger.h"
#include "libqml/items/qml_tooltip.h"
#include "libqml/items/space_remover_reg_exp_validator.h"
#include "libqml/items/text_selection_focus_item.h"
#include "libqml/items/videoitem.h"
#include "libqml/items/viewshareorsk.h"
#include "libqml/items/voicemail_video.h"
#include "libqml/utils/qml_helper.h"
#include "libqml/window/qml_window.h"
#include "orsk/scraping_object.h"
#include "orsk/window_information_object.h"
#include "zelcor/actions/action.h"
#include "zelcor/api_provider/connector_data.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/chat_types.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/history_link_items.h"
#include "zelcor/controllers/morv_location.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/data/message_interface.h"
#include "zelcor/login_handler.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/chat_rooms_model.h"
#include "zelcor/models/groups.h"
#include "zelcor/models/idp_list_model.h"
#include "zelcor/models/timeline_entry.h"
#include "zelcor/models/timeline_entry_voice_mail.h"
#include "zelcor/models/timeline_filter.h"
#include "zelcor/models/web_button_groups.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/qv_smart_card.h"
#include "zelcor/services/presence_rules_handler.h"
#include "zelcor/services/web_button_link.h"
#include "zelcor/sessions/live_meeting.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/contact_card_modes.h"
#include "zelcor/utils/settings_value_bool.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QXmppLogger.h>
#include <QtQml>

#include <type_traits>

namespace {

// Name and version are shared by all registrations below, so a document reaches everything with
// the single line "import Quorvel 2.0". A type registered under a higher minor version would stay
// invisible to documents with that import.
const char* const uri = "Quorvel";
constexpr int majorVersion = 2;
constexpr int minorVersion = 0;

// One flag for the process rather than one per engine, because the QML type registry is itself
// shared by all engines.
bool registered = false;

// QML reads most uncreatable types only for their enumerators; enumeration holders without a
// QObject base are registered by their meta-object.
template <typename T> void registerUncreatable(const char* qmlName, const QString& reason = QString())
{
    // The text is what the engine reports when a document tries to create the type. Without a
    // reason it is built from the QML name: "QMenu" gives "QMenu cannot be created from QML".
    const QString text
        = reason.isEmpty() ? QString::fromLatin1(qmlName) + QStringLiteral(" cannot be created from QML") : reason;
    // Decided at compile time, and the branch not taken is not instantiated for that T. The test
    // needs the complete class, so a forward declaration is not enough and the header of each
    // registered type must be included above.
    if constexpr (std::is_base_of<QObject, T>::value)
        qmlRegisterUncreatableType<T>(uri, majorVersion, minorVersion, qmlName, text);
    else
        qmlRegisterUncreatableMetaObject(T::staticMetaObject, uri, majorVersion, minorVersion, qmlName, text);
}

// The engine itself makes objects of these types when a document names them, so each needs a
// constructor that can be called without arguments. The string is the name documents use: the C++
// class can be renamed freely, but a change to the string breaks every document that uses it.
void registerCreatableTypes()
{
    qmlRegisterType<QML::QmlToolTip>(uri, majorVersion, minorVersion, "ToolTip");
    qmlRegisterType<DeclarativeDragArea>(uri, majorVersion, minorVersion, "DragArea");
    qmlRegisterType<CenteredFlow>(uri, majorVersion, minorVersion, "CenteredFlow");
    qmlRegisterType<QmlClipboardAdapter>(uri, majorVersion, minorVersion, "QmlClipboardAdapter");
    // Qt Multimedia has a type named Video as well. A document that needs both modules can keep
    // them apart with an "import ... as" qualifier.
    qmlRegisterType<QML::VideoItem>(uri, majorVersion, minorVersion, "Video");
    qmlRegisterType<QML::ViewShareOrsk>(uri, majorVersion, minorVersion, "ViewShareOrsk");
    // A location of the anywhere service that belongs to no list yet.
    qmlRegisterType<Zelcor::Controllers::MorvLocation>(uri, majorVersion, minorVersion, "Location");
    // Each such element in a document also creates its own FullScreenVideoWindow in the
    // constructor, and takes it along when it is destroyed.
    qmlRegisterType<QML::FullScreenVideo>(uri, majorVersion, minorVersion, "FullScreenVideo");
    qmlRegisterType<FutureImage>(uri, majorVersion, minorVersion, "FutureImage");
    qmlRegisterType<TextSelectionFocusItem>(uri, majorVersion, minorVersion, "TextSelectionFocusItem");
    qmlRegisterType<QML::OutsideItemPressArea>(uri, majorVersion, minorVersion, "OutsideItemPressArea");
    qmlRegisterType<SpaceRemoverRegExpValidator>(uri, majorVersion, minorVersion, "SpaceRemoverRegExpValidator");
    qmlRegisterType<QML::Window>(uri, majorVersion, minorVersion, "QmlWindow");
}

// Documents cannot write these types as elements, but they can still read their enumerators, and
// for the QObject classes declare properties of the type and use objects that C++ hands over. A
// new class belongs here, not among the creatable types, when its objects come only from C++.
void registerUncreatableTypes()
{
    registerUncreatable<QXmppLogger>("QXmppLogger");
    registerUncreatable<Zelcor::MediaEngine::CallBasePtr>("Call");
    registerUncreatable<QML::ConfigXML>("ConfigXML");
    // The reason given here replaces the default one, which would read "UrlLoader cannot be
    // created from QML", without the word "object". The other explicit reasons below work the same
    // way.
    registerUncreatable<Utils::UrlLoader>("UrlLoader", QStringLiteral("UrlLoader object cannot be created from QML"));
    registerUncreatable<Models::LeftPaneButtonsModel>("LeftPaneButtonsModel");
    // Qt's own classes are registered too, so that documents can name them as types. This one is
    // abstract and could not be created by an engine in any case.
    registerUncreatable<QAbstractItemModel>("QAbstractItemModel");
    registerUncreatable<QMenu>("QMenu");
    registerUncreatable<QML::QmlHelper>("QmlHelper");
    registerUncreatable<Zelcor::Actions::Action>("Action");
    // The QML name can differ from the class name: PresenceData is "Presence" here, as FTAdapter
    // is "FileTransfer" and Groups is "GroupsModel" below. When looking for the uses of a class in
    // documents, search for the string.
    registerUncreatable<Zelcor::Presence::PresenceData>("Presence");
    registerUncreatable<Zelcor::ApiProvider::ConnectorData>("ConnectorData");
    registerUncreatable<Zelcor::Webcollab::WebcollabNew>("WebcollabNew");
    registerUncreatable<Zelcor::Controllers::CommunicationSession>("CommunicationSession");
    registerUncreatable<Zelcor::Data::CommsSessionParticipant>("CommsSessionParticipant");
    registerUncreatable<Zelcor::LoginHandler>("LoginHandler");
    registerUncreatable<Zelcor::Models::TimelineEntry>("TimelineEntry");
    registerUncreatable<Zelcor::Models::IdPListModel>("IdPListModel");
    registerUncreatable<Zelcor::Contacts::IContact>("Contact");
    registerUncreatable<Models::Chat::MessageModel>("MessageModel");
    registerUncreatable<Zelcor::Data::FTAdapter>("FileTransfer");
    registerUncreatable<Zelcor::Sessions::SubSession>("SubSession");
    registerUncreatable<Zelcor::Models::ChatModel>("ChatModel");
    registerUncreatable<Zelcor::Data::Message::Interface>("Message");
    // Presence states and durations are compared by name (IMPState.Available).
    registerUncreatable<Zelcor::Presence::PresenceDuration>("PresenceDuration");
    registerUncreatable<Zelcor::Presence::PresenceState>("IMPState");
    registerUncreatable<Zelcor::Models::Groups>("GroupsModel");
    registerUncreatable<Zelcor::Controllers::SecurityClassificationController>("SecurityClassificationController");
    registerUncreatable<Zelcor::Models::ChatRoomsModel>("ChatRoomsModel");
    registerUncreatable<Zelcor::Data::CommsSessionParticipant>("CommsSessionParticipant");
    // FullScreenVideo's entry property is a plain QObject pointer, but its setter casts to this
    // class; an object of any other type counts as no entry.
    registerUncreatable<Zelcor::Models::TimelineEntryVoiceMail>("TimelineEntryVoiceMail");
    // The history view's tabs name their filters (TimelineFilter.Call, TimelineFilter.VoiceMail).
    registerUncreatable<Zelcor::Models::TimelineFilter>("TimelineFilter");
    // Qt's function is called directly with the meta-object here. That form also works for a
    // namespace with a meta-object, which could not be a template argument of the helper.
    qmlRegisterUncreatableMetaObject(Zelcor::Contacts::Properties::staticMetaObject, uri, majorVersion, minorVersion,
        "ContactProperties", QStringLiteral("ContactProperties cannot be created from QML"));
    registerUncreatable<Zelcor::Models::WebButtonGroups>("WebGroupsModel");
    registerUncreatable<Zelcor::Services::WebButtonLink>("WebButtonLink");
    registerUncreatable<Zelcor::Services::PresenceRulesHandler>("PresenceRulesHandler");
    // A chat's history links are named by their age (HistoryLinkItems.LastWeek).
    qmlRegisterUncreatableMetaObject(Zelcor::Controllers::HistoryLinkItems::staticMetaObject, uri, majorVersion,
        minorVersion, "HistoryLinkItems", QStringLiteral("HistoryLinkItems cannot be created from QML"));
    // The meeting guest's windows compare close codes, error codes and participant types by name.
    qmlRegisterUncreatableMetaObject(Zelcor::Sessions::LiveMeeting::staticMetaObject, uri, majorVersion, minorVersion,
        "LiveMeeting", QStringLiteral("LiveMeeting cannot be created from QML"));
    registerUncreatable<Zelcor::Sessions::LiveMeetingSession>("LiveMeetingSession");
    registerUncreatable<Zelcor::Sessions::LiveMeetingParticipant>("LiveMeetingParticipant");
    registerUncreatable<OrskClient::ScrapingObject>("ScrapingObject");
    // "windowInformation" is no valid QML type name (type names begin with a capital), so QML
    // knows the window information objects only as object values.
    qRegisterMetaType<OrskClient::WindowInformationObject*>("OrskClient::WindowInformationObject*");
    registerUncreatable<Zelcor::Utils::SettingsValueBool>("SettingsValueBool");
    registerUncreatable<Utils::CommsUIDefs>("CommsUIDefs");
    // The meeting-room documents name the sizes of their table (SizeHelper.MediumMargin).
    registerUncreatable<Utils::ConferenceRoomSizeHelper>(
        "SizeHelper", QStringLiteral("ConferenceRoomSizeHelper cannot be created from QML"));
    // A session's page compares its guest's approval state by name (RoomApprovalState.Connected).
    qmlRegisterUncreatableMetaObject(Zelcor::Controllers::RoomApprovalState::staticMetaObject, uri, majorVersion,
        minorVersion, "RoomApprovalState", QStringLiteral("RoomApprovalState cannot be created from QML"));
    // Registers the enumeration as a value type, apart from its enumerators' names above, so that
    // it can travel in a QVariant or a queued signal. The string is the name by which the
    // meta-object system looks the type up, so it must match the fully qualified spelling.
    qRegisterMetaType<Zelcor::Controllers::RoomApprovalState::State>("Zelcor::Controllers::RoomApprovalState::State");
    // The tab strip reads the item types and hands tabs back to the model.
    registerUncreatable<Models::TabbedCommunicationsModel>("TabbedCommunicationsModel");
    registerUncreatable<Utils::TabData>("TabData");
    registerUncreatable<Models::FieldData>("FieldData");
    registerUncreatable<Zelcor::Utils::ContactCardModes>("ContactCardModes");
    registerUncreatable<QML::CommunicationNotification>(
        "CommsNotification", QStringLiteral("CommunicationNotification cannot be created from QML"));
    registerUncreatable<Utils::MenuBarHandler>(
        "MenuBarHandler", QStringLiteral("MenuBarHandler object cannot be created from QML"));
    registerUncreatable<Utils::MenuBar::WindowContext>("WindowContext");
    // The module has one flat list of names, so the Utils::MenuBar scope is carried by a prefix:
    // MenuId becomes "MenuBarMenuId". It also keeps "MenuBarActionId" distinct from the
    // "MenuActionId" registered further down.
    registerUncreatable<Utils::MenuBar::MenuId>(
        "MenuBarMenuId", QStringLiteral("MenuId helper object cannot be created from QML"));
    registerUncreatable<Utils::MenuBar::ActionId>(
        "MenuBarActionId", QStringLiteral("ActionId helper object cannot be created from QML"));
    registerUncreatable<Utils::MenuBar::TextId>(
        "MenuBarTextId", QStringLiteral("TextId helper object cannot be created from QML"));
    registerUncreatable<Utils::Actions::CommunicationsWindowMenuActions>("CommunicationsWindowMenuActions");
    // The class registered above gives documents the names; this makes the enumeration itself
    // known as a value type under its qualified name.
    qRegisterMetaType<Utils::Actions::CommunicationsWindowMenuActions::ActionType>(
        "Utils::Actions::CommunicationsWindowMenuActions::ActionType");
    registerUncreatable<Utils::Menu::MenuItem>("MenuItem");
    registerUncreatable<Utils::Menu::MenuModel>("MenuModel");
    registerUncreatable<Utils::Menu::ItemType>("ItemType");
    // The meta-object is that of Providers as a whole, so every enumeration it declares to Qt is
    // reached through the QML name "MenuActionId".
    qmlRegisterUncreatableMetaObject(Providers::staticMetaObject, uri, majorVersion, minorVersion, "MenuActionId",
        QStringLiteral("MenuActionId cannot be created from QML"));
    registerUncreatable<Utils::Settings::SettingsPageType>("SettingsPageType");
    registerUncreatable<Utils::Settings::SettingsSectionType>("SettingsSectionType");
    registerUncreatable<Utils::Settings::SettingsItemTextId>("SettingsItemTextId");
    registerUncreatable<Utils::Settings::SettingsItemType>("SettingsItemType");
    registerUncreatable<Utils::Settings::SettingsItem>("SettingsItem");
    registerUncreatable<Utils::Settings::SettingsSection>("SettingsSection");
    // The sign-in window compares the smart-card reader's state by name (QVSmartCard.QVCARD_IN).
    registerUncreatable<Zelcor::QVSmartCard>("QVSmartCard");
    // The "New..." tab: its pages compare modes by name (CreationUiModes.NewChat).
    qRegisterMetaType<Models::CreationUiModes::Mode>("Models::CreationUiModes::Mode");
    // The Mode enumeration is registered as a value type just before; this line adds the names
    // that documents compare it with.
    registerUncreatable<Models::CreationUiModes>("CreationUiModes");
    registerUncreatable<Utils::CreationUiData>("CreationUiData");
    registerUncreatable<QML::LogsUploaderDialog>("LogsUploaderDialog");
    registerUncreatable<QML::ConferenceRoom::ConferenceRoomAdminUi>("ConferenceRoomAdminUi");
    registerUncreatable<Zelcor::Utils::ConferenceRoomHelper>("ConferenceRoomHelper");
}

} // namespace

// Called by an engine when a document first uses the singleton, once for each engine. It has to
// return a new object each time: the engine deletes what it gets, so an object shared by two
// engines would be deleted twice. Neither argument is needed to build it.
QObject* createLoggerSingleton(QQmlEngine*, QJSEngine*)
{
    return new QML::Logger;
}

// The same contract as for the logger: each engine gets, and later deletes, an object of its own.
QObject* createMenuBarMenusSingleton(QQmlEngine*, QJSEngine*)
{
    return new QML::MenuBarMenus;
}

// With several engines there are several adapters, so state kept in one of them is not seen by
// documents of another engine.
QObject* createAppInfoSingleton(QQmlEngine*, QJSEngine*)
{
    return new QML::ApplicationAdapter;
}

void registerQmlTypes()
{
    // A repeated call must stop here, or every type would be entered in the registry a second
    // time.
    if (registered)
        return;
    registered = true;
    registerCreatableTypes();
    registerUncreatableTypes();
    // Documents use a singleton by its name without creating it, as in AppInfo followed by a
    // property. The template argument must name the class the factory really returns: the
    // factory's return type is only QObject*, so the compiler cannot notice a mismatch.
    qmlRegisterSingletonType<QML::ApplicationAdapter>(
        uri, majorVersion, minorVersion, "AppInfo", createAppInfoSingleton);
    qmlRegisterSingletonType<QML::Logger>(uri, majorVersion, minorVersion, "Logger", createLoggerSingleton);
    // The factory is passed as a function pointer and is not called here, so registering builds no
    // menus.
    qmlRegisterSingletonType<QML::MenuBarMenus>(
        uri, majorVersion, minorVersion, "MenuBarMenus", createMenuBarMenusSingleton);
}
