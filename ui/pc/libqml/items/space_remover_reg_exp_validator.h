#pragma once
// The QML type "SpaceRemoverRegExpValidator": removes the blanks of the input before the regular
// expression judges it, so that pasted numbers such as "12 34" are taken.

#include <QRegExpValidator>

class SpaceRemoverRegExpValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    explicit SpaceRemoverRegExpValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
