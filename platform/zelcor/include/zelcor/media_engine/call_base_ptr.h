#pragma once
// The handle of one call of the media engine, as QML sees it.

#include <QObject>

namespace Zelcor {
namespace MediaEngine {

class CallBasePtr : public QObject
{
    Q_OBJECT
public:
    // The states and types QML compares a call's state and type with. The states are numbers of
    // getCallState(): 0 disconnected, 3 active.
    enum State { NotInACall = 0, InACall = 3 };
    Q_ENUM(State)
    enum Type { Video = 1 };
    Q_ENUM(Type)

    explicit CallBasePtr(QObject* parent = nullptr)
        : QObject(parent)
    { }

    // The media engine's call state number.
    int getCallState() const { return m_CallState; }
    void setCallState(int state) { m_CallState = state; }

private:
    int m_CallState = 0;
};

} // namespace MediaEngine
} // namespace Zelcor
