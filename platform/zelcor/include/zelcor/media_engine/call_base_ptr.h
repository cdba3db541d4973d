#pragma once
// The handle of one call of the media engine, as QML sees it.

#include <QObject>

namespace Zelcor {
namespace MediaEngine {

class CallBasePtr : public QObject
{
    Q_OBJECT
public:
    explicit CallBasePtr(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace MediaEngine
} // namespace Zelcor
