#pragma once
// The menu actions of a communications window.

#include <QObject>

namespace Utils {
namespace Actions {

class CommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT
public:
    explicit CommunicationsWindowMenuActions(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Actions
} // namespace Utils
