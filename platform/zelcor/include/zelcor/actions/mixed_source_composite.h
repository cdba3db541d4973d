#pragma once
// The selected contacts and the selected active communications together, as one action source:
// it offers what all of their sources offer. It follows both selections and tells when either of
// them goes away.

#include "zelcor/actions/source_composite.h"

#include <QPointer>

namespace Zelcor {
namespace Actions {

class ActiveCommsSourceComposite;
class ContactSourceComposite;

class MixedSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    MixedSourceComposite(const Configuration::Config* config, ContactSourceComposite* contacts,
        ActiveCommsSourceComposite* activeComms, QObject* parent = nullptr);

    int getSourceType() override { return MixedComposite; }

private:
    void follow(SourceComposite* selection);
    // The sources of both selections, now.
    void collect();

    QPointer<ContactSourceComposite> m_Contacts;
    QPointer<ActiveCommsSourceComposite> m_ActiveComms;
};

} // namespace Actions
} // namespace Zelcor
