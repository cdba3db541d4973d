#pragma once
// Small data files for the simulated-service tests.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace Fixture {

// A small valid data file: two accounts ("ann" with password "Ann-Pass-4711", "bob" with
// "Bob-Pass-0815" and the scripted error "deviceNotRegistered"), three directory users, a
// group, two contacts, a voicemail, a room of ann's and one of bob's, two call services (the
// remote office refused by the data) and configuration id 0.
QJsonObject minimalData();
QByteArray toJson(const QJsonObject& object);
// Writes `content` to `folder/name`; the path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& content);

} // namespace Fixture
