// Build-time helper: packs PNG renderings of the picture sources into the two container formats
// the program ships besides PNG. Qt can read both, but writes neither a multi-size icon nor a GIF.
//
//   picture_pack ico <out.ico> <in.png>...              one icon entry per input, any order
//   picture_pack gif <out.gif> <delay-ms> <in.png>...   an endlessly looping animation, one frame per input

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace {

// Both formats store numbers with the low byte first: 0x1234 becomes 34 12. Bits above the lower
// 16 are dropped.
void putU16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void putU32(QByteArray& out, quint32 value)
{
    putU16(out, int(value & 0xffff));
    putU16(out, int(value >> 16));
}

bool fail(const QString& message)
{
    std::fprintf(stderr, "picture_pack: %s\n", qPrintable(message));
    return false;
}

// The pixel loops read scan lines as QRgb, which holds only for a 32-bit format; ARGB32 also keeps
// the colours unmultiplied by alpha.
bool loadInputs(const QStringList& paths, QVector<QImage>& images)
{
    for (const QString& path : paths) {
        QImage image(path);
        if (image.isNull())
            return fail(QStringLiteral("cannot read %1").arg(path));
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    }
    return true;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// One icon entry as a 32-bit bitmap (colour rows and the 1-bit mask, both bottom-up), which
// every reader of the format understands.
QByteArray bitmapEntry(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // Mask rows hold one bit per pixel, padded to whole 4-byte units: a width of 16 takes 4 bytes,
    // a width of 48 takes 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    // The 40-byte bitmap header: one plane, 32 bits per pixel, no compression, then the data size.
    // For 16 x 16 that is 1024 colour bytes plus 64 mask bytes, 1088 in all.
    putU32(out, 40);
    putU32(out, quint32(w));
    putU32(out, quint32(h * 2)); // colour and mask stacked
    putU16(out, 1);
    putU16(out, 32);
    putU32(out, 0);
    putU32(out, quint32(w * h * 4 + maskStride * h));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
            out.append(char(qAlpha(line[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < w; ++x) {
            // A set bit hides the pixel, and the leftmost pixel is the highest bit: x = 10 sets
            // 0x20 in byte 1. Partly transparent pixels stay clear here and rely on their alpha
            // byte.
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row.at(x / 8) | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

bool writeIco(const QString& outPath, const QStringList& inputs)
{
    QVector<QImage> images;
    if (!loadInputs(inputs, images))
        return false;
    // The directory below has one byte per side, so a larger image would be described wrongly: 300
    // would read as 44.
    for (const QImage& image : images) {
        if (image.width() > 256 || image.height() > 256)
            return fail(QStringLiteral("icon entries are at most 256 x 256"));
    }
    QVector<QByteArray> entries;
    for (const QImage& image : images)
        entries.append(bitmapEntry(image));

    QByteArray out;
    putU16(out, 0);
    putU16(out, 1); // icon
    putU16(out, images.size());
    // Image data starts after the 6-byte header and 16 bytes per entry. With two images the first
    // lies at 38; if it is 16 x 16, and so 1128 bytes long, the second lies at 1166.
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        out.append(char(images[i].width() & 0xff)); // 256 is written as 0
        out.append(char(images[i].height() & 0xff));
        out.append(char(0));
        out.append(char(0));
        putU16(out, 1);
        putU16(out, 32);
        putU32(out, quint32(entries[i].size()));
        putU32(out, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.append(entry);
    return writeFile(outPath, out);
}

// Variable-width LZW as the GIF format wants it: codes packed from the low bit up, the code width
// growing with the table, a clear code when the table is full.
QByteArray lzw(const QByteArray& indices, int minCodeSize)
{
    // With a minimum code size of 2, codes 0 to 3 are pixels, 4 clears, 5 ends, 6 is the first
    // free one, and codes start 3 bits wide. The indices must not be empty, as the first one is
    // read unchecked.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int nextCode = endCode + 1;
    int codeSize = minCodeSize + 1;
    QHash<quint32, int> table;

    QByteArray out;
    quint32 bits = 0;
    int bitCount = 0;
    auto emitCode = [&](int code) {
        // At most 7 bits are left over from the last call and a code has at most 12, so 32 bits
        // are enough.
        bits |= quint32(code) << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8) {
            out.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };

    emitCode(clearCode);
    int prefix = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int k = quint8(indices.at(i));
        // The known run's code and the next pixel together form the key: prefix 5 and pixel 3 give
        // 1283.
        const quint32 key = (quint32(prefix) << 8) | quint32(k);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        emitCode(prefix);
        if (nextCode < 4096) {
            table.insert(key, nextCode++);
            // The reader's table is one entry behind this one, so the width grows one entry late:
            // at 3 bits, adding code 7 changes nothing, and adding code 8 moves on to 4 bits.
            if (nextCode > (1 << codeSize) && codeSize < 12)
                ++codeSize;
        } else {
            // The clear code must go out at the old width, before codeSize falls back, because the
            // reader resets only after reading it.
            emitCode(clearCode);
            table.clear();
            nextCode = endCode + 1;
            codeSize = minCodeSize + 1;
        }
        prefix = k;
    }
    // The last run is still held in prefix when the loop ends.
    emitCode(prefix);
    emitCode(endCode);
    if (bitCount > 0)
        out.append(char(bits & 0xff));
    return out;
}

bool writeGif(const QString& outPath, int delayMs, const QStringList& inputs)
{
    QVector<QImage> frames;
    if (!loadInputs(inputs, frames))
        return false;
    // main requires at least one input, so there is a first frame.
    const QSize size = frames.first().size();
    for (const QImage& frame : frames) {
        if (frame.size() != size)
            return fail(QStringLiteral("all frames must have one size"));
    }

    // Index 0 is the transparent colour; GIF has no partial transparency, so a pixel is either
    // shown in its own colour or not at all.
    QVector<QRgb> palette { qRgb(0, 0, 0) };
    // Palette and lookup are shared by all frames, since the file carries a single colour table.
    QHash<QRgb, int> indexOf;
    QVector<QByteArray> indexed;
    for (const QImage& frame : frames) {
        QByteArray pixels;
        pixels.reserve(size.width() * size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(line[x]) < 128) {
                    pixels.append(char(0));
                    continue;
                }
                // Dropping the alpha lets one colour with different alphas share an entry. Opaque
                // black gets an index of its own, because index 0 is not in the lookup, and so is
                // not drawn as transparent.
                const QRgb colour = line[x] | 0xff000000u;
                auto it = indexOf.constFind(colour);
                if (it == indexOf.constEnd()) {
                    if (palette.size() == 256)
                        return fail(QStringLiteral("more than 255 colours: draw the frames with fewer"));
                    it = indexOf.insert(colour, palette.size());
                    palette.append(colour);
                }
                pixels.append(char(it.value()));
            }
        }
        indexed.append(pixels);
    }

    // Table sizes are powers of two: 5 colours give depth 3 and 8 entries, the spare ones black.
    // The code size is at least 2 even for a two-entry table, as the format demands.
    int depth = 1;
    while ((1 << depth) < palette.size())
        ++depth;
    const int minCodeSize = qMax(2, depth);

    QByteArray out("GIF89a");
    putU16(out, size.width());
    putU16(out, size.height());
    out.append(char(0x80 | ((depth - 1) << 4) | (depth - 1))); // global colour table
    out.append(char(0)); // background: the transparent index
    out.append(char(0));
    for (int i = 0; i < (1 << depth); ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16); // loop for ever
    putU16(out, 0);
    out.append(char(0));

    // GIF counts hundredths of a second, so the delay is rounded: 35 ms becomes 4, and 4 ms
    // becomes 0.
    const int delay = qBound(0, (delayMs + 5) / 10, 0xffff);
    for (const QByteArray& pixels : indexed) {
        // Each frame covers the whole picture. Without clearing it afterwards, the transparent
        // pixels of the next frame would let the old one show through.
        out.append("\x21\xf9\x04", 3);
        out.append(char((2 << 2) | 1)); // restore to background after the frame; index 0 transparent
        putU16(out, delay);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        putU16(out, 0);
        putU16(out, 0);
        putU16(out, size.width());
        putU16(out, size.height());
        out.append(char(0));
        out.append(char(minCodeSize));
        const QByteArray data = lzw(pixels, minCodeSize);
        // Each block is preceded by a one-byte length, hence at most 255 bytes: 600 bytes go out
        // as 255, 255 and 90, and an empty block ends the frame.
        for (int pos = 0; pos < data.size(); pos += 255) {
            const QByteArray block = data.mid(pos, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return writeFile(outPath, out);
}

int usage()
{
    std::fprintf(stderr,
        "usage: picture_pack ico <out.ico> <in.png>...\n"
        "       picture_pack gif <out.gif> <delay-ms> <in.png>...\n");
    return 2;
}

} // namespace

// Returns 0 when the file was written, 1 when reading, checking or writing failed, and 2 for wrong
// arguments.
int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    if (args.size() >= 3 && args[0] == QLatin1String("ico"))
        return writeIco(args[1], args.mid(2)) ? 0 : 1;
    if (args.size() >= 4 && args[0] == QLatin1String("gif")) {
        bool ok = false;
        const int delay = args[2].toInt(&ok);
        if (!ok || delay < 0)
            return usage();
        return writeGif(args[1], delay, args.mid(3)) ? 0 : 1;
    }
    return usage();
}
