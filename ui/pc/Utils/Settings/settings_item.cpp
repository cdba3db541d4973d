/*
 * Links one settings control to its provider. Reads of value, description, choices and error text
 * go to the provider each time, while states such as on, enabled and level are kept here and
 * announced when they change. Text from the user travels through setValue to the provider's
 * setText and comes back as valueChanged. A language change makes event read the provider afresh
 * and push the results out as signals. Children stay listed until their destroyed signal takes
 * them off.
 */
#include "Utils/Settings/settings_item.h"

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "Utils/Settings/settings_list_property.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"

#include <QEvent>
#include <QMetaEnum>

namespace Utils {
namespace Settings {

SettingsItem::SettingsItem(
    SettingsItemType::Value type, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_Provider(provider)
    , m_TextId(textId)
{
    // Qt does not send LanguageChange to plain objects by itself, so the refresh in event depends
    // on this subscription.
    Utils::QObjectLanguageChange::Subscribe(this);
}

PageContentProvider* SettingsItem::getProvider() const
{
    return m_Provider.data();
}

QString SettingsItem::getDescription() const
{
    return m_Provider ? m_Provider->getDescriptionText(*this, false) : QString();
}

QString SettingsItem::getErrorText() const
{
    return readErrorText(false);
}

QString SettingsItem::readErrorText(bool languageRefresh) const
{
    if (m_ErrorTextId == SettingsItemTextId::NoError || !m_Provider)
        return QString();
    return m_Provider->getErrorText(*this, languageRefresh);
}

QString SettingsItem::getValue() const
{
    return m_Provider ? m_Provider->getText(*this, false) : QString();
}

QStringList SettingsItem::getValues() const
{
    return m_Provider ? m_Provider->getValues(*this, false) : QStringList();
}

void SettingsItem::setEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    emit enabledChanged(enabled);
}

void SettingsItem::setDisabled(bool disabled)
{
    setEnabled(!disabled);
}

void SettingsItem::setReadOnly(bool readOnly)
{
    if (m_ReadOnly == readOnly)
        return;
    m_ReadOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

void SettingsItem::setValue(const QString& text)
{
    // The current value is itself read from the provider, so unchanged text never reaches setText.
    // Refused text emits nothing.
    if (getValue() == text || !m_Provider)
        return;
    if (!m_Provider->setText(*this, text))
        return;
    emitSettingsChanged();
    // The provider may have stored the text in another form (trimmed, normalised).
    emit valueChanged(getValue());
}

void SettingsItem::setEditedText(const QString& text)
{
    if (m_EditedText == text)
        return;
    m_EditedText = text;
    emit editedTextChanged();
}

void SettingsItem::setOn(bool on)
{
    if (m_On == on)
        return;
    m_On = on;
    // m_On is stored first because emitSettingsChanged reads it; listeners of settingsChanged hear
    // of the switch before those of onChanged.
    emitSettingsChanged();
    emit onChanged(on);
}

void SettingsItem::setLevel(int level)
{
    if (m_Level == level)
        return;
    m_Level = level;
    emit levelChanged(level);
}

void SettingsItem::setErrorTextId(SettingsItemTextId::Value errorTextId)
{
    // Always announced: a provider sets the same error again to show a fresh failure.
    m_ErrorTextId = errorTextId;
    emit errorTextChanged(getErrorText());
}

void SettingsItem::setValidatorRegExp(const QRegExp& validatorRegExp)
{
    if (m_ValidatorRegExp == validatorRegExp)
        return;
    m_ValidatorRegExp = validatorRegExp;
    emit validatorRegExpChanged(validatorRegExp);
}

void SettingsItem::setWaiting(bool waiting)
{
    if (m_Waiting == waiting)
        return;
    m_Waiting = waiting;
    emit waitingChanged(waiting);
}

void SettingsItem::setWidthRatio(double widthRatio)
{
    // The tolerance is relative to the smaller ratio, so it vanishes when either one is 0.
    if (qFuzzyCompare(m_WidthRatio, widthRatio))
        return;
    m_WidthRatio = widthRatio;
    emit widthRatioChanged(widthRatio);
}

void SettingsItem::setUseErrorResetLink(bool useErrorResetLink)
{
    if (m_UseErrorResetLink == useErrorResetLink)
        return;
    m_UseErrorResetLink = useErrorResetLink;
    emit useErrorResetLinkChanged(useErrorResetLink);
}

// Drops every connection from the sender to this item, not just the one that fired, so a sender
// must not rely on other links to the item afterwards.
void SettingsItem::activate()
{
    // A section's activation reaches the item through a one-shot connection.
    if (QObject* source = sender())
        disconnect(source, nullptr, this, nullptr);
    emit activated();
}

void SettingsItem::addChildItem(SettingsItem* item)
{
    m_ChildItems.append(item);
    connectChild(item);
    emit childItemsChanged();
}

void SettingsItem::addChildItemAt(SettingsItem* item, int index)
{
    // Removal comes first, so the index counts positions without the moved child: in A, B, C,
    // moving A to 2 gives B, C, A, and an index of 5 is clamped to the same place.
    m_ChildItems.removeOne(item);
    m_ChildItems.insert(qBound(0, index, m_ChildItems.size()), item);
    connectChild(item);
    emit childItemsChanged();
}

void SettingsItem::connectChild(SettingsItem* item)
{
    CHECKED_CONNECT(item, &QObject::destroyed, this, &SettingsItem::childItemDestroyed);
}

void SettingsItem::childItemDestroyed(QObject* item)
{
    // The child is only a QObject by now: compared as one, never cast down.
    for (int i = 0; i < m_ChildItems.size(); ++i) {
        if (static_cast<QObject*>(m_ChildItems.at(i)) == item) {
            m_ChildItems.removeAt(i);
            emit childItemsChanged();
            return;
        }
    }
}

void SettingsItem::removeAllChildItems()
{
    // Each deletion takes the child off the list through childItemDestroyed.
    for (int i = m_ChildItems.size() - 1; i >= 0; --i) {
        // Deleting one child may also destroy others it owns, which shortens the list by more than
        // one; the check then skips indexes that no longer exist.
        if (i < m_ChildItems.size())
            delete m_ChildItems.at(i);
    }
    if (!m_ChildItems.isEmpty())
        LOG_ERROR << "m_ChildItems.isEmpty()"
                  << " failed";
}

QQmlListProperty<SettingsItem> SettingsItem::childItemList()
{
    return readOnlyListProperty(this, &m_ChildItems);
}

// Reports to connectors for drop-downs and SwitchWithColumn items only; other types leave the text
// empty, and empty text is not sent. A SwitchWithColumn item just turned on sends "true" under the
// name of its text id.
void SettingsItem::emitSettingsChanged()
{
    QString text;
    if (m_Type == SettingsItemType::DropDown && m_Provider) {
        text = m_Provider->getText(*this, false);
        // Connectors read the language as its code, not as the name the page shows.
        if (m_TextId == SettingsItemTextId::Languages)
            text = m_Provider->getLanguageCode(text);
    } else if (m_Type == SettingsItemType::SwitchWithColumn) {
        text = m_On ? QStringLiteral("true") : QStringLiteral("false");
    }
    if (!text.isEmpty())
        emit settingsChanged(
            QString::fromLatin1(QMetaEnum::fromType<SettingsItemTextId::Value>().valueToKey(m_TextId)), text);
}

bool SettingsItem::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const PageContentProvider* provider = m_Provider.data();
        emit descriptionChanged(provider ? provider->getDescriptionText(*this, true) : QString());
        // The choices go out before the value, so a listener already has the translated list when
        // the matching text arrives.
        emit valuesChanged(provider ? provider->getValues(*this, true) : QStringList());
        emit valueChanged(provider ? provider->getText(*this, true) : QString());
        emit errorTextChanged(readErrorText(true));
    }
    return QObject::event(event);
}

} // namespace Settings
} // namespace Utils
