#pragma once
// Makes data files of any size, so a benchmark can measure the program with thousands of
// contacts and directory entries. The result keeps the built-in data's accounts, configuration,
// sub-sessions, features and behaviour; the first account gets the generated sections. Contacts
// beyond the directory's users are personal ones. The tool zelcor_generate_service_data writes
// such a file from the command line.

#include <QByteArray>
#include <QString>

namespace Zelcor {
namespace Simulation {

struct GeneratorOptions
{
    int directoryUsers = 5000; // including the built-in ones
    int contacts = 2000;
    int groups = 20;
    int historyEntries = 1000;
    int voicemails = 100;
    int rooms = 50;
    int chatMessages = 200;
};

// The content of a valid data file of that size. The same options give the same content.
QByteArray generateServiceData(const GeneratorOptions& options = GeneratorOptions());
// Writes it to `path` atomically; false with the reason in `error`.
bool writeGeneratedServiceData(
    const QString& path, const GeneratorOptions& options = GeneratorOptions(), QString* error = nullptr);

} // namespace Simulation
} // namespace Zelcor
