#pragma once
// The QML singleton "AppInfo".

#include <QObject>

namespace QML {

class ApplicationAdapter : public QObject
{
    Q_OBJECT
public:
    explicit ApplicationAdapter(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace QML
