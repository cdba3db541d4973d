#pragma once
// The share handler of a share made with the screen-capture library: besides the user's own share
// it lets the room's owner allow or forbid the participants to share.

#include "zelcor/controllers/share_handler.h"

namespace Zelcor {
namespace Controllers {

class OrskHandler : public ShareHandler
{
    Q_OBJECT
    Q_PROPERTY(bool isParticipantShareEnabled READ isParticipantShareEnabled NOTIFY participantShareEnabledChanged)
    // The capture library's shares can be opened to the participants.
    Q_PROPERTY(bool participantShareAvailable READ isParticipantShareAvailable CONSTANT)
public:
    explicit OrskHandler(Webcollab::WebcollabNew* webcollab, QObject* parent = nullptr);

    bool isParticipantShareAvailable() const { return true; }
    // Whether the participants may share now.
    bool isEnabled() const { return isParticipantShareEnabled(); }

public slots:
    // Asks the service to allow (true) or forbid the participants' shares; only the owner may.
    void setEnabled(bool enabled);
};

} // namespace Controllers
} // namespace Zelcor
