// A settings item reads everything from its provider and offers every typed value to it: what
// the provider refuses is never announced, what it stores in another form is announced in that
// form, and values connectors read are exported after each accepted change.

#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/preferences_watcher.h"
#include "recording_provider.h"
#include "zelcor/setting/settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fixture::RecordingProvider;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsItemType;
using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSection;
using Utils::Settings::SettingsSectionType;

// Needed so that a Policy can be a column of test data, which Qt Test stores by meta type. It must
// stand at global scope and before the first use.
Q_DECLARE_METATYPE(RecordingProvider::Policy)

class TestSettingsItem : public QObject
{
    Q_OBJECT

private:
    // Declared before the section and so destroyed after it, the same order that cleanup() uses.
    std::unique_ptr<RecordingProvider> m_Provider;
    std::unique_ptr<SettingsSection> m_Section;

    // Makes an item through the provider and adds it to the section. The item does not die with
    // the provider: anItemOutlivingItsProviderStaysUsable resets the provider and goes on using
    // the item.
    SettingsItem* item(SettingsItemType::Value type, SettingsItemTextId::Value textId)
    {
        return m_Provider->addItem(m_Section.get(), type, textId, m_Section.get());
    }

private slots:
    void init()
    {
        // A new provider and section for each test, so call counts, policy and stored texts do not
        // carry over.
        m_Provider = std::make_unique<RecordingProvider>(SettingsPageType::General, nullptr);
        m_Section = std::make_unique<SettingsSection>(SettingsSectionType::Language, nullptr);
    }

    void cleanup()
    {
        // The section and its items go while their provider still exists.
        m_Section.reset();
        m_Provider.reset();
    }

    // One row for each kind of answer: `announced` lists the values sent by valueChanged, and
    // `exported` is the name and value of the single settingsChanged signal, or empty if none is
    // expected.
    void valueWritesFollowTheProvidersAnswer_data()
    {
        // The enums travel as int, which needs no meta type of its own, and are cast back in the
        // test.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("textId");
        QTest::addColumn<RecordingProvider::Policy>("policy");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QStringList>("exported");

        const int field = SettingsItemType::InputField;
        const int dropDown = SettingsItemType::DropDown;
        // The refusal still counts as one call to the provider, but the item emits nothing.
        QTest::newRow("refused value: nothing")
            << field << int(SettingsItemTextId::WebpopURL) << RecordingProvider::Policy::Refuse << "https://pop"
            << QStringList() << QStringList();
        // "  42  " is announced as "42", the form the provider stored. Nothing is exported
        // although the value was accepted, as this is a plain input field.
        QTest::newRow("trimmed value: the trimmed text")
            << field << int(SettingsItemTextId::WebpopURL) << RecordingProvider::Policy::Trim << "  42  "
            << QStringList { "42" } << QStringList();
        // An accepted drop-down choice is exported under the name of its text id, with the text as
        // shown.
        QTest::newRow("drop-down choice: exported as shown")
            << dropDown << int(SettingsItemTextId::RingSignals) << RecordingProvider::Policy::Accept << "Digital 1"
            << QStringList { "Digital 1" } << QStringList { "RingSignals", "Digital 1" };
        // The same choice takes two forms: valueChanged carries "Deutsch" for display, while the
        // export carries "de".
        QTest::newRow("language: exported as its code")
            << dropDown << int(SettingsItemTextId::Languages) << RecordingProvider::Policy::Accept << "Deutsch"
            << QStringList { "Deutsch" } << QStringList { "Languages", "de" };
        QTest::newRow("refused drop-down choice: not exported")
            << dropDown << int(SettingsItemTextId::RingSignals) << RecordingProvider::Policy::Refuse << "Digital 1"
            << QStringList() << QStringList();
    }

    void valueWritesFollowTheProvidersAnswer()
    {
        QFETCH(int, type);
        QFETCH(int, textId);
        QFETCH(RecordingProvider::Policy, policy);
        QFETCH(QString, typed);
        QFETCH(QStringList, announced);
        QFETCH(QStringList, exported);

        m_Provider->policy = policy;
        SettingsItem* written
            = item(static_cast<SettingsItemType::Value>(type), static_cast<SettingsItemTextId::Value>(textId));
        // The spies are made after the item, so signals from building it are not counted.
        QSignalSpy values(written, &SettingsItem::valueChanged);
        QSignalSpy exports(written, &SettingsItem::settingsChanged);

        written->setValue(typed);

        // The value is offered once whatever the provider answers; the policy affects just what
        // follows.
        QCOMPARE(m_Provider->setTextCalls, 1);
        QStringList seen;
        for (const QList<QVariant>& signal : values)
            seen << signal.at(0).toString();
        QCOMPARE(seen, announced);
        // A filled `exported` list describes one signal with two arguments, hence a count of 1 and
        // not the size of the list.
        QCOMPARE(exports.count(), exported.isEmpty() ? 0 : 1);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        if (!exported.isEmpty())
            QCOMPARE((QStringList { exports.at(0).at(0).toString(), exports.at(0).at(1).toString() }), exported);
    }

    void theCurrentValueIsNotWrittenAgain()
    {
        // Set before the item is made, so the text written below is already the item's current
        // value.
        m_Provider->texts.insert(SettingsItemTextId::WebpopURL, QStringLiteral("https://pop"));
        SettingsItem* field = item(SettingsItemType::InputField, SettingsItemTextId::WebpopURL);
        QSignalSpy values(field, &SettingsItem::valueChanged);
        field->setValue(QStringLiteral("https://pop"));
        // The item itself stops the write: the provider is not even asked.
        QCOMPARE(m_Provider->setTextCalls, 0);
        QCOMPARE(values.count(), 0);
    }

    void switchesExportOnlyWithAColumn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("exported");
        QTest::newRow("switch") << int(SettingsItemType::Switch) << QStringList();
        QTest::newRow("check box") << int(SettingsItemType::Checkbox) << QStringList();
        // Three calls below, on, on and off, give two exports, since the repeated on is no change.
        QTest::newRow("switch with column")
            << int(SettingsItemType::SwitchWithColumn) << QStringList { "true", "false" };
    }

    void switchesExportOnlyWithAColumn()
    {
        QFETCH(int, type);
        QFETCH(QStringList, exported);
        SettingsItem* toggle = item(static_cast<SettingsItemType::Value>(type), SettingsItemTextId::EnableBasicLogging);
        QSignalSpy changes(toggle, &SettingsItem::onChanged);
        QSignalSpy exports(toggle, &SettingsItem::settingsChanged);
        toggle->setOn(true);
        toggle->setOn(true);
        toggle->setOn(false);
        // Off to on counts, on to on does not, on to off counts: two changes from three calls.
        QCOMPARE(changes.count(), 2);
        QStringList seen;
        for (const QList<QVariant>& signal : exports) {
            // The export names the setting by its text id, written as text.
            QCOMPARE(signal.at(0).toString(), QStringLiteral("EnableBasicLogging"));
            seen << signal.at(1).toString();
        }
        // The plain switch and the check box expect an empty list: they change twice as well but
        // export nothing.
        QCOMPARE(seen, exported);
    }

    void errorTextIsAnnouncedOnEverySet()
    {
        SettingsItem* toggle = item(SettingsItemType::Switch, SettingsItemTextId::DoNotDisturb);
        QSignalSpy errors(toggle, &SettingsItem::errorTextChanged);
        toggle->setErrorTextId(SettingsItemTextId::DoNotDisturbError);
        // The item holds just the id. The text comes from the provider, which here answers "Error"
        // and the number.
        QCOMPARE(toggle->getErrorText(), QStringLiteral("Error %1").arg(int(SettingsItemTextId::DoNotDisturbError)));
        toggle->setErrorTextId(SettingsItemTextId::NoError);
        toggle->setErrorTextId(SettingsItemTextId::NoError);
        // Unlike values and switches, a repeated error id is announced too: one error and twice
        // NoError make three signals, the last two with empty text.
        QCOMPARE(errors.count(), 3);
        QCOMPARE(errors.at(1).at(0).toString(), QString());
        QCOMPARE(errors.at(2).at(0).toString(), QString());
    }

    void anItemOutlivingItsProviderStaysUsable()
    {
        SettingsItem* field = item(SettingsItemType::InputField, SettingsItemTextId::WebpopURL);
        // Set while the provider is there, so the empty error text below is due to the missing
        // provider and not to a missing error.
        field->setErrorTextId(SettingsItemTextId::WebpopError);
        // From here on the item has nobody to ask for texts, so its reads must give empty results.
        m_Provider.reset();
        QSignalSpy values(field, &SettingsItem::valueChanged);
        QSignalSpy changes(field, &SettingsItem::onChanged);
        QCOMPARE(field->getDescription(), QString());
        QCOMPARE(field->getValue(), QString());
        QCOMPARE(field->getErrorText(), QString());
        QCOMPARE(field->getValues(), QStringList());
        field->setValue(QStringLiteral("typed"));
        // With no provider to accept it, a typed value is not announced.
        QCOMPARE(values.count(), 0);
        field->setOn(true);
        // The on state can still change without a provider, and the change is announced.
        QCOMPARE(changes.count(), 1);
    }

    void languageChangeReadsEverythingAgain()
    {
        SettingsItem* dropDown = item(SettingsItemType::DropDown, SettingsItemTextId::RingSignals);
        // Building the item may already have asked for values; clearing the list leaves just what
        // the language change causes.
        m_Provider->refreshFlags.clear();
        QSignalSpy descriptions(dropDown, &SettingsItem::descriptionChanged);
        QSignalSpy values(dropDown, &SettingsItem::valuesChanged);
        QSignalSpy value(dropDown, &SettingsItem::valueChanged);
        QSignalSpy errors(dropDown, &SettingsItem::errorTextChanged);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns, so the event can live on the stack and the
        // counts can be read at once.
        QCoreApplication::sendEvent(dropDown, &change);
        QCOMPARE(descriptions.count(), 1);
        QCOMPARE(values.count(), 1);
        QCOMPARE(value.count(), 1);
        QCOMPARE(errors.count(), 1);
        // Exactly one refresh request, with the flag set to true.
        QCOMPARE(m_Provider->refreshFlags, QList<bool> { true });
    }

    void childListsMoveAndForget()
    {
        SettingsItem* group = item(SettingsItemType::RadioButtonGroup, SettingsItemTextId::WhenAMessageArrives);
        // Made directly and not through the provider's addItem(), so the two buttons are not in
        // the group's list until addChildItem() puts them there.
        auto* first = new SettingsItem(
            SettingsItemType::RadioButton, m_Provider.get(), SettingsItemTextId::UseUnifiedMessaging, group);
        auto* second = new SettingsItem(SettingsItemType::RadioButton, m_Provider.get(),
            SettingsItemTextId::UsePhoneMessageWaitingIndicator, group);
        group->addChildItem(first);
        group->addChildItem(second);
        // The item is already in the list, so this moves it and adds no second entry: first,
        // second becomes second, first.
        group->addChildItemAt(second, 0);
        QCOMPARE(group->getChildItems(), (QList<SettingsItem*> { second, first }));
        // Beyond the end: at the end.
        group->addChildItemAt(second, 9);
        // Index 9 lies past a list of two. The item leaves position 0 and ends up last, giving
        // first, second again.
        QCOMPARE(group->getChildItems(), (QList<SettingsItem*> { first, second }));
        // addChildItem does not check for duplicates.
        group->addChildItem(first);
        // The list is now first, second, first.
        QCOMPARE(group->getChildItems().size(), 3);

        QSignalSpy changes(group, &SettingsItem::childItemsChanged);
        group->removeAllChildItems();
        QVERIFY(group->getChildItems().isEmpty());
        // The signal comes once for each entry removed, the repeated one included, so three
        // entries give three signals.
        QCOMPARE(changes.count(), 3);
    }

    void activationThroughASectionRunsOnce()
    {
        auto* column = item(SettingsItemType::Column, SettingsItemTextId::CallForwarding);
        // The field is a child of the column and not a direct item of the section, so the
        // activation has to find it below the top level.
        SettingsItem* nested = m_Provider->addItem(
            m_Section.get(), SettingsItemType::InputField, SettingsItemTextId::CallForwardingAlways, column, column);
        QSignalSpy activations(nested, &SettingsItem::activated);
        QSignalSpy sectionActivations(m_Section.get(), &SettingsSection::activated);
        m_Section->activate(SettingsItemTextId::CallForwardingAlways);
        // Polled, because the signals need not have been sent by the time activate() returns.
        QTRY_COMPARE(sectionActivations.count(), 1);
        QTRY_COMPARE(activations.count(), 1);
        // A second activation for another id reaches only the section.
        m_Section->activate(SettingsItemTextId::DoNotDisturb);
        QTRY_COMPARE(sectionActivations.count(), 2);
        // Lets events still waiting be delivered first, so a wrong second activation of the field
        // would show in the next check.
        QCoreApplication::processEvents();
        QCOMPARE(activations.count(), 1);
    }

    // A burst of stores from one handler reaches the rest of the program as one change.
    void tenWritesInOneHandlerGiveOnePreferencesChange()
    {
        QTemporaryDir folder;
        // Sends the user settings to the temporary folder. This must come before the ten writes,
        // or they would land in whatever folder was set earlier.
        Zelcor::Setting::Settings::setPath(Zelcor::Setting::SettingKey::User, folder.path());
        // The test owns the watcher. As it is declared after the folder, it is destroyed before
        // the folder is removed.
        std::unique_ptr<Preferences::Watcher> watcher(Preferences::Watcher::Instance(nullptr));
        QSignalSpy preferences(watcher.get(), &Preferences::Watcher::preferencesChanged);
        // The provider's handler writes each accepted text under a key of its own: text ids 40 to
        // 49 give the keys 9040 to 9049, so ten different keys change.
        m_Provider->onStore = [](int textId, const QString& text) {
            Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                .setValue(Zelcor::Setting::SettingKey::UserKey(9000 + textId), text);
        };
        QList<SettingsItem*> fields;
        // The ids are taken by number because the test needs ten different ones and not particular
        // settings.
        for (int i = 0; i < 10; ++i)
            fields << item(SettingsItemType::InputField, static_cast<SettingsItemTextId::Value>(40 + i));
        // The writes run together inside one event-loop callback. Capturing `fields` by reference
        // works because the loop runs in QTRY_COMPARE below, while the list is still in scope.
        QTimer::singleShot(0, this, [&fields]() {
            for (SettingsItem* field : fields)
                field->setValue(QStringLiteral("value %1").arg(field->getTextId()));
        });
        QTRY_COMPARE(preferences.count(), 1);
        // A second signal could still be queued after the first has arrived, so pending events are
        // run before the count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(preferences.count(), 1);
        // All ten values did reach the provider, so the single signal comes from merging the
        // changes and not from lost writes.
        QCOMPARE(m_Provider->setTextCalls, 10);
    }
};

QTEST_MAIN(TestSettingsItem)
#include "tst_settings_item.moc"
