#include "zelcor/media_engine/audio_backend.h"

#include "zelcor_logging.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace Zelcor {
namespace MediaEngine {

namespace {

// The module lies beside this library, in the build and where the program is installed alike.
QString moduleFolder()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&AudioBackend::system), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

const AudioBackend* loadSystemAudio()
{
    QLibrary module(QDir(moduleFolder()).filePath(QStringLiteral("zelcor_audio")));
    const auto entry = reinterpret_cast<AudioBackendEntry>(module.resolve("zelcorAudioBackend"));
    if (!entry) {
        ZELCOR_LOG_ERROR << "No system audio: " << module.errorString();
        return nullptr;
    }
    // Loaded for the rest of the run: the backend and its players live in it.
    return entry();
}

} // namespace

const AudioBackend* AudioBackend::system()
{
    static const AudioBackend* const audio = loadSystemAudio();
    return audio;
}

} // namespace MediaEngine
} // namespace Zelcor
