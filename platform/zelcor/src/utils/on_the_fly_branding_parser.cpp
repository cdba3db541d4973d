#include "zelcor/utils/on_the_fly_branding_parser.h"

namespace Zelcor {
namespace Utils {
namespace {

OnTheFlyBrandingParser* current = nullptr;

} // namespace

OnTheFlyBrandingParser::OnTheFlyBrandingParser(QObject* parent)
    : QObject(parent)
{
    current = this;
}

OnTheFlyBrandingParser::~OnTheFlyBrandingParser()
{
    if (current == this)
        current = nullptr;
}

OnTheFlyBrandingParser* OnTheFlyBrandingParser::instance()
{
    return current;
}

} // namespace Utils
} // namespace Zelcor
