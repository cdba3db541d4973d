// Application: the data folder and the settings files, prepared before anything reads them.

#include "application.h"

#include "Utils/data_folder_migration.h"
#include "Utils/settings_file_preparation.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/path.h"

#include <QDir>
#include <QStandardPaths>

// Hands the program's own data folder and Qt's standard one to the migration, and in a second step
// seeds and updates the ini file and tells Settings which folder belongs to each path number.
void Application::migrateDataFolder()
{
    Utils::DataFolderMigration::migrate(
        Zelcor::Utils::Path::writableDataPath(false), QStandardPaths::writableLocation(QStandardPaths::DataLocation));
}

void Application::createSettingsPaths()
{
    const QString data = Zelcor::Utils::Path::writableDataPath();
    const QString ini = data + QStringLiteral("/application_setting.ini");
    // The template is seeded first, so that migrateKeys finds a file to work on.
    Utils::SettingsFilePreparation::seedFromTemplate(data, ini, QStringLiteral(":/settings/application_setting.ini"));
    Utils::SettingsFilePreparation::migrateKeys(ini);

    using Zelcor::Setting::Settings;
    Settings::setPath(1, data);
    Settings::setPath(2, data);
    Settings::setPath(3, Zelcor::Utils::Path::confRoomAppDataPath());
    Settings::setPath(4, QCoreApplication::applicationDirPath());
}
