#pragma once
// Prepares the application settings file before the core library reads it: seeds it from a
// deployment template and moves keys of older versions to their current names.

#include <QString>

namespace Utils {

class SettingsFilePreparation
{
public:
    // With a template file: a missing settings file becomes a writable copy of the template;
    // an existing one only takes the template's managed-defaults flag when it has none.
    static void seedFromTemplate(const QString& dataFolder, const QString& iniPath, const QString& templatePath);
    // Moves the old keys of the settings file to their new names; a file that cannot be read
    // as INI is left untouched.
    static void migrateKeys(const QString& iniPath);
};

} // namespace Utils
