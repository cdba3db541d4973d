/*
 * Keeps the state of one share room: entering it, sharing the user's own screen, watching a
 * participant's share and closing. joinRoom, startShare, pauseShare and stopShare record the
 * request and finish in a step given to Clock::later, which looks at the state again because it
 * may have changed meanwhile. The peer, failure and close methods act at once. setState,
 * setFloorHolder and setCurrentSharer signal only a real change, so these paths can call them
 * without checking first.
 */
#include "zelcor/webcollab/webcollab_new.h"

#include "orsk/scraping_object_manager.h"
#include "orsk/window_information_object.h"
#include "zelcor/controllers/orsk_handler.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/webcollab/sub_session.h"
#include "zelcor_logging.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace Zelcor {
namespace Webcollab {

namespace {
const QLatin1String DisplaySource("display:");
} // namespace

WebcollabNew::WebcollabNew(const QString& shareId, QObject* parent, bool owner)
    : QObject(parent)
    , m_ShareId(shareId)
    , m_Owner(owner)
    , m_OrskSession(new SubSession(this))
    , m_ShareHandler(new Controllers::OrskHandler(this, this))
{
    // Queued signal connections can carry the error type only once it is registered with the
    // meta-object system.
    qRegisterMetaType<OrskClient::ErrorType>();
    connect(m_OrskSession, &SubSession::stateChanged, this, &WebcollabNew::canStartChanged);
    // Fills the display list first, as setDefaultScraper picks nothing while that list is empty.
    updateScrapers();
    // Ready to share the first screen from the start, as the capture library offers it.
    setDefaultScraper();
}

WebcollabNew::~WebcollabNew() = default;

QObject* WebcollabNew::shareHandlerObject() const
{
    return m_ShareHandler;
}

bool WebcollabNew::canStart() const
{
    // Looks at the source alone. startShare may still refuse because of the room's state.
    return !m_CurrentSource.isEmpty();
}

void WebcollabNew::setCurrentSource(const QString& source)
{
    if (source == m_CurrentSource)
        return;
    m_CurrentSource = source;
    emit currentSourceChanged();
    emit canStartChanged();
}

QImage WebcollabNew::getSharePreview() const
{
    // QImage shares its pixels implicitly, so the lock covers only a cheap copy, and the caller's
    // image stays unchanged when a new preview is set.
    QReadLocker locker(&m_Lock);
    return m_Preview;
}

void WebcollabNew::setSharePreview(const QImage& preview)
{
    {
        // The inner block frees the lock before the signal. A directly connected slot that calls
        // getSharePreview would otherwise wait for a lock its own thread holds.
        QWriteLocker locker(&m_Lock);
        m_Preview = preview;
    }
    emit sharePreviewChanged();
}

void WebcollabNew::setRecorder(Simulation::Recorder* recorder)
{
    m_Recorder = recorder;
}

void WebcollabNew::record(const QString& kind, const QVariantMap& details)
{
    if (!m_Recorder)
        return;
    QVariantMap entry = details;
    entry.insert(QStringLiteral("share"), m_ShareId);
    m_Recorder->record(kind, entry);
}

void WebcollabNew::joinRoom()
{
    if (isInUse())
        return;
    // Marks the time between the request and its answer, in which startShare already accepts a
    // start.
    m_JoiningRoom = true;
    emit joiningRoomChanged();
    record(QStringLiteral("share joined"));
    Simulation::Clock::later(this, [this] { setJoined(); });
}

void WebcollabNew::setJoined()
{
    // The flag is cleared before setState, so slots of stateChanged no longer see a join in
    // progress; its own signal follows once both values are settled.
    const bool wasJoining = m_JoiningRoom;
    m_JoiningRoom = false;
    if (m_State == None)
        setState(Joined);
    if (wasJoining)
        emit joiningRoomChanged();
}

void WebcollabNew::setState(State state)
{
    if (state == m_State)
        return;
    ZELCOR_LOG_INFO << "Share " << m_ShareId << ": state " << m_State << " -> " << state;
    m_State = state;
    emit stateChanged();
}

void WebcollabNew::setFloorHolder(bool floorHolder)
{
    if (floorHolder == m_FloorHolder)
        return;
    m_FloorHolder = floorHolder;
    emit isFloorHolderChanged();
}

void WebcollabNew::setCurrentSharer(const QString& sharer)
{
    if (sharer == m_CurrentSharer)
        return;
    const QString old = m_CurrentSharer;
    m_CurrentSharer = sharer;
    emit currentSharerChanged(old, sharer);
}

void WebcollabNew::updateScrapers()
{
    QStringList displays;
    for (QScreen* screen : QGuiApplication::screens())
        displays << screen->name();
    if (displays != m_Displays) {
        m_Displays = displays;
        emit displaysChanged();
    }
    const QVariantList applications = shareableApplications();
    if (applications != m_Applications) {
        m_Applications = applications;
        emit applicationsChanged();
    }
}

QVariantList WebcollabNew::shareableApplications()
{
    // The capture library's windows, by program, in the order it lists them.
    QVariantList applications;
    // Maps a process to its row in the result. Windows 5, 7 and 9 of processes 40, 41 and 40 give
    // two rows: 40 with "5" and "9", then 41 with "7".
    QHash<qint64, int> rowOfProcess;
    QObject owner;
    for (const OrskClient::WindowInformationObject* window : OrskClient::ScrapingObjectManager::getWindows(&owner)) {
        // A program with nothing but minimized windows gets no row at all.
        if (window->isMinimized() || window->getProcessId() <= 0)
            continue;
        const QString id = QString::number(window->getWindowId());
        if (!rowOfProcess.contains(window->getProcessId())) {
            rowOfProcess.insert(window->getProcessId(), applications.size());
            applications.append(QVariantMap { { QStringLiteral("processId"), window->getProcessId() },
                { QStringLiteral("name"), window->getApplicationName() },
                { QStringLiteral("windows"), QStringList { id } } });
            continue;
        }
        // toMap gives a copy of the row, so the changed map has to be put back into the list.
        QVariantMap row = applications.at(rowOfProcess.value(window->getProcessId())).toMap();
        row.insert(QStringLiteral("windows"), row.value(QStringLiteral("windows")).toStringList() << id);
        applications[rowOfProcess.value(window->getProcessId())] = row;
    }
    return applications;
}

void WebcollabNew::setPreparingShare()
{
    if (!m_Preparing) {
        m_Preparing = true;
        emit preparingShareChanged();
    }
    if (m_OrskSession->getState() == SubSession::Connected || m_OrskSession->getState() == SubSession::Connecting)
        return;
    m_OrskSession->setState(SubSession::Connecting);
    Simulation::Clock::later(this, [this] {
        // A failure reported while connecting has set the session to Failed, and this late step
        // must not turn that into Connected.
        if (m_OrskSession->getState() == SubSession::Connecting)
            m_OrskSession->setState(SubSession::Connected);
    });
}

void WebcollabNew::unsetPreparingShare()
{
    if (!m_Preparing)
        return;
    m_Preparing = false;
    emit preparingShareChanged();
}

void WebcollabNew::setDefaultScraper()
{
    // A source chosen earlier stays; otherwise the result is "display:0".
    if (m_CurrentSource.isEmpty() && !m_Displays.isEmpty())
        setCurrentSource(DisplaySource + QStringLiteral("0"));
}

void WebcollabNew::setAero(bool enabled)
{
    m_Aero = enabled;
}

void WebcollabNew::startShare()
{
    // A start asked for on the way into the room is answered after the join.
    if (m_State == Sharing || (m_State == None && !m_JoiningRoom)) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << " not started in state " << m_State;
        return;
    }
    // A paused share goes on with the source it had. Only a fresh start falls back to the default
    // one.
    const bool resuming = m_State == SharePaused;
    if (!resuming && m_CurrentSource.isEmpty())
        setDefaultScraper();
    record(resuming ? QStringLiteral("share resumed") : QStringLiteral("share started"));
    // Marks the start as pending. stopShare, peerShareStarted and closeRoom clear the mark, and
    // the step below then gives up.
    m_ShareHandler->setActive(true);
    Simulation::Clock::later(this, [this] {
        if (!m_ShareHandler->isActive())
            return; // stopped or failed meanwhile
        m_OrskSession->setState(SubSession::Connected);
        unsetPreparingShare();
        // Floor and sharer are set before the state, so a slot of stateChanged that sees Sharing
        // also finds the right sharer.
        setFloorHolder(true);
        setCurrentSharer(m_OwnJid);
        setState(Sharing);
        m_ShareHandler->setActive(false);
    });
}

void WebcollabNew::pauseShare()
{
    if (m_State != Sharing)
        return;
    record(QStringLiteral("share paused"));
    Simulation::Clock::later(this, [this] {
        // The share may have been stopped since the request, and a stopped share must not become
        // paused.
        if (m_State == Sharing)
            setState(SharePaused);
    });
}

void WebcollabNew::stopShare()
{
    // A start that is still pending can be stopped too: clearing the handler's active mark below
    // cancels it.
    if (!isOwnShareOngoing() && !m_ShareHandler->isActive())
        return;
    record(QStringLiteral("share stopped"));
    m_ShareHandler->setActive(false);
    Simulation::Clock::later(this, [this] {
        // A start cancelled before it took effect has no share to end, so shareStopped is not sent
        // for it.
        if (isOwnShareOngoing())
            endOwnShare();
    });
}

// Leaves the room in Joined. Callers that need another final state set it afterwards:
// peerShareStarted ViewingShare, shareFailed Error and closeRoom None, so listeners see Joined in
// between.
void WebcollabNew::endOwnShare()
{
    setFloorHolder(false);
    setCurrentSharer(QString());
    setState(Joined);
    emit shareStopped();
}

void WebcollabNew::setWindowsForScraping(const QStringList& windows)
{
    if (windows == m_Windows)
        return;
    // One earlier selection is kept. After a change from window 1 to windows 1 and 2, a rollback
    // restores 1, and a second rollback does nothing because both lists are then equal.
    m_PreviousWindows = m_Windows;
    m_Windows = windows;
    emit windowsForScrapingChanged();
}

void WebcollabNew::rollBackWindowSelection()
{
    if (m_PreviousWindows == m_Windows)
        return;
    m_Windows = m_PreviousWindows;
    emit windowsForScrapingChanged();
}

void WebcollabNew::handleSelectedScraperDestroyed()
{
    if (!isOwnShareOngoing())
        return;
    record(QStringLiteral("share stopped"));
    endOwnShare();
    emit stoppedForContentDestroyed();
}

void WebcollabNew::peerShareStarted(const QString& sharerJid)
{
    if (m_State == None) {
        ZELCOR_LOG_WARNING << "Share " << m_ShareId << " not joined; a share in it is not viewed";
        return;
    }
    if (isOwnShareOngoing() || m_ShareHandler->isActive()) {
        // The floor goes to the other participant.
        m_ShareHandler->setActive(false);
        if (isOwnShareOngoing())
            endOwnShare();
    }
    if (m_Preparing)
        emit joinedShareWhilePreparing();
    setFloorHolder(false);
    // Has to run before setCurrentSharer, which makes the two equal. A different sharer starts
    // fitted at 100 percent, while a repeated notice from the same one keeps the scale the user
    // chose.
    if (sharerJid != m_CurrentSharer)
        applyScale(s_100PercentScale, true);
    setCurrentSharer(sharerJid);
    setState(ViewingShare);
}

void WebcollabNew::peerShareStopped()
{
    // Makes late or repeated calls harmless to the user's own share, whose sharer and state must
    // not be reset here.
    if (m_State != ViewingShare)
        return;
    setCurrentSharer(QString());
    setState(Joined);
}

void WebcollabNew::shareFailed(uint code, OrskClient::ErrorType type)
{
    ZELCOR_LOG_WARNING << "Share " << m_ShareId << ": capture error " << code << " of type " << type;
    emit orskError(code, type);
    m_OrskSession->setState(SubSession::Failed);
    // Read before endOwnShare changes the state. An error without an own share, running or
    // pending, still marks the session as failed but leaves the room's state alone.
    const bool ownShare = isOwnShareOngoing() || m_ShareHandler->isActive();
    if (!ownShare)
        return;
    if (isOwnShareOngoing())
        endOwnShare();
    // Comes after endOwnShare, which would otherwise replace Error with Joined.
    setState(Error);
    m_ShareHandler->reportStoppedOnError(type == OrskClient::ConnectError ? Controllers::ShareHandler::ConnectionLost
                                                                          : Controllers::ShareHandler::StartFailed);
}

void WebcollabNew::roomClosing(uint secondsLeft)
{
    emit roomIsClosing(secondsLeft);
}

void WebcollabNew::closeRoom(bool byOwner)
{
    // Set before the signals below, so their slots can already tell who closed the room.
    m_StoppedByOwner = byOwner;
    m_ShareHandler->setActive(false);
    if (isOwnShareOngoing())
        endOwnShare();
    setCurrentSharer(QString());
    setFloorHolder(false);
    const bool wasJoining = m_JoiningRoom;
    m_JoiningRoom = false;
    setState(None);
    if (wasJoining)
        emit joiningRoomChanged();
    // Sent last, when sharer, floor, join mark and state are all reset.
    emit roomClosed();
}

} // namespace Webcollab
} // namespace Zelcor
