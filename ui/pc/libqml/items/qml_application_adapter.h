#pragma once
// The QML singleton "AppInfo": the run-mode variant flags, version texts, policy addresses and
// whether the network is available.

#include <QObject>
#include <QString>

namespace QML {

class ApplicationAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLiveMeetingVariant READ isLiveMeetingVariant CONSTANT)
    Q_PROPERTY(bool isConferenceRoomVariant READ isConferenceRoomVariant CONSTANT)
    Q_PROPERTY(bool isDesktopVariant READ isDesktopVariant CONSTANT)
    Q_PROPERTY(bool isUCaaSVariant READ isUCaaSVariant CONSTANT)
    Q_PROPERTY(bool is2dRendererEnabled READ is2dRendererEnabled CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString patchVersion READ patchVersion CONSTANT)
    Q_PROPERTY(QString accessCode READ accessCode CONSTANT)
    Q_PROPERTY(QString privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
    Q_PROPERTY(QString termsUrl READ termsUrl CONSTANT)
    Q_PROPERTY(bool networkAvailable READ networkAvailable NOTIFY networkAvailableChanged)
public:
    explicit ApplicationAdapter(QObject* parent = nullptr);

    bool isLiveMeetingVariant() const;
    bool isConferenceRoomVariant() const;
    bool isDesktopVariant() const;
    bool isUCaaSVariant() const;
    bool is2dRendererEnabled() const;
    QString version() const;
    // The version without its last part: "22.5.2" of "22.5.2.99".
    QString patchVersion() const;
    QString accessCode() const;
    // Empty in this build: no privacy address is configured.
    QString privacyPolicyUrl() const;
    QString termsUrl() const;
    bool networkAvailable() const;

    // QGuiApplication::keyboardModifiers() as an integer.
    Q_INVOKABLE int keyboardModifiers() const;

    // Turns a configured policy address into one a browser opens ("AMPERSAND" stands for "&").
    static QString configuredAddress(QString address);

signals:
    void networkAvailableChanged(bool networkAvailable);
};

} // namespace QML
