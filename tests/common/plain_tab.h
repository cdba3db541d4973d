#pragma once
// A tab that shows nothing but its session or title: the plain kind the session's parts serve
// besides the UI data itself.

#include "Utils/CommsWindow/tab_data.h"

class PlainTab : public Utils::TabData
{
public:
    QString getIconPath() const override { return QString(); }
};
