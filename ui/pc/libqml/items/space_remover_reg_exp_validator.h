#pragma once
// The QML type "SpaceRemoverRegExpValidator": a validator that ignores blanks.

#include <QRegExpValidator>

class SpaceRemoverRegExpValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    explicit SpaceRemoverRegExpValidator(QObject* parent = nullptr)
        : QRegExpValidator(parent)
    { }
};
