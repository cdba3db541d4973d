#pragma once
// A boolean bound to one setting.

#include <QObject>

namespace Zelcor {
namespace Utils {

class SettingsValueBool : public QObject
{
    Q_OBJECT
public:
    explicit SettingsValueBool(QObject* parent = nullptr)
        : QObject(parent)
    { }
};

} // namespace Utils
} // namespace Zelcor
