#pragma once
// The QML singleton "Logger".

#include <QObject>

namespace QML {

class Logger : public QObject
{
    Q_OBJECT
public:
    explicit Logger(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace QML
