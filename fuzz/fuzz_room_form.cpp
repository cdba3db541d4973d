// A chat room's configuration form as the room service sends it: the room dialog reads it and
// sends it back filled in. The answer is always a submitted form with the fields it was given.

#include "Dialogs/configure_room_dialog.h"
#include "fuzz_support.h"

#include <QApplication>
#include <QDomDocument>
#include <QXmppDataForm.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The dialog is a widget: a widget application on the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    Qor::Core::Logging::ApacheLogger::Stop();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(Fuzz::bytes(data, size), true))
        return 0;
    QXmppDataForm form;
    form.parse(document.documentElement());
    QXmppDataForm answer;
    bool answered = false;
    {
        Dialogs::ConfigureRoom dialog(QStringLiteral("room@conference.velmora.test"), form, false, 20, {});
        QObject::connect(&dialog, &Dialogs::ConfigureRoom::roomConfigAccepted,
            [&answer, &answered](const QString&, const QXmppDataForm& filled, bool) {
                answer = filled;
                answered = true;
            });
        dialog.accepted();
    }
    Fuzz::expect(answered && answer.type() == QXmppDataForm::Submit);
    Fuzz::expect(answer.fields().size() == form.fields().size());
    for (int i = 0; i < form.fields().size(); ++i)
        Fuzz::expect(answer.fields().at(i).key() == form.fields().at(i).key());
    return 0;
}
