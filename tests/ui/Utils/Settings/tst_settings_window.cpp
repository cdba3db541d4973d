// The settings window over a model whose providers record what they are given: the page
// selector shows the active page and steps with the keys, and each generic control writes its
// item the way the item expects, without a QML warning.

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_section.h"
#include "libqml/components/settings_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recording_provider.h"
#include "scene.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fixture::RecordingProvider;
using Fixture::RecordingProviders;
using Utils::Settings::SettingsConfig;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsItemType;
using Utils::Settings::SettingsModel;
using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;

// Runs the real window over a model whose Language section holds one item for each kind of
// control. Input goes in through the window; results are read from the items, from the recording
// provider or from the model. The smart pointers are declared in the order they depend on each
// other, and cleanup() releases them in reverse.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    // Collects the QML warnings of a whole test, including those raised while the window is torn
    // down.
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<RecordingProviders> m_Providers;
    std::unique_ptr<SettingsModel> m_Model;
    // Guarded because a test may delete the window itself; the pointer is then null and the delete
    // in cleanup() does nothing.
    QPointer<QML::SettingsWindow> m_Window;
    // The items the recipe made, by text id. Building the pages again runs the recipe again and
    // overwrites the entries, so a pointer read earlier must not be used after that.
    QHash<int, SettingsItem*> m_Items;
    // Not owned here; init() fetches it again for each test.
    RecordingProvider* m_General = nullptr;

    // Sends the keys to the window, which passes them to the item with focus, so a field has to be
    // focused first. Works for Latin-1 text only, because each character is reduced by toLatin1().
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_Window.data(), character.toLatin1());
    }

    QQuickItem* item(const QString& name) const { return TestSupport::findItem(m_Window.data(), name); }

    // Searches again on each call. The QML items come and go with the page, so inside a QTRY check
    // this finds controls that appear only after the event loop has run.
    QList<QQuickItem*> visible(const QString& name) const
    {
        return TestSupport::findVisibleItems(m_Window->contentItem(), name);
    }

    // The text fields in page order: WebpopURL, the password, CallForwardingAlways.
    QQuickItem* textField(int index) const
    {
        const QList<QQuickItem*> fields = visible(QStringLiteral("settingsTextField"));
        // Null for an index past the last visible field.
        return index < fields.size() ? fields.at(index) : nullptr;
    }

private slots:
    // The order matters: the recipe must be registered before createPages() runs it, and the model
    // needs its pages before the window shows them.
    void init()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        // In place before the window is created, so warnings from loading its QML count as well.
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Providers = std::make_unique<RecordingProviders>();
        // The pointers left from the previous test belong to a model that has been destroyed.
        m_Items.clear();
        // Replaces the normal content of the Language section, which is on the General page. The
        // three text fields are told apart by their position, so changing the order of the entries
        // would break textField().
        m_Providers->setRecipe(SettingsSectionType::Language,
            [this](RecordingProvider* provider, SettingsSection* section, QObject* parent) {
                provider->texts.insert(SettingsItemTextId::WebpopURL, QStringLiteral("https://pop.example"));
                for (const auto& entry : QList<QPair<SettingsItemType::Value, SettingsItemTextId::Value>> {
                         { SettingsItemType::Switch, SettingsItemTextId::EnableTooltips },
                         { SettingsItemType::InputField, SettingsItemTextId::WebpopURL },
                         { SettingsItemType::PasswordInputField, SettingsItemTextId::NewPassword },
                         { SettingsItemType::InputField, SettingsItemTextId::CallForwardingAlways },
                         { SettingsItemType::DropDown, SettingsItemTextId::RingSignals },
                         { SettingsItemType::Button, SettingsItemTextId::ClearAllLogs },
                         { SettingsItemType::ShortcutInputField, SettingsItemTextId::HighlightCallKeySequence } })
                    m_Items.insert(entry.second, provider->addItem(section, entry.first, entry.second, parent));
                provider->choices.insert(
                    SettingsItemTextId::RingSignals, { QStringLiteral("Digital 1"), QStringLiteral("Digital 2") });
                // The second choice is the current one on purpose: a combo box that ignored the
                // value and stayed on its first entry would fail the drop-down test.
                provider->texts.insert(SettingsItemTextId::RingSignals, QStringLiteral("Digital 2"));
            });
        m_Model = std::make_unique<SettingsModel>(nullptr, nullptr);
        m_Model->createPages(SettingsConfig(), false);
        m_General = m_Providers->provider(SettingsPageType::General);
        m_Window = new QML::SettingsWindow(m_Model.get());
        m_Window->show();
        // Clicks and keys are sent to the window, so it has to be on screen before a test begins.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.data()));
    }

    void cleanup()
    {
        delete m_Window.data();
        // No event loop runs between the tests, so objects waiting for deleteLater() are destroyed
        // here, while the engine and the guard still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Comes after the window is gone, so that warnings from closing it are included, and
        // before the guard is released.
        QVERIFY_NO_QML_WARNINGS(*m_Guard);
        // The model goes before the providers its pages refer to, and the engine goes last.
        m_Model.reset();
        m_Providers.reset();
        m_Guard.reset();
        m_Engine.reset();
    }

    void theSelectorShowsAndStepsThroughThePages()
    {
        QCOMPARE(m_Window->title(), QCoreApplication::applicationName() + QStringLiteral(" - Options"));
        // No test code has activated a page: opening the window made General the active one.
        QCOMPARE(m_Model->activePageType(), SettingsPageType::General);
        QQuickItem* title = item(QStringLiteral("pageSelectorTitle"));
        QVERIFY(title && title->isVisible());
        QCOMPARE(title->property("text").toString(), QStringLiteral("General"));

        QQuickItem* button = item(QStringLiteral("pageSelectorButton"));
        QVERIFY(button);
        // The step keys are handled by the selector button, so it needs the focus before they are
        // sent.
        button->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_Window.data(), Qt::Key_Down);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::Advanced);
        // The model has changed by the time the key click returns; the title follows through QML
        // and may take a turn of the event loop.
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Advanced"));
        // Down on the last page does nothing; Up goes back.
        QTest::keyClick(m_Window.data(), Qt::Key_Down);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::Advanced);
        QTest::keyClick(m_Window.data(), Qt::Key_Up);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::General);

        // The list offers every page; picking one activates it and closes the list.
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        QQuickItem* popup = item(QStringLiteral("pageSelectorPopup"));
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(TestSupport::click(item(QStringLiteral("pageSelectorEntry7"))));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(m_Model->activePageType(), SettingsPageType::Advanced);
    }

    // Deleting the window must act like activatePage(Invalid): the provider of the shown page
    // hears false, and the model has no current page type any more.
    void closingTheWindowTellsThePages()
    {
        RecordingProvider* general = m_General;
        QCOMPARE(general->activity.last(), true);
        delete m_Window.data();
        QCOMPARE(general->activity.last(), false);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::Invalid);
    }

    // Checks both directions: the click writes to the item, and a change made on the item moves
    // the switch back.
    void aSwitchWritesOn()
    {
        SettingsItem* toggle = m_Items.value(SettingsItemTextId::EnableTooltips);
        QVERIFY(TestSupport::click(item(QStringLiteral("settingsSwitch"))));
        QTRY_VERIFY(toggle->isOn());
        // The switch follows the item.
        toggle->setOn(false);
        QTRY_VERIFY(!item(QStringLiteral("settingsSwitch"))->property("checked").toBool());
    }

    void theClearButtonWritesTheEmptyValueAtOnce()
    {
        // The first clear button belongs to the WebpopURL field. value(0) gives null for an empty
        // list, which the next check catches.
        QQuickItem* clear = visible(QStringLiteral("settingsTextFieldClearButton")).value(0);
        QVERIFY(clear);
        QVERIFY(TestSupport::click(clear));
        // Neither Return nor a loss of focus is sent, so the empty text must have been written by
        // the click alone.
        QTRY_COMPARE(m_General->texts.value(SettingsItemTextId::WebpopURL), QString());
    }

    // Keeps edited text and value apart: the edited text follows the keys, first "se" and then
    // "secret", while the value stays empty until Return.
    void aPasswordFieldWritesItsValueOnlyOnFinish()
    {
        SettingsItem* password = m_Items.value(SettingsItemTextId::NewPassword);
        QQuickItem* field = textField(1);
        QVERIFY(field);
        field->forceActiveFocus(Qt::TabFocusReason);
        typeText(QStringLiteral("se"));
        QCOMPARE(password->getEditedText(), QStringLiteral("se"));
        typeText(QStringLiteral("cret"));
        QCOMPARE(password->getEditedText(), QStringLiteral("secret"));
        QCOMPARE(password->getValue(), QString());
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        QTRY_COMPARE(password->getValue(), QStringLiteral("secret"));
    }

    void aDropDownWritesItsChoice()
    {
        QQuickItem* combo = item(QStringLiteral("settingsComboBox"));
        QVERIFY(combo);
        QTRY_COMPARE(combo->property("currentText").toString(), QStringLiteral("Digital 2"));
        // Emits the control's own signal with index 0 instead of opening the list and clicking, so
        // what is tested is the write of "Digital 1" to the item.
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0)));
        QCOMPARE(m_General->texts.value(SettingsItemTextId::RingSignals), QStringLiteral("Digital 1"));
        // A choice list that no longer holds the value selects nothing.
        m_General->choices.insert(SettingsItemTextId::RingSignals, { QStringLiteral("Moog") });
        // Changing the provider's choices notifies nobody, so the signal is sent by hand. The
        // value "Digital 1" is not in the new list, hence the index -1.
        emit m_Items.value(SettingsItemTextId::RingSignals)->valuesChanged({ QStringLiteral("Moog") });
        QTRY_COMPARE(combo->property("currentIndex").toInt(), -1);
    }

    void aButtonEmitsClicked()
    {
        QSignalSpy clicks(m_Items.value(SettingsItemTextId::ClearAllLogs), &SettingsItem::clicked);
        QVERIFY(TestSupport::click(item(QStringLiteral("settingsButton"))));
        QTRY_COMPARE(clicks.count(), 1);
    }

    // Moves the focus between two fields and asks the model for the help context each time. The
    // forwarding field has its own; the first field has none, so the page's applies.
    void theFocusedControlGivesTheHelpContext()
    {
        QQuickItem* field = textField(2);
        QVERIFY(field);
        QVERIFY(TestSupport::click(field));
        // The help context depends on the focus, so it may be read only once the field really has
        // it.
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(m_Model->activePageHelpContext(), QStringLiteral("callForwarding"));
        // A control without a help context of its own: the page's.
        QVERIFY(TestSupport::click(textField(0)));
        QTRY_VERIFY(textField(0)->hasActiveFocus());
        QCOMPARE(m_Model->activePageHelpContext(), QStringLiteral("general"));
    }

    // The link shown with an error must emit errorResetLinkClicked and not the item's ordinary
    // clicked signal.
    void anErrorResetLinkOnlyResets()
    {
        SettingsItem* field = m_Items.value(SettingsItemTextId::NewPassword);
        QSignalSpy resets(field, &SettingsItem::errorResetLinkClicked);
        QSignalSpy clicks(field, &SettingsItem::clicked);
        field->setUseErrorResetLink(true);
        field->setErrorTextId(SettingsItemTextId::PasswordUpdateFailed);
        QQuickItem* link = nullptr;
        // The assignment is inside the check so that the search is repeated on each try; the link
        // appears only after QML has reacted to the error.
        QTRY_VERIFY((link = visible(QStringLiteral("settingsErrorResetLink")).value(0)));
        QVERIFY(TestSupport::click(link));
        QTRY_COMPARE(resets.count(), 1);
        // Read after the reset has arrived, so a click signal sent along with it would have been
        // counted.
        QCOMPARE(clicks.count(), 0);
        // Without the reset link the error shows alone.
        field->setUseErrorResetLink(false);
        QTRY_VERIFY(visible(QStringLiteral("settingsErrorResetLink")).isEmpty());
        // Switching off the link leaves the error text id set, so the message has to remain.
        QVERIFY(!visible(QStringLiteral("settingsErrorText")).isEmpty());
    }

    // createPages() replaces the page the window is showing. The type must stay General, an active
    // page must exist, and the controls must be bound to the new items.
    void rebuildingThePagesKeepsTheOpenWindowOnItsPage()
    {
        m_Model->createPages(SettingsConfig(), false);
        QCOMPARE(m_Model->activePageType(), SettingsPageType::General);
        QVERIFY(m_Model->getActivePage());
        // Looked up after the rebuild, because the recipe has stored new items under the same ids.
        SettingsItem* toggle = m_Items.value(SettingsItemTextId::EnableTooltips);
        QTRY_VERIFY(item(QStringLiteral("settingsSwitch")));
        QVERIFY(TestSupport::click(item(QStringLiteral("settingsSwitch"))));
        QTRY_VERIFY(toggle->isOn());
    }

    void anItemWhoseProviderIsGoneKeepsTheWindowUsable()
    {
        // An item made by a provider that is destroyed while the item is shown.
        auto stray = std::make_unique<RecordingProvider>(SettingsPageType::General, nullptr);
        // The recipe made the item with its section as parent, so the parent leads to the section
        // that is on screen.
        auto* section = qobject_cast<SettingsSection*>(m_Items.value(SettingsItemTextId::WebpopURL)->parent());
        QVERIFY(section);
        SettingsItem* orphan
            = stray->addItem(section, SettingsItemType::InputField, SettingsItemTextId::RemoteOfficeNumber, section);
        // The section had three text fields. Waiting for the fourth makes sure the new control is
        // shown before its provider is destroyed.
        QTRY_COMPARE(visible(QStringLiteral("settingsTextField")).size(), 4);
        // The item survives this, since its parent is the section and not the provider.
        stray.reset();
        QQuickItem* field = textField(3);
        QVERIFY(TestSupport::click(field));
        typeText(QStringLiteral("123"));
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        // Typing and Return reach an item with no provider to read from or write to, so its value
        // stays empty and the window carries on.
        QCOMPARE(orphan->getValue(), QString());
        // The other controls still work.
        QVERIFY(TestSupport::click(item(QStringLiteral("settingsSwitch"))));
        QTRY_VERIFY(m_Items.value(SettingsItemTextId::EnableTooltips)->isOn());
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settings_window.moc"
