// A setting carried as text follows every stored change of its key, from itself or any other
// accessor, and announces only real changes.

#include "zelcor/setting/settings.h"
#include "zelcor/utils/settings_value_int.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
using Zelcor::Utils::SettingsValueInt;

class TestSettingsValueInt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_Folder;
    const SettingKey::UserKey m_Key { 58 };

private slots:
    void init()
    {
        m_Folder = std::make_unique<QTemporaryDir>();
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder->path());
    }

    void followsTheStoredText()
    {
        SettingsValueInt value(m_Key, false);
        QCOMPARE(value.value(), QStringLiteral("false"));
        QSignalSpy changes(&value, &SettingsValueInt::valueChanged);

        value.setValue(QStringLiteral("Ctrl+F9"));
        QCOMPARE(Settings(SettingKey::User).value(m_Key).toString(), QStringLiteral("Ctrl+F9"));
        // Another accessor's write reaches it; the same text again does not.
        Settings(SettingKey::User).setValue(m_Key, QStringLiteral("Alt+F2"));
        Settings(SettingKey::User).setValue(m_Key, QStringLiteral("Alt+F2"));
        value.setValue(QStringLiteral("Alt+F2"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("Alt+F2"));

        // A second object of the key starts from what is stored.
        SettingsValueInt other(m_Key, false);
        QCOMPARE(other.value(), QStringLiteral("Alt+F2"));
    }
};

QTEST_MAIN(TestSettingsValueInt)
#include "tst_settings_value_int.moc"
