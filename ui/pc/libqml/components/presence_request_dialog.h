#pragma once
// The "Availability Request" window over the pending presence-subscription requests: it shows
// itself when a request arrives, is as high as its rows, and hides when none is left.

#include "libqml/window/qml_window.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace QML {

class PresenceRequestDialog : public Window
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight NOTIFY itemHeightChanged)
    Q_PROPERTY(
        int heightExtraSpacing READ heightExtraSpacing WRITE setHeightExtraSpacing NOTIFY heightExtraSpacingChanged)
public:
    // model may be null while the session keeps no requests; then the window never shows.
    PresenceRequestDialog(Zelcor::Sessions::SessionManagerBase* session, QAbstractItemModel* model, bool alwaysOnTop);

    QAbstractItemModel* model() const { return m_Model.data(); }
    int itemHeight() const { return m_ItemHeight; }
    void setItemHeight(int height);
    int heightExtraSpacing() const { return m_HeightExtraSpacing; }
    void setHeightExtraSpacing(int spacing);

signals:
    void itemHeightChanged();
    void heightExtraSpacingChanged();

public slots:
    void showAndActivate() override;
    // Accept grants the request and subscribes to the requester's presence; decline refuses it.
    void add(QObject* contact);
    void decline(QObject* contact);
    void modelDataChanged();
    void onDataChanged();

protected:
    QSize minimumWindowSize() override { return QSize(475, 80); }
    bool event(QEvent* event) override;

private slots:
    void showWaitingRequests();

private:
    void fitToRows();
    // On top as the application is, centred on the main window's screen when not yet shown; the
    // shared-screen state the showing must respect.
    int placeForShowing();

    QPointer<QAbstractItemModel> m_Model;
    int m_ItemHeight = 0;
    int m_HeightExtraSpacing = 0;
};

} // namespace QML
