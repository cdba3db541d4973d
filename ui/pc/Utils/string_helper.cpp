#include "Utils/string_helper.h"

namespace Utils {

StringHelper::~StringHelper() = default;

QString StringHelper::missingNameText(bool emptyWanted) const
{
    return emptyWanted ? QString() : tr("Unknown");
}

} // namespace Utils
