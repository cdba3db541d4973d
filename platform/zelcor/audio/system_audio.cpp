// The system's audio through Qt Multimedia, built as a module the media engine loads on first
// use (AudioBackend::system). Sounds play through an audio output opened on the chosen device,
// so a ring reaches the device the user picked and not only the default one.

#include "zelcor/media_engine/audio_backend.h"

#include "wav_file.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QAudioOutput>
#include <QIODevice>
#include <QMutex>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

using Zelcor::MediaEngine::AudioBackend;
using Zelcor::MediaEngine::LevelMeter;
using Zelcor::MediaEngine::SoundPlayer;

// The device lists are read on a worker while sounds may open devices here: Qt's plugin loader
// builds its lists on first use without a lock of its own, so one asker at a time.
QMutex& deviceLock()
{
    static QMutex lock;
    return lock;
}

QList<QAudioDeviceInfo> devicesOf(QAudio::Mode mode)
{
    const QMutexLocker locker(&deviceLock());
    return QAudioDeviceInfo::availableDevices(mode);
}

QAudioDeviceInfo defaultDeviceOf(QAudio::Mode mode)
{
    const QMutexLocker locker(&deviceLock());
    return mode == QAudio::AudioOutput ? QAudioDeviceInfo::defaultOutputDevice()
                                       : QAudioDeviceInfo::defaultInputDevice();
}

// The named device of a kind, or the system's default one.
QAudioDeviceInfo deviceOf(QAudio::Mode mode, const QByteArray& device)
{
    const QString name = QString::fromUtf8(device);
    if (!name.isEmpty()) {
        for (const QAudioDeviceInfo& info : devicesOf(mode)) {
            if (info.deviceName() == name)
                return info;
        }
    }
    return defaultDeviceOf(mode);
}

// The samples of a sound, read from the start again and again while it repeats.
class LoopingSamples : public QIODevice
{
public:
    explicit LoopingSamples(const QByteArray& samples)
        : m_Samples(samples)
    { }
    void restart(bool repeat)
    {
        m_Repeat = repeat;
        m_Position = 0;
        if (!isOpen())
            open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return (m_Repeat ? m_Samples.size() : m_Samples.size() - m_Position) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 written = 0;
        while (written < maxSize && !m_Samples.isEmpty()) {
            if (m_Position >= m_Samples.size()) {
                if (!m_Repeat)
                    break;
                m_Position = 0;
            }
            const qint64 chunk = std::min<qint64>(maxSize - written, m_Samples.size() - m_Position);
            std::copy_n(m_Samples.constData() + m_Position, chunk, data + written);
            written += chunk;
            m_Position += chunk;
        }
        return written;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_Samples;
    qint64 m_Position = 0;
    bool m_Repeat = false;
};

class OutputPlayer : public SoundPlayer
{
public:
    OutputPlayer(const QUrl& source, const QByteArray& device)
        : m_Device(deviceOf(QAudio::AudioOutput, device))
    {
        const QString path
            = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
        m_Valid = Zelcor::MediaEngine::readWavFile(path, m_Wav) && !m_Device.isNull();
        if (m_Valid)
            m_Samples = std::make_unique<LoopingSamples>(m_Wav.samples);
    }
    ~OutputPlayer() override { stop(); }

    State state() const override { return m_Valid ? State::Ready : State::Error; }
    bool isPlaying() const override { return m_Output && m_Output->state() != QAudio::StoppedState; }
    void play(bool repeat) override
    {
        if (!m_Valid)
            return;
        stop();
        m_Output = std::make_unique<QAudioOutput>(m_Device, m_Wav.format);
        // A sound played once stops when its samples are out, so the stream leaves the device.
        QObject::connect(m_Output.get(), &QAudioOutput::stateChanged, [this](QAudio::State state) {
            if (state == QAudio::IdleState)
                m_Output->stop();
        });
        m_Samples->restart(repeat);
        m_Output->start(m_Samples.get());
    }
    void stop() override
    {
        if (m_Output)
            m_Output->stop();
        m_Output.reset();
    }

private:
    QAudioDeviceInfo m_Device;
    Zelcor::MediaEngine::WavFile m_Wav;
    bool m_Valid = false;
    std::unique_ptr<LoopingSamples> m_Samples;
    std::unique_ptr<QAudioOutput> m_Output;
};

class InputMeter : public LevelMeter
{
public:
    explicit InputMeter(const QAudioDeviceInfo& device)
    {
        QAudioFormat format;
        format.setCodec(QStringLiteral("audio/pcm"));
        format.setSampleRate(8000);
        format.setChannelCount(1);
        format.setSampleSize(16);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        m_Input = std::make_unique<QAudioInput>(device, format);
        QIODevice* samples = m_Input->start();
        if (!samples)
            return;
        QObject::connect(samples, &QIODevice::readyRead, samples, [this, samples] { measure(samples->readAll()); });
    }
    ~InputMeter() override { m_Input->stop(); }
    int level() const override { return m_Level; }

private:
    void measure(const QByteArray& data)
    {
        int peak = 0;
        for (int i = 0; i + 1 < data.size(); i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(data.constData() + i))));
        m_Level = peak;
    }

    std::unique_ptr<QAudioInput> m_Input;
    int m_Level = 0;
};

class SystemAudio : public AudioBackend
{
public:
    QStringList deviceNames(bool output) const override
    {
        QStringList names;
        for (const QAudioDeviceInfo& device : devicesOf(output ? QAudio::AudioOutput : QAudio::AudioInput))
            names.append(device.deviceName());
        return names;
    }
    bool hasOutputDevice() const override { return !defaultDeviceOf(QAudio::AudioOutput).isNull(); }
    std::unique_ptr<SoundPlayer> createPlayer(const QUrl& source, const QByteArray& device) const override
    {
        return std::make_unique<OutputPlayer>(source, device);
    }
    std::unique_ptr<LevelMeter> createLevelMeter(const QByteArray& device) const override
    {
        const QAudioDeviceInfo input = deviceOf(QAudio::AudioInput, device);
        if (input.isNull())
            return nullptr;
        return std::make_unique<InputMeter>(input);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const AudioBackend* zelcorAudioBackend()
{
    static const SystemAudio audio;
    return &audio;
}
