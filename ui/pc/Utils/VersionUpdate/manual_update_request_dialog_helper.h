#pragma once
// The prompts of an update the user fetches from a web page: asks whether to update, explains that
// the program shuts down while the package downloads, opens the download page and asks the
// application to close.

#include <QObject>
#include <QPointer>
#include <QUrl>

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

class ManualUpdateRequestDialogHelper : public QObject
{
    Q_OBJECT
public:
    ManualUpdateRequestDialogHelper(bool mandatory, const QUrl& downloadUrl);
    ~ManualUpdateRequestDialogHelper() override;

    void showDialog();
    bool hasOpenDialog() const;
    // Raises the new-version box when it is open.
    void raise();
    void uninitialize();

    Dialogs::MessageWindow* newVersionFoundDialog() const;
    Dialogs::MessageWindow* additionalInfoDialog() const;

signals:
    void mandatoryVersionUpdateRejected();
    void closeApplication();
    void updateDialogClosed();

public slots:
    void onUpdateAccepted();
    void onUpdateRejected();
    void onAdditionalInformationAccepted();

private:
    void createNewVersionFoundDialog();
    void showAdditionalInformationOnUpdateAccepted();
    void showDownloadError(const QString& reason);

    bool m_Mandatory;
    QUrl m_DownloadUrl;
    QPointer<Dialogs::MessageWindow> m_NewVersionFoundDialog;
    QPointer<Dialogs::MessageWindow> m_AdditionalInfoDialog;
};

} // namespace Utils
