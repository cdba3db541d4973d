#pragma once
// The error boxes of failed history changes on the server: deleting voicemail or messages, and
// setting their read state. While a box of a kind is open, further failures of that kind reuse it.

#include <QObject>
#include <QPointer>

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

class TimelineUiHelper : public QObject
{
    Q_OBJECT
public:
    explicit TimelineUiHelper(QObject* parent = nullptr);

    void showDeleteFailedError(bool alwaysOnTop);
    void showReadStateFailedError(bool alwaysOnTop);

private:
    static void showError(
        QPointer<Dialogs::MessageWindow>& window, const QString& title, const QString& text, bool alwaysOnTop);

    QPointer<Dialogs::MessageWindow> m_DeleteErrorWindow;
    QPointer<Dialogs::MessageWindow> m_ReadStateErrorWindow;
};

} // namespace Utils
