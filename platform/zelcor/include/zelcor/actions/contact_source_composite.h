#pragma once
// The contacts, history entries and typed address the user has selected, as one action source.

#include "zelcor/actions/source_composite.h"

namespace Zelcor {
namespace Actions {

class ContactSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    explicit ContactSourceComposite(const Configuration::Config* config, QObject* parent = nullptr);

    int getSourceType() override { return ContactComposite; }
};

} // namespace Actions
} // namespace Zelcor
