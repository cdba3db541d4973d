#pragma once
// Native services for QML documents; one per window.

#include <QObject>

namespace QML {

class QmlHelper : public QObject
{
    Q_OBJECT
public:
    explicit QmlHelper(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace QML
