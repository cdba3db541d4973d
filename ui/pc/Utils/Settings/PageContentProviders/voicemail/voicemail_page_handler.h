#pragma once
// The Voicemail page: the voice-messaging service the server keeps for the user, every option
// bound to the session's voicemail settings object. The provider keeps no value of its own.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"

#include <QHash>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Services {
class VoicemailSettingsHandler;
}
} // namespace Zelcor

namespace Utils {

class SessionStateWatcherEnabler;

namespace Settings {

class VoicemailPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit VoicemailPageHandler(QObject* parent);
    ~VoicemailPageHandler() override;

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

public slots:
    void pageActiveChanged(bool active) override;

private:
    using BoolGetter = bool (Zelcor::Services::VoicemailSettingsHandler::*)() const;
    using BoolSetter = void (Zelcor::Services::VoicemailSettingsHandler::*)(bool);

    // Binds a switch, check box or radio button to a boolean property (or, opposite, to its
    // negation).
    void bindBool(SettingsItem* item, const char* property, BoolGetter getter, BoolSetter setter, BoolSetter changed,
        bool opposite);
    void addVoicemailSettingsToItem(SettingsItem* root);
    void addServiceOffLabel(SettingsItem* parent);

    QPointer<Zelcor::Services::VoicemailSettingsHandler> m_VoicemailSettingsHandler;
    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    // The value last asked of the object per property, until the object announces the answer.
    QHash<QString, bool> m_Requested;
};

} // namespace Settings
} // namespace Utils
