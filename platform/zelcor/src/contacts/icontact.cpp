/*
 * Ties a contact to the actions offered for it and keeps the one choice, shared by all contacts,
 * of whether furigana is in use. That choice is an atomic flag set from a language value or from
 * the stored settings, and contacts compare it with the one their sort keys were built for.
 */
#include "zelcor/contacts/icontact.h"

#include "actions/party_actions.h"

#include "zelcor/setting/settings.h"

#include <QAtomicInt>
#include <QMetaMethod>

namespace Zelcor {
namespace Contacts {
namespace {

QAtomicInt selected(0);

bool languageWantsFurigana(const QString& language)
{
    // A prefix test, so that "ja" and "ja_JP" both count; it is case-sensitive.
    return language.startsWith(QLatin1String("ja"));
}

} // namespace

IContact::IContact(QObject* parent)
    : Actions::Source(parent)
{ }

void IContact::connectNotify(const QMetaMethod& signal)
{
    // Of thousands of contacts few are ever watched for their offer; only those pay for a
    // connection that turns every change into a changed offer.
    if (!m_OfferFollowsChanges && signal == QMetaMethod::fromSignal(&Actions::Source::actionsChanged)) {
        // Keeps a second watcher from adding the link again, which would announce the offer twice
        // for each change.
        m_OfferFollowsChanges = true;
        connect(this, &IContact::modified, this, &Source::actionsChanged);
    }
    Actions::Source::connectNotify(signal);
}

QList<Actions::ActionData> IContact::getActions()
{
    return Actions::PartyActions::ofContact(*this);
}

QString IContact::getAddress() const
{
    const QString address = callAddress();
    // Only a contact with no phone number, extension or URI is addressed by its JID.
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
    // No contact is touched here: each one notices the new choice when its sort keys are next
    // asked for.
    selected.storeRelease(languageWantsFurigana(language) ? 1 : 0);
}

bool IContact::furiganaSelected()
{
    return selected.loadAcquire() != 0;
}

} // namespace Contacts
} // namespace Zelcor
