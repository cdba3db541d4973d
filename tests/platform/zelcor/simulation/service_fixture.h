#pragma once
// Small data files for the simulated-service tests.

#include "zelcor/simulation/service_data.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Fixture {

// A small valid data file: two accounts ("ann" with password "Ann-Pass-4711", "bob" with
// "Bob-Pass-0815" and the scripted error "deviceNotRegistered"), three directory users, a
// group, two contacts, a voicemail, a room of ann's and one of bob's, two call services (the
// remote office refused by the data) and configuration id 0.
QJsonObject minimalData();
// minimalData() read by the data loader; the test stops when it is refused.
Zelcor::Simulation::ServiceData minimalServiceData();
QByteArray toJson(const QJsonObject& object);
// Writes `content` to `folder/name`; the path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& content);

// Things a reader of outside files must refuse without reading them.
enum class BadFile { DeviceZero, Fifo, Directory, Oversized };
const char* nameOf(BadFile kind);
// Puts such a thing at `path`: a link to /dev/zero, a named pipe, a folder, or a sparse regular
// file one byte larger than `limit`. False when it could not be made.
bool makeBadFile(BadFile kind, const QString& path, qint64 limit);

} // namespace Fixture
