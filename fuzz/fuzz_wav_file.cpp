// The wave-file reader of the system audio: a user's own ring file. Whatever it accepts has a
// plain PCM format and samples that lie inside the input.

#include "fuzz_support.h"
#include "wav_file.h"

KELO_FUZZ_SETUP

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), int(size));
    Zelcor::MediaEngine::WavFile wav;
    if (Zelcor::MediaEngine::parseWav(content, wav)) {
        Fuzz::expect(wav.format.codec() == QLatin1String("audio/pcm"));
        Fuzz::expect(wav.format.channelCount() > 0 && wav.format.sampleRate() > 0);
        Fuzz::expect(wav.samples.size() <= content.size());
    }
    return 0;
}
