#pragma once
// Sizes of the conference-room screens, named in QML as "SizeHelper".

#include <QObject>

namespace Utils {

class ConferenceRoomSizeHelper : public QObject
{
    Q_OBJECT
public:
    explicit ConferenceRoomSizeHelper(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Utils
