#pragma once
// Texts the server's branding replaces; answers nothing while no branded texts are known.

#include <QTranslator>

namespace Zelcor {
namespace Utils {

class OnTheFlyBrandingTranslator : public QTranslator
{
    Q_OBJECT
public:
    explicit OnTheFlyBrandingTranslator(QObject* parent = nullptr);

    // Follows the application's current language again.
    void resetActiveLanguage();

    bool isEmpty() const override { return true; }
};

} // namespace Utils
} // namespace Zelcor
