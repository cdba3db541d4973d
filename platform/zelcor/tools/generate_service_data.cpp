// Writes a simulated-service data file of any size, for trying and measuring the program with
// many contacts and directory users:
//
//   zelcor_generate_service_data --users 10000 --contacts 10000 service-10k.json
//
// Start the program on it with ZELCOR_SERVICE_DATA=service-10k.json.

#include "zelcor/simulation/generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Ties an option's name and help text to the field it sets. The pointer to member lets one table
// serve both loops in main, so a new count needs just a new row.
struct Count
{
    const char* name;
    const char* description;
    int Zelcor::Simulation::GeneratorOptions::*member;
};

const Count counts[] = {
    { "users", "Directory users, the built-in ones included.", &Zelcor::Simulation::GeneratorOptions::directoryUsers },
    { "contacts", "Contacts of the first account; those beyond the directory are personal.",
        &Zelcor::Simulation::GeneratorOptions::contacts },
    { "groups", "Contact groups.", &Zelcor::Simulation::GeneratorOptions::groups },
    { "history", "Call and chat history entries.", &Zelcor::Simulation::GeneratorOptions::historyEntries },
    { "chats", "Chat messages.", &Zelcor::Simulation::GeneratorOptions::chatMessages },
    { "voicemails", "Voicemail messages.", &Zelcor::Simulation::GeneratorOptions::voicemails },
    { "rooms", "Chat rooms.", &Zelcor::Simulation::GeneratorOptions::rooms },
};

// Upper limit for each count, itself allowed.
const int MaxCount = 1000000;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a simulated-service data file of the given size."));
    parser.addHelpOption();
    // Starts with the generator's defaults. The help text shows them, and they stay for each
    // option that is not given.
    Zelcor::Simulation::GeneratorOptions options;
    for (const Count& count : counts) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(count.name),
            QStringLiteral("%1 Default %2.").arg(QString::fromLatin1(count.description)).arg(options.*count.member),
            QStringLiteral("count")));
    }
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The data file to write."));
    // Needs all options added beforehand. It ends the program itself for --help and for an unknown
    // option, so the code below does not see those cases.
    parser.process(application);

    // Wrong usage exits with 2, a failed write with 1, so a script can tell them apart.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.helpText()));
        return 2;
    }
    for (const Count& count : counts) {
        const QString name = QString::fromLatin1(count.name);
        if (!parser.isSet(name))
            continue;
        bool isNumber = false;
        const int value = parser.value(name).toInt(&isNumber);
        // toInt reports failure for "12x", "1.5" and numbers too large for an int. 1000001
        // converts well and is refused by the limit instead.
        if (!isNumber || value < 0 || value > MaxCount) {
            std::fprintf(stderr, "--%s: expected a whole number from 0 to %d\n", count.name, MaxCount);
            return 2;
        }
        options.*count.member = value;
    }
    QString error;
    const QString path = parser.positionalArguments().first();
    // Reached only when each given count has passed its check, so a bad count leaves an existing
    // file untouched.
    if (!Zelcor::Simulation::writeGeneratedServiceData(path, options, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    return 0;
}
