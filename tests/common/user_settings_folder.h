#pragma once
// The signed-in user's settings group in a folder of its own for the test's life; clear() starts
// each test without the values the last one stored.

#include "zelcor/setting/settings.h"

#include <QTemporaryDir>

namespace TestSupport {

class UserSettingsFolder
{
public:
    UserSettingsFolder();

    bool isValid() const { return m_Folder.isValid(); }
    void clear();
    // An accessor of the group; every accessor sees what any other stored.
    Zelcor::Setting::Settings settings() const;

private:
    QTemporaryDir m_Folder;
};

} // namespace TestSupport
