#pragma once
// The session's configuration flags as QML reads them.

#include <QObject>

namespace QML {

class ConfigXML : public QObject
{
    Q_OBJECT
public:
    explicit ConfigXML(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace QML
