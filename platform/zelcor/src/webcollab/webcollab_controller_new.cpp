/*
 * Keeps the shares of a session by share id and the external ones by inviter, and passes incoming
 * events to the one concerned. createWebcollab() sets up and registers a share, while
 * getCreateWebcollab() also joins its room. State changes and the destruction of registered shares
 * lead to followShares(), which works out whether an own share is running. Events for an unknown
 * share id are logged and dropped.
 */
#include "zelcor/webcollab/webcollab_controller_new.h"

#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/webcollab/application_icons.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"
#include "zelcor_logging.h"

#include <QGuiApplication>
#include <QScreen>

namespace Zelcor {
namespace Webcollab {

namespace {
const QLatin1String OpeningTag("[share]");
const QLatin1String ClosingTag("[/share]");
const QLatin1String DisplaySource("display:");
} // namespace

WebcollabControllerNew::WebcollabControllerNew(QObject* parent)
    : QObject(parent)
{ }

bool WebcollabControllerNew::containsShareTags(const QString& text)
{
    const int opening = text.indexOf(OpeningTag);
    // The search for the closing tag begins behind the opening one, so "[/share][share]" does not
    // count, while "[share][/share]" does.
    return opening >= 0 && text.indexOf(ClosingTag, opening + OpeningTag.size()) >= 0;
}

ApplicationIcons* WebcollabControllerNew::getApplicationIcons() const
{
    return m_Icons.data();
}

void WebcollabControllerNew::setApplicationIcons(ApplicationIcons* icons)
{
    m_Icons = icons;
}

WebcollabNew* WebcollabControllerNew::getWebcollab(const QString& shareId) const
{
    // Null both for an unknown id and for a share that has been destroyed, since the map holds
    // guarded pointers.
    return m_Webcollabs.value(shareId).data();
}

void WebcollabControllerNew::addWebcollab(WebcollabNew* webcollab)
{
    if (!webcollab)
        return;
    m_Webcollabs.insert(webcollab->shareId(), webcollab);
    // Adding the same share twice does not make one state change call followShares() twice.
    connect(webcollab, &WebcollabNew::stateChanged, this, &WebcollabControllerNew::followShares, Qt::UniqueConnection);
    // Queued, so the shares are counted after the deletion is over and not in the middle of it.
    connect(webcollab, &QObject::destroyed, this, &WebcollabControllerNew::followShares, Qt::QueuedConnection);
}

WebcollabNew* WebcollabControllerNew::getCreateWebcollab(const QString& shareId, bool owner)
{
    // A known share is returned as it is: the owner flag is ignored and the room is not joined
    // again.
    if (WebcollabNew* known = getWebcollab(shareId))
        return known;
    WebcollabNew* webcollab = createWebcollab(shareId, owner, this);
    webcollab->joinRoom();
    return webcollab;
}

WebcollabNew* WebcollabControllerNew::createWebcollab(const QString& shareId, bool owner, QObject* parent)
{
    if (WebcollabNew* known = getWebcollab(shareId))
        return known;
    // Without a parent the controller owns the share. With another parent it may be deleted while
    // its entry remains, which is why readers of the map check for null.
    auto* webcollab = new WebcollabNew(shareId, parent ? parent : this, owner);
    webcollab->setOwnJid(m_OwnJid);
    webcollab->setRecorder(m_Recorder);
    addWebcollab(webcollab);
    return webcollab;
}

WebcollabExternal* WebcollabControllerNew::getExternalWebcollab(const QString& inviterJid) const
{
    return m_Externals.value(inviterJid);
}

void WebcollabControllerNew::setRecorder(Simulation::Recorder* recorder)
{
    // Reaches only shares created from now on; existing ones keep the recorder they were given.
    m_Recorder = recorder;
}

// Gives the geometry of the screen shown in a running own share: "display:1" is the second screen
// in Qt's list. A share with another source or an index outside the list is passed over, and a
// null rectangle means none fits.
QRect WebcollabControllerNew::getSharedScreen() const
{
    for (const QPointer<WebcollabNew>& webcollab : m_Webcollabs) {
        if (!webcollab || !webcollab->isOwnShareOngoing() || !webcollab->currentSource().startsWith(DisplaySource))
            continue;
        // toInt() returns 0 on failure, which is also the first screen's index; only this flag
        // tells "display:x" from "display:0".
        bool ok = false;
        const int index = webcollab->currentSource().mid(DisplaySource.size()).toInt(&ok);
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (ok && index >= 0 && index < screens.size())
            return screens.at(index)->geometry();
    }
    return QRect();
}

WebcollabNew* WebcollabControllerNew::knownWebcollab(const QString& shareId) const
{
    WebcollabNew* webcollab = getWebcollab(shareId);
    if (!webcollab)
        ZELCOR_LOG_WARNING << "No share '" << shareId << "' in this session; ignored";
    return webcollab;
}

void WebcollabControllerNew::onSharerChanged(const QString& shareId, const QString& sharerJid)
{
    if (WebcollabNew* webcollab = knownWebcollab(shareId)) {
        // An empty sharer means that nobody shares any more.
        if (sharerJid.isEmpty())
            webcollab->peerShareStopped();
        else
            webcollab->peerShareStarted(sharerJid);
    }
}

void WebcollabControllerNew::onShareError(const QString& shareId, uint code, OrskClient::ErrorType type)
{
    if (WebcollabNew* webcollab = knownWebcollab(shareId))
        webcollab->shareFailed(code, type);
}

void WebcollabControllerNew::onShareRoomClosing(const QString& shareId, uint secondsLeft, bool byOwner)
{
    WebcollabNew* webcollab = knownWebcollab(shareId);
    if (!webcollab)
        return;
    // Time left is a notice that the room will close; zero closes it now, and only then does
    // byOwner matter.
    if (secondsLeft > 0)
        webcollab->roomClosing(secondsLeft);
    else
        webcollab->closeRoom(byOwner);
}

void WebcollabControllerNew::onExternalInvitation(const QString& inviterJid, const QString& joinUrl)
{
    WebcollabExternal* external = m_Externals.value(inviterJid);
    const bool isNew = !external;
    if (isNew) {
        external = new WebcollabExternal(inviterJid, this);
        external->setRecorder(m_Recorder);
        // Entered and announced before the invitation is examined, so listeners may know the
        // object before it is accepted.
        m_Externals.insert(inviterJid, external);
        emit externalWebcollabAdded(external);
    }
    if (!external->receiveInvitation(joinUrl)) {
        // A refused invitation removes only an object made for it just now; an earlier one from
        // the same inviter stays. Receivers of externalWebcollabAdded must therefore expect the
        // object to be deleted again right away.
        if (isNew)
            delete m_Externals.take(inviterJid);
        return;
    }
    emit externalInvitationReceived(external);
}

void WebcollabControllerNew::followShares()
{
    // Worked out over all shares, so one share ending does not report false while another own
    // share still runs.
    bool ongoing = false;
    for (const QPointer<WebcollabNew>& webcollab : m_Webcollabs)
        ongoing = ongoing || (webcollab && webcollab->isOwnShareOngoing());
    if (ongoing == m_ShareOngoing)
        return;
    m_ShareOngoing = ongoing;
    emit shareOngoingChanged();
}

} // namespace Webcollab
} // namespace Zelcor
