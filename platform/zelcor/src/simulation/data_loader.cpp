/*
 * Picks the simulation's data file, reads and checks it, and falls back to the built-in data when
 * that fails. load() resolves the path and hands it to loadFile(), which goes through readFile()
 * and parse() and, on a refusal, through builtIn(). A caller gets no error back: refusals go to
 * the log, and if the built-in data fails too the result is a default ServiceData. The path
 * setting is shared state behind a mutex.
 */
#include "zelcor/simulation/data_loader.h"

#include "simulation/data/service_data_json.h"
#include "simulation/outside_input.h"
#include "simulation/simulation_log.h"
#include "utils/json_parse.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutex>
#include <QMutexLocker>

namespace Zelcor {
namespace Simulation {

namespace {

QMutex settingMutex;
QString settingPath;

bool readFile(const QString& path, QByteArray* content, QString* error)
{
    return readSimulationFile(path, DataLoader::MaxFileBytes, content, error);
}

void logProblems(const ServiceData& data)
{
    for (const QString& problem : data.problems)
        SIMULATION_LOG_WARNING << "Simulated service data \"" << data.source << "\": " << problem;
}

} // namespace

QString DataLoader::builtInPath()
{
    return QStringLiteral(":/zelcor/default_service.json");
}

const char* DataLoader::environmentVariable()
{
    return "ZELCOR_SERVICE_DATA";
}

void DataLoader::setDataFilePath(const QString& path)
{
    QMutexLocker lock(&settingMutex);
    settingPath = path;
}

// Returns a copy made while the lock is still held, so a setDataFilePath() on another thread
// cannot change it midway.
QString DataLoader::dataFilePath()
{
    QMutexLocker lock(&settingMutex);
    return settingPath;
}

QString DataLoader::effectivePath()
{
    // The environment beats the setting, and the setting beats the built-in file: with the
    // variable naming a.json and the setting b.json, a.json is loaded.
    const QString fromEnvironment = pathFromEnvironment(environmentVariable());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromSetting = dataFilePath();
    return fromSetting.isEmpty() ? builtInPath() : fromSetting;
}

ServiceData DataLoader::load()
{
    return loadFile(effectivePath());
}

ServiceData DataLoader::loadFile(const QString& path)
{
    QByteArray content;
    QString error;
    ServiceData data;
    if (readFile(path, &content, &error) && parse(content, &data, &error)) {
        data.source = path;
        logProblems(data);
        return data;
    }
    // Falling back here would read the same refused content a second time.
    if (path == builtInPath()) {
        SIMULATION_LOG_ERROR << "Built-in simulated service data refused: " << error;
        return ServiceData();
    }
    SIMULATION_LOG_WARNING << "Simulated service data file \"" << path << "\" refused: " << error
                           << "; using the built-in data";
    return builtIn();
}

ServiceData DataLoader::builtIn()
{
    QByteArray content;
    QString error;
    ServiceData data;
    if (readFile(builtInPath(), &content, &error) && parse(content, &data, &error)) {
        data.source = builtInPath();
        logProblems(data);
        return data;
    }
    SIMULATION_LOG_ERROR << "Built-in simulated service data refused: " << error;
    return ServiceData();
}

// `error` must not be null: it is written to when the text is not JSON.
bool DataLoader::parse(const QByteArray& content, ServiceData* data, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument document = Utils::parseJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset);
        return false;
    }
    return ServiceDataJson::read(document, data, error);
}

} // namespace Simulation
} // namespace Zelcor
