/*
 * A QTranslator subclass whose constructor only passes on its parent and whose language reset does
 * nothing.
 */
#include "zelcor/utils/on_the_fly_branding_translator.h"

namespace Zelcor {
namespace Utils {

OnTheFlyBrandingTranslator::OnTheFlyBrandingTranslator(QObject* parent)
    : QTranslator(parent)
{ }

void OnTheFlyBrandingTranslator::resetActiveLanguage()
{ }

} // namespace Utils
} // namespace Zelcor
