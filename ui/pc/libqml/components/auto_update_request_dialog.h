#pragma once
// The small fixed-size window that answers an automatic-update offer (install now, later or never
// for this version) and shows the download of a mandatory update. Also the "Update Status" window
// that says the installed version is the latest. It only reports the answer by signals.

#include "libqml/window/qml_window.h"

#include <QString>

namespace QML {

class AutoUpdateRequestDialog : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString contentTextTitle READ contentTextTitle NOTIFY contentTextTitleChanged)
    Q_PROPERTY(QString contentText READ contentText NOTIFY contentTextChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY buttonTextChanged)
    Q_PROPERTY(bool mandatory READ mandatory CONSTANT)
    Q_PROPERTY(bool triggeredByMenu READ triggeredByMenu CONSTANT)
    Q_PROPERTY(bool updateAvailable READ updateAvailable CONSTANT)
    Q_PROPERTY(bool showProgressBar READ showProgressBar NOTIFY showDownloadProgressChanged)
    Q_PROPERTY(float downloadProgress READ downloadProgress NOTIFY downloadProgressChanged)

public:
    AutoUpdateRequestDialog(bool mandatory, bool isAlreadyDownloaded, bool triggeredByMenu, bool updateAvailable);

    QString contentTextTitle() const { return m_ContentTextTitle; }
    QString contentText() const { return m_ContentText; }
    QString buttonText() const { return m_ButtonText; }
    bool mandatory() const { return m_Mandatory; }
    bool triggeredByMenu() const { return m_TriggeredByMenu; }
    bool updateAvailable() const { return m_UpdateAvailable; }
    bool showProgressBar() const { return m_ShowProgressBar; }
    float downloadProgress() const { return m_DownloadProgress; }

    // Cleared before a close that must not count as a refusal.
    void setRejectOnClose(bool reject) { m_RejectOnClose = reject; }

signals:
    void accepted();
    void rejected();
    void contentTextChanged();
    void contentTextTitleChanged();
    void buttonTextChanged();
    void popupContextChanged();
    void mandatoryUpdateAccepted();
    void skipThisVersionUpdate();
    void showDownloadProgressChanged(bool show);
    void downloadProgressChanged(float percentage);

public slots:
    void showAndActivate() override;
    void downloadFailed();
    void accept();
    void reject();
    void skipVersion();
    void showDownloadProgressBar(bool show);
    // -1: the size of the download is not known (indeterminate bar).
    void setDownloadProgress(int progress);
    void updateContentTextTitle();
    void updateContentText();
    void updateButtonText();

protected:
    bool event(QEvent* event) override;
    QSize minimumWindowSize() override;
    QSize maximumWindowSize() override;

private:
    bool isOptional() const { return m_PopupContext == 1; }
    void setContentTextTitle(const QString& text);
    void setContentText(const QString& text);
    void setButtonText(const QString& text);

    bool m_Mandatory;
    bool m_IsAlreadyDownloaded;
    bool m_TriggeredByMenu;
    bool m_UpdateAvailable;
    // 1 for an optional update, 0 for a mandatory one.
    int m_PopupContext;
    bool m_RejectOnClose = true;
    bool m_VersionSkipped = false;
    bool m_ShowProgressBar = false;
    float m_DownloadProgress = 0;
    QString m_ContentTextTitle;
    QString m_ContentText;
    QString m_ButtonText;
};

} // namespace QML
