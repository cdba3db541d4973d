#include "zelcor/contacts/icontact.h"

#include "actions/party_actions.h"

#include "zelcor/setting/settings.h"

#include <QAtomicInt>

namespace Zelcor {
namespace Contacts {
namespace {

QAtomicInt selected(0);

bool languageWantsFurigana(const QString& language)
{
    return language.startsWith(QLatin1String("ja"));
}

} // namespace

IContact::IContact(QObject* parent)
    : Actions::Source(parent)
{
    connect(this, &IContact::modified, this, &Source::actionsChanged);
}

QList<Actions::ActionData> IContact::getActions()
{
    return Actions::PartyActions::ofContact(*this);
}

QString IContact::getAddress() const
{
    const QString address = callAddress();
    return address.isEmpty() ? jid() : address;
}

void IContact::initializeFuriganaSelected(const QVariant& language)
{
    selected.storeRelease(languageWantsFurigana(language.toString()) ? 1 : 0);
}

void IContact::updateFuriganaSelected()
{
    const Setting::Settings settings(Setting::SettingKey::Application);
    const QString language = settings.value(Setting::Keys::Language, QStringLiteral("en")).toString();
    selected.storeRelease(languageWantsFurigana(language) ? 1 : 0);
}

bool IContact::furiganaSelected()
{
    return selected.loadAcquire() != 0;
}

} // namespace Contacts
} // namespace Zelcor
