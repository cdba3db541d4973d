// The sealed box of the encrypted credentials file: opening anything must fail cleanly unless it
// was sealed with the key, and whatever is sealed opens to the same bytes.

#include "fuzz_support.h"
#include "utils/credentials/sealed_box.h"

namespace SealedBox = Zelcor::Utils::SealedBox;

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The key the seed corpus was sealed with.
    static const QByteArray key
        = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const QByteArray input = Fuzz::bytes(data, size);
    QByteArray plaintext;
    SealedBox::open(key, input, &plaintext);
    SealedBox::open(input, input, &plaintext);

    const QByteArray box = SealedBox::seal(key, input);
    Fuzz::expect(!box.isEmpty());
    QByteArray opened;
    Fuzz::expect(SealedBox::open(key, box, &opened) && opened == input);
    return 0;
}
