#pragma once
// The active communications (sessions) the user has selected, as one action source.

#include "zelcor/actions/source_composite.h"

namespace Zelcor {
namespace Actions {

class ActiveCommsSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    // `ownText`: a text of the user's own contact (its address), kept for the menus.
    ActiveCommsSourceComposite(const Configuration::Config* config, const QString& ownText, QObject* parent = nullptr);

    int getSourceType() override { return ActiveCommsComposite; }
    QString getOwnText() const { return m_OwnText; }

private:
    QString m_OwnText;
};

} // namespace Actions
} // namespace Zelcor
