// The second-start hand-over: a received text decodes to an argument list only when it is one
// well-formed frame, and that list encodes back to the very same text; a list cut from the input
// keeps its boundaries through encoding and decoding.

#include "argument_list_frame.h"
#include "fuzz_support.h"

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    if (const auto decoded = SingleApp::decodeArgumentList(text))
        Fuzz::expect(SingleApp::encodeArgumentList(*decoded) == text);

    // The input cut into arguments at every zero byte, blanks, "--" and line breaks kept inside.
    const QStringList arguments = text.split(QChar(0));
    const auto roundTrip = SingleApp::decodeArgumentList(SingleApp::encodeArgumentList(arguments));
    Fuzz::expect(roundTrip && *roundTrip == arguments);
    return 0;
}
