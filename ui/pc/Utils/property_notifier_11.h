#pragma once
// Callables attached where Qt and the core library expect objects: a functor runs its callable
// from a slot (a shortcut table, a queued invocation of "exec" by name, a signal connection), and
// a computed notifier announces what its callables make of the watched value.

#include "Utils/app_logging.h"
#include "zelcor/utils/property_notifier.h"

#include <QObject>

#include <functional>

namespace Utils {

class Functor : public QObject
{
    Q_OBJECT
public:
    Functor(std::function<void()> function, QObject* parent);

    // Runs the function at once and after every emission of the sender's signal, until the
    // sender or the parent is destroyed.
    template <typename Sender, typename Signal>
    static Functor* connectAndExec(std::function<void()> function, QObject* parent, Sender* target, Signal signal)
    {
        if (!parent)
            LOG_ERROR << "parent failed";
        auto* functor = new Functor(std::move(function), parent);
        if (!QObject::connect(target, signal, functor, [functor]() { functor->exec(); }))
            LOG_ERROR << "QObject::connect( (target), (signal), (functor), ([=]( ) { functor->exec( ); }) ) failed";
        functor->exec();
        return functor;
    }

public slots:
    void exec();

private:
    std::function<void()> m_Function;
};

class PropertyNotifier11 : public Zelcor::Utils::PropertyNotifier
{
    Q_OBJECT
public:
    PropertyNotifier11(const QObject* object, const char* property, QMetaType::Type type, QObject* parent);
    PropertyNotifier11(
        const Zelcor::Utils::PropertyNotifier* parentNotifier, const char* property, QMetaType::Type type);

    void setObjectGetter(std::function<QObject*()> getter);
    void setBoolGetter(std::function<bool()> getter);

    QObject* getAsObject() const override;
    bool getAsBool() const override;

private:
    std::function<QObject*()> m_ObjectGetter;
    std::function<bool()> m_BoolGetter;
};

} // namespace Utils
