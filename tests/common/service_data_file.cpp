/*
 * Copies the built-in service JSON into a folder with the caller's edits and names the copy in the
 * environment for the data loader.
 */
#include "service_data_file.h"
#include "kelo_build_paths.h"

#include "zelcor/simulation/data_loader.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdio>

namespace TestSupport {

bool useEditedServiceData(const QTemporaryDir& folder, const std::function<void(QJsonObject& data)>& edit)
{
    QFile source(QStringLiteral(KELO_SOURCE_DIR "/platform/zelcor/resources/zelcor/default_service.json"));
    const QString path = folder.filePath(QStringLiteral("service.json"));
    QFile target(path);
    if (!folder.isValid() || !source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "FAIL: cannot write the service data\n");
        return false;
    }
    // Text that does not parse yields an empty object, which `edit` then receives.
    QJsonObject data = QJsonDocument::fromJson(source.readAll()).object();
    edit(data);
    if (target.write(QJsonDocument(data).toJson()) <= 0) {
        std::fprintf(stderr, "FAIL: cannot write the service data\n");
        return false;
    }
    // Reached after a successful write, so a failure leaves the variable as it was. It holds just
    // a path: `folder` must still exist when the data is loaded.
    qputenv(Zelcor::Simulation::DataLoader::environmentVariable(), QFile::encodeName(path));
    return true;
}

} // namespace TestSupport
