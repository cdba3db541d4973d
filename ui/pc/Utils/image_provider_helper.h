#pragma once
// Adds the image providers of a session to the shared engine when it opens and removes them
// when it closes.

#include <QObject>

namespace Providers {
class Factory;
}

namespace Utils {

class ImageProviderHelper : public QObject
{
    Q_OBJECT
public:
    explicit ImageProviderHelper(QObject* parent = nullptr);

    void addSessionImageProviders(Providers::Factory* factory);
    void removeSessionImageProviders();
};

} // namespace Utils
