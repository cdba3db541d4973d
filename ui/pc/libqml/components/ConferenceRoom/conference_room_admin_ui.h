#pragma once
// The administration screen of a conference-room installation.

#include "libqml/window/qml_window.h"

namespace QML {
namespace ConferenceRoom {

class ConferenceRoomAdminUi : public QML::Window
{
    Q_OBJECT
public:
    explicit ConferenceRoomAdminUi(QWindow* parent = nullptr)
        : QML::Window(false, true, parent)
    { }
};

} // namespace ConferenceRoom
} // namespace QML
