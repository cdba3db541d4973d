#pragma once
// Points the simulated service of an application test at the built-in data with a few changes:
//
//     QTemporaryDir folder;
//     if (!TestSupport::useEditedServiceData(folder, [](QJsonObject& data) { ... }))
//         return 1;

#include <QJsonObject>

#include <functional>

class QTemporaryDir;

namespace TestSupport {

// Writes the built-in service data, changed by `edit`, into `folder` and sets the environment
// variable the data loader reads to it. False (with a message on standard error) when it cannot.
bool useEditedServiceData(const QTemporaryDir& folder, const std::function<void(QJsonObject& data)>& edit);

} // namespace TestSupport
