#pragma once
// One action the core library offers on a contact or session. QML tells the actions apart by
// their ids (Action.Call, ...).

#include <QObject>

namespace Zelcor {
namespace Actions {

class Action : public QObject
{
    Q_OBJECT
public:
    // The numbering is this core library's own.
    enum Id {
        Call = 1,
        QviCall = 2,
        VideoCall = 3,
        Chat = 4,
        Email = 5,
        Webcollab = 6,
        ViewOstrel = 7,
        HideOstrel = 8
    };
    Q_ENUM(Id)

    explicit Action(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Actions
} // namespace Zelcor
