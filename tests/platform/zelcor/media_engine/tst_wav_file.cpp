// The wave-file reader of the system audio over a table of files: the program's own sounds are
// read with their format, anything that is not a plain PCM wave file is refused, whole.

#include "wav_file.h"

#include <QFile>
#include <QtEndian>
#include <QtTest>

using Zelcor::MediaEngine::WavFile;

namespace {

// Wave files store numbers low byte first whatever the host's order, so the value is converted
// explicitly: 1 becomes the bytes 01 00.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The declared size is given apart from the body so that a case can state a false one. No padding
// is added after a body of odd length; the caller appends it.
QByteArray chunk(const QByteArray& id, const QByteArray& body, quint32 declaredSize)
{
    return id + le32(declaredSize) + body;
}

// Builds the 16-byte body of a PCM format chunk. The byte rate and the frame size are derived:
// 44100 Hz, 2 channels and 16 bits give 176400 bytes a second and 4 bytes a frame.
QByteArray format(quint16 encoding, quint16 channels, quint32 rate, quint16 bits)
{
    return le16(encoding) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
        + le16(quint16(channels * bits / 8)) + le16(bits);
}

// The outer size counts the four bytes of "WAVE" and the chunks, but not the eight bytes before
// them. Plain PCM below has chunks of 24 and 72 bytes, so 100 is written.
QByteArray wave(const QByteArray& chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace

class TestWavFile : public QObject
{
    Q_OBJECT

private slots:
    void theProgramsSoundsAreRead()
    {
        WavFile wav;
        QVERIFY(Zelcor::MediaEngine::readWavFile(QStringLiteral(":/sounds/ringing.wav"), wav));
        QCOMPARE(wav.format.sampleRate(), 8000);
        QCOMPARE(wav.format.channelCount(), 1);
        QCOMPARE(wav.format.sampleSize(), 16);
        QCOMPARE(wav.format.sampleType(), QAudioFormat::SignedInt);
        QVERIFY(!wav.samples.isEmpty());
        // A missing file is reported by the return value, like one that cannot be parsed.
        QVERIFY(!Zelcor::MediaEngine::readWavFile(QStringLiteral(":/sounds/none.wav"), wav));
    }

    void files_data()
    {
        // 64 bytes are a whole number of frames in both accepted layouts: 16 frames of 4 bytes, or
        // 64 of one byte.
        const QByteArray samples(64, '\x10');
        const QByteArray pcm = chunk("fmt ", format(1, 2, 44100, 16), 16);
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("sampleBytes");
        QTest::newRow("plain PCM") << wave(pcm + chunk("data", samples, 64)) << true << 64;
        // Chunks start at even offsets, so the three bytes of "abc" are followed by one of
        // padding. A reader that does not skip it takes the next identifier one byte too early and
        // misses the samples.
        QTest::newRow("a chunk of odd length before the samples")
            << wave(pcm + chunk("LIST", "abc", 3) + QByteArray(1, '\0') + chunk("data", samples, 64)) << true << 64;
        QTest::newRow("8-bit") << wave(chunk("fmt ", format(1, 1, 8000, 8), 16) + chunk("data", samples, 64)) << true
                               << 64;
        QTest::newRow("empty") << QByteArray() << false << 0;
        // Everything after the first four bytes is kept, so the tag is what differs from a wave
        // file.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + wave(pcm).mid(4) << false << 0;
        QTest::newRow("not WAVE") << QByteArray("RIFF") + le32(4) + "AVI " << false << 0;
        QTest::newRow("no format") << wave(chunk("data", samples, 64)) << false << 0;
        QTest::newRow("no samples") << wave(pcm) << false << 0;
        QTest::newRow("compressed") << wave(chunk("fmt ", format(2, 1, 8000, 16), 16) + chunk("data", samples, 64))
                                    << false << 0;
        QTest::newRow("floating point") << wave(chunk("fmt ", format(3, 1, 8000, 32), 16) + chunk("data", samples, 64))
                                        << false << 0;
        QTest::newRow("24-bit") << wave(chunk("fmt ", format(1, 1, 8000, 24), 16) + chunk("data", samples, 64)) << false
                                << 0;
        QTest::newRow("no channels") << wave(chunk("fmt ", format(1, 0, 8000, 16), 16) + chunk("data", samples, 64))
                                     << false << 0;
        // The declared size agrees with the body, but the body ends after the sample rate, before
        // the frame size and the bits.
        QTest::newRow("format too short") << wave(chunk("fmt ", format(1, 1, 8000, 16).left(8), 8)) << false << 0;
        // The largest signed 32-bit number: an end computed as offset plus size would overflow an
        // int.
        QTest::newRow("samples past the end") << wave(pcm + chunk("data", samples, 0x7fffffff)) << false << 0;
        // Read as a signed 32-bit number this size is -1, which a plain "greater than what is
        // left" test would let through.
        QTest::newRow("chunk size past the end")
            << wave(chunk("fmt ", format(1, 1, 8000, 16), 0xffffffff) + chunk("data", samples, 64)) << false << 0;
    }

    void files()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QFETCH(int, sampleBytes);
        WavFile wav;
        QCOMPARE(Zelcor::MediaEngine::parseWav(content, wav), read);
        if (read)
            QCOMPARE(wav.samples.size(), sampleBytes);
    }
};

QTEST_MAIN(TestWavFile)
#include "tst_wav_file.moc"
