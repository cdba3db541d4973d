/*
 * Turns a wave file into a sample format and its raw sample bytes. The file is loaded whole, then
 * its chunks are walked in order until the first "data" chunk ends the search. The format has to
 * be met before that chunk, or the file is refused.
 */
#include "wav_file.h"

#include <QFile>
#include <QtEndian>

namespace Zelcor {
namespace MediaEngine {

namespace {
constexpr qint64 MaximumFileSize = 64 * 1024 * 1024;
constexpr quint16 PcmFormat = 1;

quint16 read16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}
quint32 read32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

bool readFormat(const QByteArray& content, int offset, quint32 size, QAudioFormat& format)
{
    // The fields read below end at byte 16 of the chunk; the caller has already checked that
    // `size` bytes are there.
    if (size < 16)
        return false;
    const quint16 encoding = read16(content, offset);
    const quint16 channels = read16(content, offset + 2);
    const quint32 rate = read32(content, offset + 4);
    const quint16 bits = read16(content, offset + 14);
    if (encoding != PcmFormat || channels == 0 || channels > 8 || rate == 0 || rate > 384000
        || (bits != 8 && bits != 16 && bits != 32))
        return false;
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setChannelCount(channels);
    format.setSampleRate(int(rate));
    format.setSampleSize(bits);
    // Wave files keep 8-bit samples unsigned and wider ones signed, always little-endian.
    format.setSampleType(bits == 8 ? QAudioFormat::UnSignedInt : QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    return true;
}
} // namespace

bool parseWav(const QByteArray& content, WavFile& wav)
{
    if (content.size() < 12 || !content.startsWith("RIFF") || content.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    // With a 16-byte "fmt " chunk first, its body is at 20 and the next chunk at 36.
    qint64 offset = 12;
    while (offset + 8 <= content.size()) {
        const QByteArray id = content.mid(int(offset), 4);
        const quint32 size = read32(content, int(offset) + 4);
        const qint64 body = offset + 8;
        // The sum is 64-bit, so a size near 4 GiB fails here instead of wrapping; the int casts
        // below rely on this.
        if (body + size > content.size())
            return false;
        if (id == "fmt ") {
            haveFormat = readFormat(content, int(body), size, wav.format);
            if (!haveFormat)
                return false;
        } else if (id == "data") {
            if (!haveFormat)
                return false;
            // An empty chunk still succeeds and leaves no samples.
            wav.samples = content.mid(int(body), int(size));
            return true;
        }
        // Chunks are padded to an even length.
        offset = body + size + (size & 1);
    }
    return false;
}

bool readWavFile(const QString& path, WavFile& wav)
{
    QFile file(path);
    // Checked before reading, so an oversized file is not loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumFileSize)
        return false;
    return parseWav(file.readAll(), wav);
}

} // namespace MediaEngine
} // namespace Zelcor
