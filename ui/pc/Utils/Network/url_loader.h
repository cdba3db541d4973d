#pragma once
// Turns a configured web address into the address a web view loads.

#include <QObject>

namespace Utils {

class UrlLoader : public QObject
{
    Q_OBJECT
public:
    explicit UrlLoader(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Utils
