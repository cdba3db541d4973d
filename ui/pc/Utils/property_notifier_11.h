#pragma once
// Callables attached where Qt expects an object and a slot: a shortcut table, a queued
// invocation of "exec" by name, a signal connection.

#include <QObject>

#include <functional>

namespace Utils {

class Functor : public QObject
{
    Q_OBJECT
public:
    Functor(std::function<void()> function, QObject* parent);

public slots:
    void exec();

private:
    std::function<void()> m_Function;
};

} // namespace Utils
