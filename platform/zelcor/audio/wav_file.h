#pragma once
// A sound file of the RIFF wave kind with plain PCM samples: the format the program's sounds are
// written in, and the one a user's own ring file must have.

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace MediaEngine {

struct WavFile
{
    QAudioFormat format;
    QByteArray samples;
};

// False for anything else: no RIFF wave, no "fmt " or "data" chunk, a compressed format, a chunk
// that runs past the end of the file.
bool parseWav(const QByteArray& content, WavFile& wav);
// The same for a file (a path or a ":/" resource) of at most 64 MiB.
bool readWavFile(const QString& path, WavFile& wav);

} // namespace MediaEngine
} // namespace Zelcor
