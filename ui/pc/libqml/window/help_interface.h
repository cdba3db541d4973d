#pragma once
// Every window can name the help page that fits what it shows; the Help action opens it.

#include <QString>

namespace Utils {

class HelpInterface
{
public:
    virtual QString getHelpContext() { return QString(); }
    virtual ~HelpInterface() = default;

    // Opens the help page for a help context; does nothing while no help address is configured.
    static void openHelp(const QString& context);
};

} // namespace Utils
