#pragma once
// The default call action of the session and its menu of choices; one per sign-in.

#include <QObject>
#include <QPointer>

namespace Providers {

class Factory;

class DefaultCallActionProvider : public QObject
{
    Q_OBJECT
public:
    explicit DefaultCallActionProvider(QObject* parent = nullptr);

    void initialize(Factory* factory);
    // Re-translates the menu; called on a language change.
    void updateTexts();

private:
    QPointer<Factory> m_Factory;
};

} // namespace Providers
