#pragma once
// The shared translated texts; also the core library's text provider for participant lists.

#include "zelcor/utils/string_provider.h"

#include <QCoreApplication>

namespace Utils {

class StringHelper : public Zelcor::Utils::StringProvider
{
    Q_DECLARE_TR_FUNCTIONS(Utils::StringHelper)
public:
    StringHelper() = default;
    ~StringHelper() override;

    QString missingNameText(bool emptyWanted) const override;
};

} // namespace Utils
