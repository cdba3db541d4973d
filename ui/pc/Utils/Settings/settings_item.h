#pragma once
// One node of a settings page: a switch, a field, a drop-down, a group of children... The item
// stores no value of its own: description, value, choices and error text come from the page
// content provider on every read, and a value the user enters is offered to the provider, which
// accepts or refuses it. The item keeps only the presentation states its provider sets.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_item_type.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QRegExp>
#include <QStringList>
#include <QUrl>

namespace Utils {
namespace Settings {

class PageContentProvider;

class SettingsItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Utils::Settings::SettingsItemType::Value type READ getType CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString description READ getDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString errorText READ getErrorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString value READ getValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString editedText READ getEditedText WRITE setEditedText NOTIFY editedTextChanged)
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)
    Q_PROPERTY(QStringList values READ getValues NOTIFY valuesChanged)
    Q_PROPERTY(QQmlListProperty<Utils::Settings::SettingsItem> childItems READ childItemList NOTIFY childItemsChanged)
    Q_PROPERTY(int level READ getLevel NOTIFY levelChanged)
    Q_PROPERTY(QRegExp validatorRegExp READ getValidatorRegExp NOTIFY validatorRegExpChanged)
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)
    Q_PROPERTY(double widthRatio READ getWidthRatio NOTIFY widthRatioChanged)
    Q_PROPERTY(bool useErrorResetLink READ getUseErrorResetLink NOTIFY useErrorResetLinkChanged)
    Q_PROPERTY(Utils::Settings::SettingsItemTextId::Value textId READ getTextId CONSTANT)
public:
    SettingsItem(
        SettingsItemType::Value type, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    SettingsItemType::Value getType() const { return m_Type; }
    SettingsItemTextId::Value getTextId() const { return m_TextId; }
    SettingsItemTextId::Value getErrorTextId() const { return m_ErrorTextId; }
    PageContentProvider* getProvider() const;
    bool isEnabled() const { return m_Enabled; }
    bool isReadOnly() const { return m_ReadOnly; }
    bool isOn() const { return m_On; }
    int getLevel() const { return m_Level; }
    QRegExp getValidatorRegExp() const { return m_ValidatorRegExp; }
    bool isWaiting() const { return m_Waiting; }
    double getWidthRatio() const { return m_WidthRatio; }
    bool getUseErrorResetLink() const { return m_UseErrorResetLink; }
    QString getEditedText() const { return m_EditedText; }

    // Read from the provider; empty (or an empty list) once the provider is gone.
    QString getDescription() const;
    QString getErrorText() const;
    QString getValue() const;
    QStringList getValues() const;

    // The children are owned by their QObject parent; the list only refers to them.
    void addChildItem(SettingsItem* item);
    // Inserts, or moves a listed child, at the index (clamped to the list).
    void addChildItemAt(SettingsItem* item, int index);
    void removeAllChildItems();
    const QList<SettingsItem*>& getChildItems() const { return m_ChildItems; }

signals:
    void clicked();
    void errorResetLinkClicked();
    void enabledChanged(bool enabled);
    void readOnlyChanged(bool isReadOnly);
    void descriptionChanged(const QString& description);
    void errorTextChanged(const QString& errorText);
    void valueChanged(const QString& value);
    void editedTextChanged();
    void onChanged(bool on);
    void valuesChanged(const QStringList& values);
    void childItemsChanged();
    void levelChanged(int level);
    void validatorRegExpChanged(const QRegExp& validatorRegExp);
    void waitingChanged(bool waiting);
    void widthRatioChanged(double widthRatio);
    void useErrorResetLinkChanged(bool useErrorResetLink);
    // Asks the item's drop-down control to let the user pick one existing file.
    void openFileDialog(const QString& title, const QString& path, const QStringList& nameFilters);
    void fileSelected(const QUrl& fileUrl);
    // An accepted change of a value add-in connectors read; setKey is the text id's name.
    void settingsChanged(const QString& setKey, const QString& value);
    // Asks the item's control to take the keyboard focus.
    void activated();

public slots:
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    void setReadOnly(bool readOnly);
    void setValue(const QString& text);
    void setEditedText(const QString& text);
    void setOn(bool on);
    void setLevel(int level);
    void setErrorTextId(Utils::Settings::SettingsItemTextId::Value errorTextId);
    void setValidatorRegExp(const QRegExp& validatorRegExp);
    void setWaiting(bool waiting);
    void setWidthRatio(double widthRatio);
    void setUseErrorResetLink(bool useErrorResetLink);
    void activate();
    void childItemDestroyed(QObject* item);

protected:
    bool event(QEvent* event) override;

private:
    QQmlListProperty<SettingsItem> childItemList();
    void connectChild(SettingsItem* item);
    void emitSettingsChanged();
    QString readErrorText(bool languageRefresh) const;

    const SettingsItemType::Value m_Type;
    QPointer<PageContentProvider> m_Provider;
    const SettingsItemTextId::Value m_TextId;
    SettingsItemTextId::Value m_ErrorTextId = SettingsItemTextId::NoError;
    bool m_Enabled = true;
    bool m_ReadOnly = false;
    bool m_On = false;
    int m_Level = 0;
    QRegExp m_ValidatorRegExp { QStringLiteral(".*"), Qt::CaseSensitive, QRegExp::RegExp };
    bool m_Waiting = false;
    double m_WidthRatio = 1.0;
    bool m_UseErrorResetLink = false;
    QString m_EditedText;
    QList<SettingsItem*> m_ChildItems;
};

} // namespace Settings
} // namespace Utils
