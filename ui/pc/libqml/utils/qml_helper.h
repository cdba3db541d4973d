#pragma once
// Small native services QML documents need: presence and busy-lamp icon addresses, locale-aware
// date, time and duration texts, history and voicemail icons, group and number labels, eliding
// and search-hit highlighting, HTML escaping and stripping, phone-number comparison and resource
// checks. Every QML window owns one and publishes it as "qmlHelper".

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QVariant>

namespace QML {

class QmlHelper : public QObject
{
    Q_OBJECT
public:
    explicit QmlHelper(QObject* parent = nullptr);

    Q_INVOKABLE QString getDecoratedMuteShortcutString() const;
    Q_INVOKABLE QString getCallNumberPrefix(const QVariant& contact) const;
    Q_INVOKABLE bool checkResource(const QString& resource) const;
    Q_INVOKABLE QString modifyStyle(const QString& text, const QString& search, const QString& style,
        const QString& fontFamily, int fontSize, int maxWidth) const;
    Q_INVOKABLE bool use24HourClock() const;
    Q_INVOKABLE QString amText() const;
    Q_INVOKABLE QString pmText() const;
    Q_INVOKABLE QString formatTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatDate(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatDateTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatHistoryEntryTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatPresenceExpirationTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatSize(qlonglong size) const;
    Q_INVOKABLE QString formatHistoryEntryDuration(const QTime& time) const;
    Q_INVOKABLE QString formatDurationinMsecs(qlonglong time) const;
    Q_INVOKABLE QString getHistoryEntrySubTypeString(int type) const;
    Q_INVOKABLE QString formatCalendarEventDateTime(const QDateTime& startDateTime, const QDateTime& endDateTime) const;
    Q_INVOKABLE QString toPlainText(const QString& html) const;
    Q_INVOKABLE QString toHtmlEscaped(const QString& text) const;
    Q_INVOKABLE QString elideText(const QString& text, int maxWidth, const QString& fontFamily, int fontSize) const;
    Q_INVOKABLE QString stripWhiteSpaceChars(const QString& name) const;
    Q_INVOKABLE QString getPresenceIcon(int id, bool self) const;
    Q_INVOKABLE QString getPresenceIcon(int id) const;
    Q_INVOKABLE QString getTooltip(int actionId, QObject* prov) const;
    Q_INVOKABLE QString getGroupName(const QVariant& groupVar) const;
    Q_INVOKABLE QString getParticipantListHeaderName(const QVariant& groupVar) const;
    Q_INVOKABLE QString formatXmlToTree(const QString& xml) const;
    Q_INVOKABLE QString getBlfIcon(int state) const;
    Q_INVOKABLE QColor getSaturatedColor(const QColor& color, double saturationFactor) const;
    Q_INVOKABLE QString getTimelineStatusImageSource(QObject* entry) const;
    Q_INVOKABLE QString getVoicemailTypeIndicatorImage(QObject* entry) const;
    Q_INVOKABLE QString getNameToDisplay(const QString& name) const;
    Q_INVOKABLE QString createWebEngineUserAgent(const QString& oldUserAgent) const;
    Q_INVOKABLE QString getOstrelTranslation(bool capitalized) const;
    Q_INVOKABLE QString applyFontIfMsgHasUnicodeEmojis(const QString& text) const;
    Q_INVOKABLE QString resolvePrivacyPolicyUrl(const QString& url) const;
    // Starts the web engine for a web view about to be made (once per run); false when this run
    // has none (the conference-room variant, a test without it).
    Q_INVOKABLE bool startWebEngine() const;
    // A web view's authentication request (onAuthenticationDialogRequested): a proxy's is answered
    // with its stored credentials, once; false for any other, which the view handles itself.
    Q_INVOKABLE bool answerProxyAuthentication(QObject* request, QObject* view) const;
    Q_INVOKABLE bool comparePhoneNumbers(const QString& number1, const QString& number2) const;
    Q_INVOKABLE QString normalizePhoneNumber(const QString& number) const;
    // Where the profile-photo and sound-file choosers open (Utils::ChooserFolder), and the folder
    // the user chose from, for the next time.
    Q_INVOKABLE QUrl pictureFolder() const;
    Q_INVOKABLE void rememberPictureFolder(const QUrl& folder) const;
    Q_INVOKABLE QUrl soundFolder() const;
    Q_INVOKABLE void rememberSoundFolder(const QUrl& folder) const;

signals:
    // A web view was asked to open a link of the web-information service's own scheme.
    void customOstrelUrlClicked(const QString& url);

private:
    QMap<int, QString> m_PresenceIcons;
    QMap<int, QString> m_OwnPresenceIcons;
    QMap<int, QString> m_BlfIcons;
};

} // namespace QML
